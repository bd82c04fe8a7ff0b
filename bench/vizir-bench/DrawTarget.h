#pragma once
// What the benchmark draws on: the software renderer on a surface of the window's size, as the
// game draws without a display, or a real window with the renderer the game would pick for it.
// The game's frames and the bare loop's are drawn on the same target, so their times compare.

#include "engine/render/Renderer.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace bench {

class DrawTarget {
  public:
    /// A software renderer on a surface of `width` x `height` pixels.
    static std::unique_ptr<DrawTarget> surface(int width, int height);
    /// A window of that size, drawn with the GPU renderer when there is one, else in software, with
    /// no wait for the screen's refresh; nullptr when there is no display.
    static std::unique_ptr<DrawTarget> window(int width, int height);
    /// The size the game's first window takes on this display, or the design size without one.
    static void windowSize(int& width, int& height);
    static bool hasDisplay();

    ~DrawTarget();
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    engine::Renderer& renderer() { return *renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// "software renderer on a 1136x640 surface", "opengl in a 1152x648 window".
    const std::string& description() const { return description_; }
    bool isWindow() const { return window_ != nullptr; }
    /// Ends a frame: the drawing is carried out (a surface) or shown (a window).
    void finish();

  private:
    DrawTarget() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    int width_ = 0;
    int height_ = 0;
    std::string description_;
};

}  // namespace bench
