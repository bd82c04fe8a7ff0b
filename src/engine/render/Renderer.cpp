/*
 * Turns drawing in points, with y up, into SDL calls in output pixels, with y down. A draw is
 * culled against the visible rectangle, worked out as a DrawCall and then either drawn at once or,
 * while deferring, queued with its clip until flush(). Targets form a stack, each with clips of
 * its own, and a change of target or clip goes through applyClip(), which keeps visible_ and SDL's
 * clip in step. Queued calls hold bare SDL handles, so the queue has to run before a texture it
 * uses is redrawn or destroyed. Textures made here are remembered weakly, and the destructor takes
 * their handles away.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/PictureArrivals.h"
#include "engine/render/TextureStore.h"
#include "engine/render/Triangulation.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

SDL_BlendMode sdlBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Replace:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Normal:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Rectangles that do not meet give a size of zero, not a negative one: 0 to 10 and 20 to 30 give
// x0 = 20, x1 = 10 and a width of 0.
Rect intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX());
    float y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX());
    float y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool isEmpty(const Rect& r) {
    return r.size.width <= 0 || r.size.height <= 0;
}

/// Whole degrees when within a hair of them, so that square turns take the exact paths.
double tidyAngle(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0) {
        degrees += 360;
    }
    // 89.9995 becomes 90. -0.0004 first becomes 359.9996, whose nearest quarter is 360, and that
    // is given as 0 so that the test for an upright picture holds.
    double quarter = std::round(degrees / 90) * 90;
    if (std::fabs(degrees - quarter) < 1e-3) {
        degrees = quarter == 360 ? 0 : quarter;
    }
    return degrees;
}

SDL_Color sdlColor(Color4 c) {
    return {c.r, c.g, c.b, c.a};
}

// Mixes each channel, alpha too, and rounds to nearest. t has to be within 0 to 1, or the result
// may not fit a byte.
Color4 lerp(Color4 a, Color4 b, float t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

constexpr Transform translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

}  // namespace

namespace {

/// Kept scalings: only pictures drawn this large are worth one, and all of them together stay
/// within this many pixels.
constexpr long kScaledAtLeast = 16 * 1024;
constexpr long kScaledBudget = 6L << 20;  // 24 MiB
/// Frames a kept scaling waits unused before it goes.
constexpr std::uint64_t kScaledIdleFrames = 120;

}  // namespace

// The scalings seen lately, each known by its source handle, path, source rectangle and size in
// pixels. The path is compared too because a new texture may get the address of a destroyed one.
struct Renderer::ScaledCopies {
    struct Entry {
        SDL_Texture* source = nullptr;
        std::string path;
        SDL_Rect from{};
        int width = 0;
        int height = 0;
        TexturePtr texture;  ///< nullptr until it is drawn in a second frame
        std::uint64_t lastFrame = 0;
    };
    std::vector<Entry> entries;
    // Sum of width times height over the entries that hold a texture; entries merely remembered do
    // not count.
    long pixels = 0;
};

// The renderer whose scene is open, if any, so that releasing() can reach its queue without being
// given a renderer.
Renderer* Renderer::drawingScene_ = nullptr;

Renderer::Renderer(SDL_Renderer* sdl, Size designSize)
    : sdl_(sdl), scaled_(std::make_unique<ScaledCopies>()), design_(designSize) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    queue_ = std::make_unique<DrawQueue>(sdl_, software_);
    // Without an output size from SDL, one pixel per point is assumed.
    if (SDL_GetRendererOutputSize(sdl_, &outW_, &outH_) != 0) {
        outW_ = static_cast<int>(designSize.width);
        outH_ = static_cast<int>(designSize.height);
    }
    applyClip();
}

Renderer::~Renderer() {
    // The waiting calls go first: they point at textures that are destroyed further down.
    queue_->drop();
    if (drawingScene_ == this) {
        drawingScene_ = nullptr;
    }
    // What waited for this renderer's pixels waits no more.
    PictureArrivals::shared().forget();
    if (!targets_.empty()) {
        SDL_SetRenderTarget(sdl_, nullptr);
    }
    // Sprites may outlive the renderer; their textures must not reach into a dead one.
    for (auto& weak : made_) {
        if (auto texture = weak.lock()) {
            if (texture->handle_) {
                SDL_DestroyTexture(texture->handle_);
                texture->handle_ = nullptr;
            }
        }
    }
}

void Renderer::setOutputSize(int w, int h) {
    outW_ = w;
    outH_ = h;
    applyClip();
}

Vec2 Renderer::pixelScale() const {
    return {outW_ / design_.width, outH_ / design_.height};
}

// The larger of the two scales: a 960 by 720 design on 1920 by 1080 has 2 across and 1.5 down, and
// gives 2.
float Renderer::textScale() const {
    Vec2 s = pixelScale();
    return std::max(s.x, s.y);
}

// The size in points and pixels per point of whatever is drawn into now: the target on top of the
// stack, or the window. A target SDL refused has its texture cleared and falls back to the
// window's figures, but applyClip() then hides all drawing.
Renderer::Viewport Renderer::viewport() const {
    if (targets_.empty() || !targets_.back().texture) {
        return {design_, outW_ / design_.width, outH_ / design_.height};
    }
    const Texture& t = *targets_.back().texture;
    Size points = t.size();
    return {points, t.pixelWidth() / points.width, t.pixelHeight() / points.height};
}

Size Renderer::viewportSize() const {
    return viewport().points;
}

// ---- Clipping ---------------------------------------------------------------------------------

void Renderer::applyClip() {
    // Works out visible_, in points, and the clip in pixels from the top of both stacks. It has to
    // run again after each change of target, clip or output size, since culling and SDL's clip
    // rest on it.
    Viewport vp = viewport();
    Rect full{0, 0, vp.points.width, vp.points.height};
    bool deadTarget = !targets_.empty() && (!targets_.back().texture || !targets_.back().texture->handle());
    if (deadTarget) {
        // An empty visible rectangle makes culled() true for everything, so drawing meant for a
        // broken target does not land in the window.
        visible_ = {};
        return;
    }
    if (clips_.empty()) {
        visible_ = full;
        clipOn_ = false;
        if (!deferring()) {
            SDL_RenderSetClipRect(sdl_, nullptr);
        }
        return;
    }
    visible_ = intersection(clips_.back(), full);
    // The edges are rounded, not the sizes, so that two clips that meet in points meet in pixels.
    // y turns over: in a view 100 points high at scale 2, a clip from 10 to 30 runs from pixel row
    // 140 to 180.
    int x0 = static_cast<int>(std::lround(visible_.minX() * vp.sx));
    int x1 = static_cast<int>(std::lround(visible_.maxX() * vp.sx));
    int y0 = static_cast<int>(std::lround((vp.points.height - visible_.maxY()) * vp.sy));
    int y1 = static_cast<int>(std::lround((vp.points.height - visible_.minY()) * vp.sy));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) {
        // A clip that rounds to no pixels hides everything, even if it has some size in points.
        visible_ = {};
    }
    clipOn_ = true;
    // Kept for keepClip(): while deferring, SDL's clip is left alone and each call carries its
    // own.
    clipPixels_[0] = r.x;
    clipPixels_[1] = r.y;
    clipPixels_[2] = r.w;
    clipPixels_[3] = r.h;
    if (!deferring()) {
        SDL_RenderSetClipRect(sdl_, &r);
    }
}

void Renderer::pushClip(Rect world) {
    // The stack holds clips already cut by those below, so the top one alone is the whole clip and
    // a nested one can't reach outside its parent.
    clips_.push_back(clips_.empty() ? world : intersection(clips_.back(), world));
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
        applyClip();
    }
}

Rect Renderer::visibleRect() const {
    return visible_;
}

// Tests the box around the transformed rectangle, so a turned one may pass though its corners
// alone reach in. Touching edges count as outside: with a view from 0 to 100, a box from 100 to
// 150 is culled, but with a margin of 60 it is not.
bool Renderer::culled(const Transform& world, Rect local, float margin) const {
    if (isEmpty(visible_)) {
        return true;
    }
    Rect bounds = world.applyToRect(local);
    return bounds.maxX() <= visible_.minX() - margin || bounds.minX() >= visible_.maxX() + margin ||
           bounds.maxY() <= visible_.minY() - margin || bounds.minY() >= visible_.maxY() + margin;
}

// ---- Drawing ----------------------------------------------------------------------------------

void Renderer::clear(Color4 color) {
    // For the window, waiting calls are drawn before the clear, so that they don't land on top of
    // the new frame. frame_ is what scaledCopy() counts by.
    if (targets_.empty()) {
        flush();
        ++frame_;  // the window is cleared once a frame
        PictureArrivals::shared().dropEnded();
    }
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(sdl_);
    // Remembers that the target holds nothing yet; the next draw ends this, and fillRect() makes
    // use of it.
    blankTarget_ = !targets_.empty() && color.a == 0;
}

// ---- Scenes ------------------------------------------------------------------------------------

void Renderer::beginScene() {
    // Scenes nest. The outermost one names the drawing renderer, and its end draws what was
    // queued.
    if (scenes_++ == 0) {
        drawingScene_ = this;
    }
}

void Renderer::endScene() {
    // An end without a beginning is ignored, so that the count can't fall below zero.
    if (scenes_ == 0) {
        return;
    }
    if (--scenes_ == 0) {
        flush();
        if (drawingScene_ == this) {
            drawingScene_ = nullptr;
        }
        // SDL's clip was not kept up to date while calls were deferred, so it is set again for
        // what is drawn directly from here on.
        applyClip();
    }
}

const DrawCounts& Renderer::lastSceneCounts() const {
    return queue_->lastCounts();
}

void Renderer::flush() {
    if (queue_->empty()) {
        return;
    }
    // Queued calls are meant for the window. If a target is set when they must run, it is put
    // aside for the run and then set again along with its clip.
    SDL_Texture* current = SDL_GetRenderTarget(sdl_);
    if (current) {
        SDL_SetRenderTarget(sdl_, nullptr);
    }
    queue_->run();
    if (current) {
        SDL_SetRenderTarget(sdl_, current);
        applyClip();
    }
}

// Has to be called while the handle is still alive: calls waiting with it are drawn now, since
// after its destruction they would point at nothing.
void Renderer::releasing(const SDL_Texture* handle) {
    if (drawingScene_ && drawingScene_->queue_->uses(handle)) {
        drawingScene_->flush();
    }
}

// Stores the present clip in the call, because by the time the queue runs clips may have been
// pushed and popped.
void Renderer::keepClip(DrawCall& call) const {
    call.clipped = clipOn_;
    call.clip = {clipPixels_[0], clipPixels_[1], clipPixels_[2], clipPixels_[3]};
}

void Renderer::submit(DrawCall& call) {
    // Outside deferring, SDL already has the right target and clip, so the call is drawn as it
    // stands.
    if (!deferring()) {
        queue_->draw(call);
        return;
    }
    keepClip(call);
    if (call.kind == DrawCall::Kind::Fill) {
        queue_->placeFill(call, outW_, outH_);
    }
    queue_->add(call);
}

// Like submit(), for a copy from a picture: the picture's coverage goes along so that the queue
// can place the call by it.
void Renderer::submitCopy(DrawCall& call, const Texture& picture) {
    if (!deferring()) {
        queue_->draw(call);
        return;
    }
    keepClip(call);
    queue_->place(call, picture.coverage(), outW_, outH_);
    queue_->add(call);
}

void Renderer::submitTriangles(DrawCall& call, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    call.kind = DrawCall::Kind::Triangles;
    const std::span<const SDL_Vertex> points(vertices, static_cast<std::size_t>(vertexCount));
    const std::span<const int> order(indices, static_cast<std::size_t>(std::max(0, indexCount)));
    if (!deferring()) {
        // Geometry without a texture takes its blending from the renderer's draw blend mode, so it
        // is set here. With no indices, SDL takes the vertices three at a time in their order.
        SDL_SetRenderDrawBlendMode(sdl_, call.blend);
        SDL_RenderGeometry(sdl_, nullptr, vertices, vertexCount, indexCount > 0 ? indices : nullptr,
                           std::max(0, indexCount));
        return;
    }
    keepClip(call);
    queue_->placeTriangles(call, points, outW_, outH_);
    queue_->addTriangles(call, points, order);
}

DrawCall Renderer::fillCall(BlendMode blend, Color4 color) const {
    DrawCall call;
    call.kind = DrawCall::Kind::Fill;
    // Punching cuts a hole: zeros in all channels are written without blending, whatever colour
    // and blend mode were asked for.
    if (punching_) {
        call.blend = SDL_BLENDMODE_NONE;
        call.color = {0, 0, 0, 0};
        return call;
    }
    // Opaque colour over anything is a plain write, many times faster in software.
    bool opaque = blend == BlendMode::Normal && color.a == 255;
    call.blend = opaque ? SDL_BLENDMODE_NONE : sdlBlend(blend);
    call.color = color;
    return call;
}

// Draws the rectangle src of the texture, in its pixels, over a quad that runs from the local
// origin up and to the right, in points. The world transform is reduced to what SDL can draw: a
// rectangle, a turn about its centre and a mirroring. A skew doesn't survive this.
void Renderer::drawQuad(const Texture& texture, Rect src, Size quad, const Transform& world, Color4 tint,
                        BlendMode blend, bool rotated) {
    SDL_Texture* handle = texture.handle();
    if (!handle) {
        // A picture still to be decoded is asked for once it comes within a screen of the view,
        // so that it is there, or nearly, by the time it scrolls in.
        if (texture.asleep_ && !culled(world, {0, 0, quad.width, quad.height}, viewport().points.width)) {
            TextureStore::shared().wanted(texture);
        }
        // One missing from the view now would blink in once it comes; off the view it would not.
        // In software a fade would blend the picture and all below it for a fifth of a second, at
        // several times the cost of a frame at rest: there it shows at once.
        if (!software_ && (texture.awaiting_ || texture.asleep_) &&
            !culled(world, {0, 0, quad.width, quad.height})) {
            PictureArrivals::shared().missed(texture);
        }
        return;
    }
    // The tests below go by this alpha and not by the caller's: a picture it puts at 0 is skipped,
    // and one below 255 is blended even if it is opaque.
    tint.a = PictureArrivals::shared().shownAlpha(texture, tint.a);
    if (quad.width <= 0 || quad.height <= 0) {
        return;
    }
    // Replace goes on even at alpha 0, since it overwrites what is there, and so does punching,
    // which ignores the tint.
    if (!punching_ && tint.a == 0 && blend != BlendMode::Replace) {
        return;
    }
    if (culled(world, {0, 0, quad.width, quad.height})) {
        return;
    }
    // The quad's corners in output pixels (y down): the picture's top-left corner, and the
    // directions of its rows and columns.
    Viewport vp = viewport();
    // Points with y up to pixels with y down. In a view 100 high at scale 2, an unmoved quad of 50
    // by 20 gets its top left at (0, 160), across (100, 0) and down (0, 40): it ends at row 200,
    // the bottom edge.
    Transform m = Transform{vp.sx, 0, 0, -vp.sy, 0, vp.points.height * vp.sy} * world;
    Vec2 origin = m.apply({0, quad.height});
    Vec2 across{m.a * quad.width, m.b * quad.width};
    Vec2 down{-m.c * quad.height, -m.d * quad.height};
    if (rotated) {
        // Stored turned clockwise: the stored rows run up the picture as shown.
        origin += down;
        // With the quad above, origin is now (0, 200), across (0, -40) and down (100, 0). That
        // gives a rectangle 40 wide and 100 high, turned by 270 degrees about its centre at (50,
        // 180), which covers the same 100 by 40 pixels.
        Vec2 shownAcross = across;
        across = down * -1;
        down = shownAcross;
    }
    // As SDL draws it: a rectangle turned about its centre, mirrored when the map reflects.
    float width = across.length();
    if (width < 1e-4f) {
        return;
    }
    Vec2 ux = across / width;
    // The part of down that stands square to across, which is where a skew is lost. It is negative
    // when the map mirrors: across (100, 0) with down (0, -40) gives -40.
    float signedHeight = ux.x * down.y - ux.y * down.x;
    float height = std::fabs(signedHeight);
    if (height < 1e-4f) {
        return;
    }
    Vec2 centre = origin + (across + down) * 0.5f;
    SDL_FRect dst{centre.x - width / 2, centre.y - height / 2, width, height};
    double angle = tidyAngle(std::atan2(ux.y, ux.x) * 180 / std::numbers::pi);
    int flip = signedHeight < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // A left to right mirroring comes in as across (-100, 0) and down (0, 40), thus height -40 and
    // angle 180. A vertical flip with a half turn is a horizontal flip, which needs no turning.
    if (flip && angle == 180) {
        angle = 0;  // the same picture, mirrored the other way
        flip = SDL_FLIP_HORIZONTAL;
    }
    SDL_Rect from{static_cast<int>(std::lround(src.minX())), static_cast<int>(std::lround(src.minY())),
                  static_cast<int>(std::lround(src.size.width)),
                  static_cast<int>(std::lround(src.size.height))};
    // The target no longer counts as blank, so a later fill over all of it blends as usual.
    blankTarget_ = false;
    const bool upright = angle == 0 && flip == SDL_FLIP_NONE;
    DrawCall call;
    call.texture = handle;
    call.from = from;
    call.to = dst;
    call.angle = angle;
    call.flip = static_cast<SDL_RendererFlip>(flip);
    if (punching_) {
        call.color = {0, 0, 0, 0};
        call.blend = SDL_BLENDMODE_NONE;
    } else {
        call.color = tint;
        // An opaque picture at full opacity, upright, covers its rectangle whole: a plain copy.
        call.blend = upright && texture.opaque_ && blend == BlendMode::Normal && tint.a == 255
                         ? SDL_BLENDMODE_NONE
                         : sdlBlend(blend);
    }
    if (upright) {
        const int w = static_cast<int>(std::lround(dst.w));
        const int h = static_cast<int>(std::lround(dst.h));
        // Scaling is the costly part in software, so an upright picture that changes size is drawn
        // from a kept scaling if there is one, or else cut to the view. At its own size it is
        // copied directly.
        if (software_ && !punching_ && (w != from.w || h != from.h)) {
            if (const Texture* copy = scaledCopy(texture, from.x, from.y, from.w, from.h, w, h)) {
                // Placed as the picture it shows, drawn from the kept scaling at its own size.
                call.to = {dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
                if (deferring()) {
                    keepClip(call);
                    // Placed while the call still has the picture's own source rectangle, because
                    // the coverage is the picture's. The copy's handle and rectangle go in after
                    // that.
                    queue_->place(call, texture.coverage(), outW_, outH_);
                    call.splittable = true;
                }
                call.texture = copy->handle();
                call.from = {0, 0, w, h};
                if (deferring()) {
                    queue_->add(call);
                } else {
                    queue_->draw(call);
                }
                return;
            }
            if (copyInView(call, texture)) {
                return;
            }
        }
    }
    submitCopy(call, texture);
}

// Draws an upright picture that hangs over the output's edge as up to nine pieces, leaving out
// source pixels beyond the view, so that a large picture zoomed in doesn't get scaled whole. False
// means nothing was drawn and the caller has to draw it; true means it is dealt with, even if no
// piece was left.
bool Renderer::copyInView(const DrawCall& whole, const Texture& picture) {
    const SDL_Rect& from = whole.from;
    const SDL_FRect& dst = whole.to;
    const Viewport vp = viewport();
    const float outW = vp.points.width * vp.sx;
    const float outH = vp.points.height * vp.sy;
    if (dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= outW && dst.y + dst.h <= outH) {
        return false;  // within the output: SDL scales it straight in
    }
    const float kx = dst.w / static_cast<float>(from.w);
    const float ky = dst.h / static_cast<float>(from.h);
    // The file's pixels under the view, split into those whose place lies inside the output and
    // the edge row or column that reaches past it, which SDL then scales on its own.
    struct Piece {
        int from, to;  ///< source pixels
    };
    auto split = [](float start, float k, int first, int count, float out, Piece* pieces) {
        // With start -31, k 2, 100 pixels and an output of 100, pixels 15 to 66 are in view. Pixel
        // 15 begins at -1 and pixel 65 ends at 101, so the pieces are 15 to 16, 16 to 65 and 65 to
        // 66.
        const int lo = first + std::clamp(static_cast<int>(std::floor(-start / k)), 0, count);
        const int hi = first + std::clamp(static_cast<int>(std::ceil((out - start) / k)), 0, count);
        auto at = [&](int p) { return start + static_cast<float>(p - first) * k; };
        const int innerLo = at(lo) < 0 ? lo + 1 : lo;
        const int innerHi = at(hi) > out ? hi - 1 : hi;
        int n = 0;
        for (Piece p : {Piece{lo, innerLo}, Piece{innerLo, innerHi}, Piece{innerHi, hi}}) {
            // Empty pieces are left out, for instance the edge ones when a source pixel begins
            // exactly at the output's edge.
            if (p.to > p.from) {
                pieces[n++] = p;
            }
        }
        return n;
    };
    Piece across[3];
    Piece down[3];
    const int columns = split(dst.x, kx, from.x, from.w, outW, across);
    const int rows = split(dst.y, ky, from.y, from.h, outH, down);
    // Edges on whole pixels, so that the pieces meet without a seam.
    auto edge = [](float start, float k, int first, int p) {
        // Neighbouring pieces pass the same source pixel for the edge they share and so get the
        // same rounded place: start -31.4 and k 2 put pixel 16 at 0.6, thus at 1 for both.
        return std::round(start + static_cast<float>(p - first) * k);
    };
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const SDL_Rect part{across[i].from, down[j].from, across[i].to - across[i].from,
                                down[j].to - down[j].from};
            const float x0 = edge(dst.x, kx, from.x, across[i].from);
            const float x1 = edge(dst.x, kx, from.x, across[i].to);
            const float y0 = edge(dst.y, ky, from.y, down[j].from);
            const float y1 = edge(dst.y, ky, from.y, down[j].to);
            // A piece so shrunk that both its edges round to the same pixel has nothing to show.
            if (x1 > x0 && y1 > y0) {
                DrawCall piece = whole;
                piece.from = part;
                piece.to = {x0, y0, x1 - x0, y1 - y0};
                submitCopy(piece, picture);
            }
        }
    }
    return true;
}

void Renderer::drawTexture(const Texture& texture, Rect src, Size quad, const Transform& world, Color4 tint,
                           BlendMode blend) {
    drawQuad(texture, src, quad, world, tint, blend, false);
}

// Draws a picture whose empty border may have been trimmed off. The quad stands for the untrimmed
// picture, and the part that is left is scaled and placed within it.
void Renderer::drawFrame(const Frame& frame, Size quad, const Transform& world, Color4 tint, BlendMode blend,
                         bool flipX, bool flipY) {
    if (!frame.texture) {
        return;
    }
    Size trimmed = frame.trimmedSize();
    // A frame without an original size counts as untrimmed.
    Size original =
        frame.originalSize.width > 0 && frame.originalSize.height > 0 ? frame.originalSize : trimmed;
    if (original.width <= 0 || original.height <= 0) {
        return;
    }
    float kx = quad.width / original.width;
    float ky = quad.height / original.height;
    Transform local = world;
    if (flipX || flipY) {
        // Mirrors within the quad, x becoming width minus x. It comes before the shift for the
        // trim, so that an uneven border changes sides along with the picture.
        local = local * Transform{flipX ? -1.0f : 1.0f,   0, 0, flipY ? -1.0f : 1.0f, flipX ? quad.width : 0,
                                  flipY ? quad.height : 0};
    }
    // The offset runs from the centre of the original to that of the trimmed part. An original of
    // 100 by 100 with 60 by 40 left and offset (5, 0), in a quad of 200 by 200, lies at (50, 60)
    // and measures 120 by 80.
    local = local * translation(((original.width - trimmed.width) / 2 + frame.offset.x) * kx,
                                ((original.height - trimmed.height) / 2 + frame.offset.y) * ky);
    Rect src = frame.pixels;
    if (frame.rotated) {
        // The frame gives its size as shown; a picture stored turned takes up the swapped size in
        // the texture, which is what drawQuad() reads.
        std::swap(src.size.width, src.size.height);
    }
    drawQuad(*frame.texture, src, {trimmed.width * kx, trimmed.height * ky}, local, tint, blend,
             frame.rotated);
}

void Renderer::fillRect(const Transform& world, Rect local, Color4 color, BlendMode blend) {
    if (!punching_ && color.a == 0 && blend != BlendMode::Replace) {
        return;
    }
    if (culled(world, local)) {
        return;
    }
    // SDL fills upright rectangles alone, so a turned or skewed one is drawn as a stretched white
    // pixel, tinted with the colour.
    if (world.b != 0 || world.c != 0) {
        drawQuad(white(), {0, 0, 1, 1}, local.size, world * translation(local.minX(), local.minY()), color,
                 blend, false);
        return;
    }
    Viewport vp = viewport();
    Vec2 p = vp.toPixels(world.apply(local.origin));
    Vec2 q = vp.toPixels(world.apply({local.maxX(), local.maxY()}));
    // A mirroring world swaps the corners, so the smaller coordinate and the absolute difference
    // are taken.
    SDL_FRect r{std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
    // The first fill over all of a target cleared to transparent is its pixels as they are.
    // Blending it would darken translucent colours twice once the target is shown.
    bool coversBlank = blankTarget_ && blend == BlendMode::Normal && r.x <= 0 && r.y <= 0 &&
                       r.x + r.w >= vp.points.width * vp.sx && r.y + r.h >= vp.points.height * vp.sy;
    // Colour 200 at alpha 128 blended onto transparent black would leave about 100 in the target,
    // and showing that over black gives about 50. Written as it is, it stays 200 and shows as
    // about 100.
    DrawCall call = fillCall(coversBlank ? BlendMode::Replace : blend, color);
    call.to = r;
    submit(call);
    blankTarget_ = false;
}

// Draws a small square texture of the ramp, stretched over the rectangle, and keeps it for the
// next time. A direction of length zero means straight down.
void Renderer::fillGradient(const Transform& world, Rect local, Color4 from, Color4 to, Vec2 along) {
    if (culled(world, local) || local.size.width <= 0 || local.size.height <= 0) {
        return;
    }
    float length = along.length();
    Vec2 dir = length > 0 ? along / length : Vec2{0, -1};
    // Only a slanted gradient depends on the rectangle's shape.
    bool slanted = std::fabs(dir.x) > 1e-3f && std::fabs(dir.y) > 1e-3f;
    float aspect = slanted ? local.size.width / local.size.height : 1;
    // Rounded to thousandths of the direction and hundredths of the aspect, so that tiny
    // differences share one texture. An upright or level ramp has aspect 1 and serves rectangles
    // of all shapes.
    GradientKey key{from, to, std::lround(dir.x * 1000), std::lround(dir.y * 1000),
                    std::lround(aspect * 100)};
    auto found =
        std::find_if(gradients_.begin(), gradients_.end(), [&](const auto& g) { return g.first == key; });
    TexturePtr texture;
    if (found != gradients_.end()) {
        texture = found->second;
    } else {
        texture = makeGradient(from, to, dir, aspect);
        // At most 32 are kept. The one made first goes, even if it is still in use each frame; it
        // is then made again when next asked for.
        if (gradients_.size() >= 32) {
            gradients_.erase(gradients_.begin());
        }
        gradients_.emplace_back(key, texture);
    }
    if (texture && texture->handle()) {
        // Linear filtering of samples of a linear ramp reproduces the ramp.
        bool opaque = from.a == 255 && to.a == 255;
        drawQuad(*texture, {0, 0, kGradientSize, kGradientSize}, local.size,
                 world * translation(local.minX(), local.minY()), {255, 255, 255, 255},
                 opaque ? BlendMode::Replace : BlendMode::Normal, false);
    }
}

TexturePtr Renderer::makeGradient(Color4 from, Color4 to, Vec2 dir, float aspect) {
    constexpr int n = static_cast<int>(kGradientSize);
    // The ramp over a rectangle of the given shape, centred on the origin, sampled at texel centres.
    float w = aspect, h = 1;
    // Half the rectangle's extent along the direction, so that t runs from 0 at one corner to 1 at
    // the opposite one. Aspect 2 and direction (0.6, 0.8) give 0.6 + 0.4 = 1; the corner (1, 0.5)
    // projects to 1, thus t = 1, and the centre gets 0.5.
    float reach = std::fabs(dir.x) * w / 2 + std::fabs(dir.y) * h / 2;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(n) * n);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            float x = ((i + 0.5f) / n - 0.5f) * w;
            float y = (0.5f - (j + 0.5f) / n) * h;  // rows run down, y runs up
            float t = reach > 0 ? ((x * dir.x + y * dir.y) / reach + 1) / 2 : 0;
            Color4 c = lerp(from, to, std::clamp(t, 0.0f, 1.0f));
            // ARGB8888 is a packed 32-bit value, so building it by shifts is right in either byte
            // order.
            pixels[static_cast<std::size_t>(j) * n + i] = std::uint32_t(c.a) << 24 |
                                                          std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 |
                                                          std::uint32_t(c.b);
        }
    }
    SDL_Texture* handle = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, n, n);
    if (!handle) {
        return nullptr;
    }
    SDL_UpdateTexture(handle, nullptr, pixels.data(), n * 4);
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return adopt(std::make_shared<Texture>(handle, n, n, 1, "(gradient)"));
}

// Fills a polygon given in local points. Fewer than three points enclose nothing and are ignored.
void Renderer::fillPolygon(const Transform& world, std::span<const Vec2> points, Color4 color,
                           BlendMode blend) {
    if (points.size() < 3 || (!punching_ && color.a == 0 && blend != BlendMode::Replace)) {
        return;
    }
    Rect bounds{points[0], Size{}};
    for (const Vec2& p : points) {
        // Merging rectangles of no size grows the bounds from point to point.
        bounds = bounds.merged({p, Size{}});
    }
    if (culled(world, bounds)) {
        return;
    }
    std::vector<Vec2> placed;
    placed.reserve(points.size());
    for (const Vec2& p : points) {
        placed.push_back(world.apply(p));
    }
    // The indices come from the local points but serve the placed ones as well, since both are in
    // the same order.
    fillTriangles(placed, color, triangulate(points), blend);
}

// Expects points already put through the world transform, and does no culling of its own. The
// indices name three points for each triangle.
void Renderer::fillTriangles(std::span<const Vec2> points, Color4 color, std::span<const int> indices,
                             BlendMode blend) {
    Viewport vp = viewport();
    std::vector<SDL_Vertex> vertices(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 p = vp.toPixels(points[i]);
        vertices[i].position = {p.x, p.y};
        // The colour goes on each vertex, because SDL's geometry ignores the draw colour.
        vertices[i].color = punching_ ? SDL_Color{0, 0, 0, 0} : sdlColor(color);
        vertices[i].tex_coord = {0, 0};
    }
    DrawCall call = fillCall(blend, color);
    blankTarget_ = false;
    if (!punching_) {
        submitTriangles(call, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()));
        return;
    }
    // The software renderer draws two triangles that make a rectangle as a rectangle fill, which
    // writes nothing of a transparent colour; one triangle at a time it cuts the hole.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        SDL_Vertex triangle[3] = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        submitTriangles(call, triangle, 3, nullptr, 0);
    }
}

// Draws a line as a rectangle with square ends that stop at the two points. A segment of no length
// draws nothing, not even a dot.
void Renderer::drawSegment(const Transform& world, Vec2 from, Vec2 to, float width, Color4 color) {
    Vec2 d = to - from;
    float length = d.length();
    if (length <= 0 || width <= 0) {
        return;
    }
    Vec2 u = d / length;
    // Local x runs along the segment, local y across it, centred on the line.
    Transform line{u.x, u.y, -u.y, u.x, from.x + u.y * width / 2, from.y - u.x * width / 2};
    // From (0, 0) to (10, 0) at width 2, the rectangle starts at (0, -1) and reaches (10, 1), with
    // the line along its middle.
    fillRect(world * line, {0, 0, length, width}, color);
}

// ---- Targets and textures ---------------------------------------------------------------------

void Renderer::pushTarget(const TexturePtr& target) {
    // Kept drawing from this texture shows what it holds now.
    if (target && target->handle() && queue_->uses(target->handle())) {
        flush();
    }
    blankTarget_ = false;
    // Clips are in the points of what is being drawn into, so those of the target below are put
    // aside and the new one starts with none. popTarget() brings them back.
    targets_.push_back({target, std::move(clips_)});
    clips_.clear();
    if (!target || !target->handle()) {
        log::error("drawing into a render target that does not exist");
    } else if (SDL_SetRenderTarget(sdl_, target->handle()) != 0) {
        log::error("cannot draw into a render target: {}", SDL_GetError());
        // The entry stays on the stack without its texture, so that the matching popTarget() still
        // takes off the right one; applyClip() hides what is drawn meanwhile.
        targets_.back().texture = nullptr;
    }
    applyClip();
}

void Renderer::popTarget() {
    // A pop without a push is ignored.
    if (targets_.empty()) {
        return;
    }
    clips_ = std::move(targets_.back().savedClips);
    targets_.pop_back();
    blankTarget_ = false;
    SDL_Texture* below = nullptr;
    if (!targets_.empty() && targets_.back().texture) {
        below = targets_.back().texture->handle();
    }
    // A null target is the window, which is also set when the entry below has no texture;
    // applyClip() then keeps that entry's drawing hidden.
    SDL_SetRenderTarget(sdl_, below);
    applyClip();
}

TexturePtr Renderer::adopt(TexturePtr texture) {
    // Dead entries are swept out just when the list would have to grow its memory, which spreads
    // the cost over many calls. A texture listed twice does no harm, as the destructor clears its
    // handle the first time.
    if (made_.size() >= 64 && made_.size() == made_.capacity()) {
        std::erase_if(made_, [](const std::weak_ptr<Texture>& w) { return w.expired(); });
    }
    made_.push_back(texture);
    return texture;
}

TexturePtr Renderer::createTarget(Size points, float density) {
    Viewport vp = viewport();
    float sx = density > 0 ? density : vp.sx;
    float sy = density > 0 ? density : vp.sy;
    // At least one pixel each way, since SDL makes no texture of size zero.
    int w = std::max(1, static_cast<int>(std::lround(points.width * sx)));
    int h = std::max(1, static_cast<int>(std::lround(points.height * sy)));
    SDL_Texture* handle = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!handle) {
        log::error("cannot make a {}x{} render target: {}", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    // A new target's pixels are undefined until cleared. The target that was set is put back
    // afterwards, and the clip with it.
    SDL_Texture* current = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, handle);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    SDL_SetRenderTarget(sdl_, current);
    applyClip();
    auto texture = std::make_shared<Texture>(handle, w, h, sx, "(render target)");
    // The size asked for is kept although the pixels are rounded: 10.3 points at 1.5 make 15
    // pixels but stay 10.3 points. RenderTarget::begin() compares this size with its own and would
    // otherwise make a new texture each time.
    texture->setPointSize(points);
    return adopt(std::move(texture));
}

TexturePtr Renderer::createTexture(SDL_Surface* surface, float density, std::string path) {
    if (!surface) {
        return nullptr;
    }
    // SDL copies the pixels, and the surface stays the caller's to free.
    SDL_Texture* handle = SDL_CreateTextureFromSurface(sdl_, surface);
    if (!handle) {
        log::error("cannot make a texture of {}: {}", path, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return adopt(std::make_shared<Texture>(handle, surface->w, surface->h, density, std::move(path)));
}

// Gives a ready scaling of part of a picture, or nullptr when the caller has to scale it itself.
// Met first in frame 10, it is noted; a second draw in frame 10 changes nothing; a draw in frame
// 11 makes the copy. So a picture whose size changes each frame costs no textures. The result
// belongs to the entry.
const Texture* Renderer::scaledCopy(const Texture& texture, int fromX, int fromY, int fromW, int fromH,
                                    int width, int height) {
    const long pixels = static_cast<long>(width) * height;
    if (pixels < kScaledAtLeast) {
        return nullptr;
    }
    using Entry = ScaledCopies::Entry;
    std::vector<Entry>& entries = scaled_->entries;
    SDL_Texture* source = texture.handle();
    const SDL_Rect from{fromX, fromY, fromW, fromH};
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.source == source && e.width == width && e.height == height && e.from.x == from.x &&
               e.from.y == from.y && e.from.w == from.w && e.from.h == from.h && e.path == texture.path();
    });
    if (found == entries.end()) {
        // Seen once: remembered, and scaled only if it is drawn the same in a later frame.
        std::erase_if(entries, [&](const Entry& e) {
            // Used last in frame 10, an entry may go from frame 131 on. The sweep runs when a new
            // scaling is noted, so idle ones can stay longer than that.
            const bool idle = e.lastFrame + kScaledIdleFrames < frame_;
            if (idle && e.texture) {
                scaled_->pixels -= static_cast<long>(e.width) * e.height;
            }
            return idle;
        });
        entries.push_back({source, texture.path(), from, width, height, nullptr, frame_});
        return nullptr;
    }
    // Over the budget no copy is made and the picture goes on being scaled at each draw; nothing
    // is thrown out to make room.
    if (!found->texture && found->lastFrame != frame_ && scaled_->pixels + pixels <= kScaledBudget) {
        SDL_Texture* handle =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (handle) {
            // The picture's own pixels, scaled once: no tint, no blending.
            SDL_Texture* current = SDL_GetRenderTarget(sdl_);
            SDL_SetRenderTarget(sdl_, handle);
            SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
            SDL_RenderClear(sdl_);
            // SDL keeps tint, alpha and blending on the texture, so what an earlier draw left
            // there would be scaled into the copy.
            SDL_SetTextureColorMod(source, 255, 255, 255);
            SDL_SetTextureAlphaMod(source, 255);
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(sdl_, source, &from, nullptr);
            SDL_SetRenderTarget(sdl_, current);
            applyClip();
            SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
            found->texture = adopt(std::make_shared<Texture>(handle, width, height, 1, "(scaled)"));
            scaled_->pixels += pixels;
        }
    }
    // Set after the test above, which needs the frame of the previous draw. It is set without a
    // copy too, so that an entry in use isn't swept out.
    found->lastFrame = frame_;
    return found->texture && found->texture->handle() ? found->texture.get() : nullptr;
}

// Gives pixels to a texture that has none, so that whoever holds it sees the picture without a
// change of pointer. One that already has a handle is refused, and the surface stays the caller's.
bool Renderer::fill(const TexturePtr& texture, SDL_Surface* surface) {
    if (!texture || !surface || texture->handle_) {
        return false;
    }
    SDL_Texture* handle = SDL_CreateTextureFromSurface(sdl_, surface);
    if (!handle) {
        log::error("cannot make a texture of {}: {}", texture->path(), SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    texture->handle_ = handle;
    PictureArrivals::shared().arrived(*texture);
    // Decoded for another output than planned (the window changed meanwhile): the size in points
    // stays, the pixels are what they are.
    if (surface->w != texture->width_ || surface->h != texture->height_) {
        // Planned 400 wide at density 2 is 200 points; if 300 arrive, the density becomes 1.5 and
        // it is still 200 points. The width is changed last because both ratios need the old one.
        texture->density_ *= static_cast<float>(surface->w) / static_cast<float>(texture->width_);
        texture->fileScale_ *= static_cast<float>(surface->w) / static_cast<float>(texture->width_);
        texture->width_ = surface->w;
        texture->height_ = surface->h;
    }
    adopt(texture);
    return true;
}

// Makes a texture whose pixels are undefined until the caller writes them. It belongs to the
// caller until adoptPixels() takes it.
SDL_Texture* Renderer::createPixels(int pixelWidth, int pixelHeight) {
    SDL_Texture* handle =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixelWidth, pixelHeight);
    if (!handle) {
        log::error("cannot make a {}x{} texture: {}", pixelWidth, pixelHeight, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return handle;
}

void Renderer::adoptPixels(const TexturePtr& texture, SDL_Texture* pixels) {
    // When this refuses, the pixels stay the caller's to destroy.
    if (!texture || !pixels || texture->handle_) {
        return;
    }
    texture->handle_ = pixels;
    PictureArrivals::shared().arrived(*texture);
    adopt(texture);
}

// One white pixel, made on first use, which a tint turns into a colour. If SDL can't make it, the
// texture stays with a null handle, so the reference is still good and drawing with it does
// nothing.
const Texture& Renderer::white() {
    if (!white_) {
        SDL_Texture* handle =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (handle) {
            const std::uint32_t pixel = 0xffffffff;
            SDL_UpdateTexture(handle, nullptr, &pixel, 4);
        }
        white_ = adopt(std::make_shared<Texture>(handle, 1, 1, 1, "(white)"));
    }
    return *white_;
}

std::vector<std::uint8_t> Renderer::readPixels(int& width, int& height) {
    // Waiting calls are drawn first, or they would be absent from the picture.
    flush();
    if (targets_.empty()) {
        width = outW_;
        height = outH_;
    } else if (const auto& t = targets_.back().texture) {
        width = t->pixelWidth();
        height = t->pixelHeight();
    } else {
        // A target that could not be set has nothing to read; a size of zero with no pixels makes
        // writePng() refuse it.
        width = height = 0;
        return {};
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    // Rows come top first with no padding, four bytes a pixel in the order red, green, blue,
    // alpha, which is the form writePng() takes.
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        log::error("cannot read pixels: {}", SDL_GetError());
        width = height = 0;
        return {};
    }
    return pixels;
}

}  // namespace engine
