#pragma once
// The window's drawing calls of one scene, kept until the scene is drawn and then made at once.
//
// Each call knows the pixels it may change (its bounds) and those whose colour it decides whatever
// lay below (its cover: the opaque middle of a picture, an opaque fill). Going back from the last
// call, a call whose bounds later covers hide wholly is left out, and a large one that they hide in
// part is drawn only where it can be seen, through clip rectangles. A large picture's opaque middle
// is copied without blending. Only splits that give the same pixels are made: any on a GPU, where
// a clip rectangle only stops pixels being written, and on the software renderer those of fills
// and of copies at their own size.

#include "engine/base/Geometry.h"
#include "engine/render/PictureCoverage.h"

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct DrawCall {
    enum class Kind : std::uint8_t { Copy, Fill, Triangles };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    SDL_Rect from{};  ///< texture pixels copied
    SDL_FRect to{};   ///< where, in output pixels: a copy's rectangle before it is turned, or the fill
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Color4 color;  ///< a copy's colour and alpha modulation, or the fill's colour
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{};    ///< in output pixels, when clipped
    SDL_Rect bounds{};  ///< every pixel it may change lies within
    SDL_Rect cover{};   ///< every pixel within comes out the same whatever lay below (may be empty)
    bool splittable = false;
    // Triangles: their place in the queue's lists.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// What the last run of a queue did.
struct DrawCounts {
    int calls = 0;    ///< queued
    int leftOut = 0;  ///< wholly hidden by later calls
    int split = 0;    ///< drawn in parts: only where seen, or the opaque middle without blending
    long asked = 0;   ///< pixels within the bounds of every call
    long drawn = 0;   ///< pixels within the bounds of what was drawn
};

class DrawQueue {
  public:
    DrawQueue(SDL_Renderer* sdl, bool software) : sdl_(sdl), software_(software) {}

    /// Fills in a copy's bounds, cover and whether it splits, from its texture's coverage (in the
    /// texture's pixels), its clip and the output's size.
    void place(DrawCall& call, const PictureCoverage& coverage, int outputWidth, int outputHeight) const;
    /// The same for a fill, and for triangles at these points (output pixels).
    void placeFill(DrawCall& call, int outputWidth, int outputHeight) const;
    void placeTriangles(DrawCall& call, std::span<const SDL_Vertex> vertices, int outputWidth,
                        int outputHeight) const;

    void add(const DrawCall& call) { calls_.push_back(call); }
    void addTriangles(DrawCall call, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    bool empty() const { return calls_.empty(); }
    /// Whether a queued call draws from this texture.
    bool uses(const SDL_Texture* texture) const;
    /// Draws what is queued, leaving out what is hidden, and empties the queue. The clip rectangle
    /// is left as the last call set it.
    void run();
    /// Empties the queue without drawing.
    void drop();
    const DrawCounts& lastCounts() const { return counts_; }

    /// Makes one call now, within whatever clip is set.
    void draw(const DrawCall& call) { issue(call, call.blend); }

  private:
    void issue(const DrawCall& call, SDL_BlendMode blend);
    void setClip(const SDL_Rect* clip);
    /// Keeps a cover for the calls before the one being looked at.
    void addCover(const SDL_Rect& cover);

    SDL_Renderer* sdl_;
    bool software_;
    std::vector<DrawCall> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // Scratch of run(), kept between frames.
    std::vector<std::vector<SDL_Rect>> shown_;
    std::vector<SDL_Rect> covers_;
    DrawCounts counts_;
    bool clipKnown_ = false;
    bool clipOn_ = false;
    SDL_Rect clipNow_{};
};

}  // namespace engine
