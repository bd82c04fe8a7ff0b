#pragma once
// Draws in design points on an SDL renderer: the only place that turns points into pixels.
//
// Drawing maps design points (origin bottom left, y up) to the output's pixels (origin top left),
// stretched to fill it exactly. Sprites are drawn as rotated, scaled rectangles, which is smooth on
// every SDL backend, including the software one used without a GPU.

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

enum class BlendMode {
    Normal,    ///< source over, premultiplied by the tint's alpha
    Additive,  ///< glows
    Replace,   ///< writes colour and alpha as they are; cuts holes in a render target
};

class Renderer {
  public:
    /// Does not take ownership of the SDL renderer.
    Renderer(SDL_Renderer* sdl, Size designSize);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    Size designSize() const { return design_; }
    /// The output's size in pixels; call when the window changes.
    void setOutputSize(int pixelWidth, int pixelHeight);
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    /// Output pixels per design point, across and up.
    Vec2 pixelScale() const;
    /// Pixels per point that text is rasterised at, so it is sharp at the output's resolution.
    float textScale() const;

    /// Clears the current target.
    void clear(Color4 color);

    /// Draws a frame's picture filling the rectangle (0, 0, quad) of the space `world` maps from.
    void drawFrame(const Frame& frame, Size quad, const Transform& world, Color4 tint,
                   BlendMode blend = BlendMode::Normal, bool flipX = false, bool flipY = false);
    /// Draws the pixel rectangle `src` (origin top left) of a texture into (0, 0, quad).
    void drawTexture(const Texture& texture, Rect src, Size quad, const Transform& world, Color4 tint,
                     BlendMode blend = BlendMode::Normal);
    void fillRect(const Transform& world, Rect local, Color4 color, BlendMode blend = BlendMode::Normal);
    /// A linear gradient from `from` at the start of `along` (a direction in local space) to `to`.
    void fillGradient(const Transform& world, Rect local, Color4 from, Color4 to, Vec2 along);
    void fillPolygon(const Transform& world, std::span<const Vec2> points, Color4 color,
                     BlendMode blend = BlendMode::Normal);
    void drawSegment(const Transform& world, Vec2 from, Vec2 to, float width, Color4 color);

    /// Restricts drawing to a rectangle in design points, within any clip already set.
    void pushClip(Rect world);
    void popClip();
    /// What can be seen, in design points: the output or the innermost clip. Used to skip drawing.
    Rect visibleRect() const;

    /// Sends drawing to an offscreen texture made by createTarget(); pops back to the previous one.
    /// While a target is current, design points map onto the target's own pixel size.
    void pushTarget(const TexturePtr& target);
    void popTarget();
    /// An offscreen RGBA texture of a size in points, at the output's pixel scale (or `density`).
    TexturePtr createTarget(Size points, float density = 0);
    /// A texture from a decoded surface (does not free the surface).
    TexturePtr createTexture(SDL_Surface* surface, float density, std::string path);

    /// The current target's pixels as RGBA rows, top row first.
    std::vector<std::uint8_t> readPixels(int& width, int& height) const;

  private:
    struct Viewport;
    void applyClip();

    SDL_Renderer* sdl_;
    Size design_;
    int outW_ = 0;
    int outH_ = 0;
    std::vector<Rect> clips_;
    struct TargetEntry {
        TexturePtr texture;
        std::vector<Rect> savedClips;
    };
    std::vector<TargetEntry> targets_;
};

}  // namespace engine
