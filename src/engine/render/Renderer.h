#pragma once
// Draws in design points on an SDL renderer: the only place that turns points into pixels.
//
// Drawing maps design points (origin bottom left, y up) to the output's pixels (origin top left),
// stretched to fill it exactly. Sprites are drawn as rotated, scaled rectangles, which is smooth on
// every SDL backend, including the software one used without a GPU. Whatever falls outside the
// visible rectangle is skipped before it reaches SDL, so long maps with many sprites stay cheap.

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class DrawQueue;
struct DrawCall;
struct DrawCounts;

enum class BlendMode {
    Normal,    ///< source over, premultiplied by the tint's alpha
    Additive,  ///< glows
    Replace,   ///< writes colour and alpha as they are; cuts holes in a render target
};

/// A colour under a node's tint and opacity.
constexpr Color4 tinted(Color4 c, Color3 tint, std::uint8_t opacity) {
    return {static_cast<std::uint8_t>(c.r * tint.r / 255), static_cast<std::uint8_t>(c.g * tint.g / 255),
            static_cast<std::uint8_t>(c.b * tint.b / 255), static_cast<std::uint8_t>(c.a * opacity / 255)};
}

class Renderer {
  public:
    /// Does not take ownership of the SDL renderer, which must outlive this. Textures made here
    /// are released with it; any still held draw nothing afterwards.
    Renderer(SDL_Renderer* sdl, Size designSize);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    /// Whether SDL draws in software, on the processor, where every turned or scaled picture costs
    /// its pixels again.
    bool isSoftware() const { return software_; }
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

    /// From here to endScene(), what is drawn to the window is kept and drawn at once at the end,
    /// leaving out what later opaque drawing hides (DrawQueue). Drawing into a target is made at
    /// once. Reading pixels, or drawing into a target a kept call draws from, draws what is kept.
    void beginScene();
    void endScene();
    /// What the drawing of the last scene left out.
    const DrawCounts& lastSceneCounts() const;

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
    /// The size in points of what is drawn on: the design size, or the current target's.
    Size viewportSize() const;

    /// While on, every drawing call writes transparent pixels over its shape instead of drawing:
    /// how a clip node cuts holes into a render target.
    void setPunching(bool on) { punching_ = on; }
    bool isPunching() const { return punching_; }

    /// Sends drawing to an offscreen texture made by createTarget(); pops back to the previous one.
    /// While a target is current, design points map onto the target's own pixel size.
    void pushTarget(const TexturePtr& target);
    void popTarget();
    /// An offscreen RGBA texture of a size in points, cleared to transparent, at the pixel scale
    /// of what is drawn on now (or at `density`).
    TexturePtr createTarget(Size points, float density = 0);
    /// A texture from a decoded surface (does not free the surface).
    TexturePtr createTexture(SDL_Surface* surface, float density, std::string path);
    /// Gives a texture that has no pixels yet those of a decoded surface of its pixel size (does
    /// not free the surface); false when they cannot be made.
    bool fill(const TexturePtr& texture, SDL_Surface* surface);
    /// An empty picture of that many pixels, to be filled a part at a time (SDL_UpdateTexture)
    /// and then given to a texture with adoptPixels(); nullptr when it cannot be made.
    SDL_Texture* createPixels(int pixelWidth, int pixelHeight);
    void adoptPixels(const TexturePtr& texture, SDL_Texture* pixels);

    /// The current target's pixels as RGBA rows, top row first.
    std::vector<std::uint8_t> readPixels(int& width, int& height);

  private:
    /// Design points to pixels of what is drawn on now.
    struct Viewport {
        Size points;
        float sx = 1;  ///< pixels per point across
        float sy = 1;  ///< pixels per point up
        Vec2 toPixels(Vec2 p) const { return {p.x * sx, (points.height - p.y) * sy}; }
    };
    Viewport viewport() const;
    void applyClip();
    /// Draws the texture region `src` (pixels) into (0, 0, quad) of `world`'s space.
    void drawQuad(const Texture& texture, Rect src, Size quad, const Transform& world, Color4 tint,
                  BlendMode blend, bool rotated);
    /// Fills triangles given in design points.
    void fillTriangles(std::span<const Vec2> points, Color4 color, std::span<const int> indices,
                       BlendMode blend);
    bool culled(const Transform& world, Rect local, float margin = 0) const;
    /// A fill of this colour, with the blending it is drawn with.
    DrawCall fillCall(BlendMode blend, Color4 color) const;
    /// A copy of a texture's pixels `from` into `to` (output pixels), placed by the coverage of
    /// `picture`'s pixels when it is kept: kept while a scene is drawn, else drawn now.
    void submitCopy(DrawCall& call, const Texture& picture);
    void submit(DrawCall& call);
    void submitTriangles(DrawCall& call, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount);
    bool deferring() const { return scenes_ > 0 && targets_.empty(); }
    /// Gives a kept call the clip in force.
    void keepClip(DrawCall& call) const;
    /// Draws what is kept, on the window whatever target is current.
    void flush();
    /// A texture is about to go: what is kept and draws from it is drawn first.
    friend class Texture;
    static void releasing(const SDL_Texture* handle);
    TexturePtr adopt(TexturePtr texture);
    const Texture& white();
    TexturePtr makeGradient(Color4 from, Color4 to, Vec2 dir, float aspect);

    /// Gradients are drawn as small stretched textures, made once for each look.
    static constexpr float kGradientSize = 64;
    struct GradientKey {
        Color4 from, to;
        long dirX, dirY, aspect;
        bool operator==(const GradientKey&) const = default;
    };

    /// On the software renderer a picture drawn at another size than its pixels is scaled anew on
    /// every draw, through scratch pictures of the drawn size. One drawn at the same size frame after
    /// frame is scaled once and kept, up to a budget.
    struct ScaledCopies;
    /// Draws a scaled region reaching past the output in software: only what can be seen of it
    /// is scaled, as SDL would otherwise scale it whole on every draw. False when it lies within.
    bool copyInView(const DrawCall& whole, const Texture& picture);
    /// The kept scaling of a region of a texture drawn at `width` x `height`, or nullptr.
    const Texture* scaledCopy(const Texture& texture, int fromX, int fromY, int fromW, int fromH, int width,
                              int height);

    SDL_Renderer* sdl_;
    bool software_ = false;
    std::uint64_t frame_ = 0;
    std::unique_ptr<ScaledCopies> scaled_;
    Size design_;
    int outW_ = 0;
    int outH_ = 0;
    bool punching_ = false;
    bool blankTarget_ = false;  ///< the current target is cleared to transparent, nothing drawn since
    std::vector<Rect> clips_;
    Rect visible_;
    bool clipOn_ = false;
    int clipPixels_[4] = {};  ///< the clip in pixels of what is drawn on, when on: x, y, w, h
    std::unique_ptr<DrawQueue> queue_;
    int scenes_ = 0;
    /// The renderer whose scene is being drawn, if any.
    static Renderer* drawingScene_;
    struct TargetEntry {
        TexturePtr texture;
        std::vector<Rect> savedClips;
    };
    std::vector<TargetEntry> targets_;
    std::vector<std::weak_ptr<Texture>> made_;
    TexturePtr white_;
    std::vector<std::pair<GradientKey, TexturePtr>> gradients_;
};

}  // namespace engine
