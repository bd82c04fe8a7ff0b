#pragma once
// The game's window: resizable, sharp on HiDPI screens, drawn with the GPU when there is one and in
// software when not. Drawing fills it exactly at the design size's proportions.

#include "engine/render/Renderer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

struct SDL_Window;
struct SDL_Renderer;

namespace desktop {

class GameWindow {
  public:
    /// Opens the window, or answers one line on why not ("no display: ..." without one).
    static std::variant<std::unique_ptr<GameWindow>, std::string> open(bool fullscreen,
                                                                       const std::filesystem::path& icon);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    engine::Renderer& renderer() { return *renderer_; }
    /// The window's size in points (what mouse positions are measured in).
    void sizeInPoints(int& width, int& height) const;
    /// Tells the renderer the drawable's pixel size; call when the window changes.
    void updateOutputSize();
    void toggleFullscreen();
    /// Hides the window at once (closing feels immediate while the last requests go out).
    void hide();
    /// Clears to the background colour, draws the stage and shows the frame.
    void present();
    bool isSoftware() const { return software_; }

  private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    bool software_ = false;
};

}  // namespace desktop
