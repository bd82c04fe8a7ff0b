/*
 * Works out which output pixels each drawing call can touch and which it settles, then draws the
 * queued calls without the hidden ones. The place functions fill in bounds, cover and splittable,
 * and have to run before a call is added, because the queue keeps a copy and run() trusts those
 * fields. run() goes backwards to find what stays visible, then forwards to draw in queue order,
 * so that blending still finds the layers below. Bounds round outwards and covers inwards, so
 * rounding costs some extra drawing rather than a visible pixel.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

/// Covers smaller than this many pixels are not worth comparing every call against.
constexpr long kCoverAtLeast = 64 * 64;
/// The most covers kept at once: the largest.
constexpr std::size_t kMostCovers = 16;
/// The most parts a call's visible region is followed in; past that it is drawn as it is.
constexpr std::size_t kMostParts = 12;
/// A call is drawn in parts only when that leaves out at least this many pixels.
constexpr long kWorthSplitting = 128 * 128;
/// Beyond this, far off the output, coordinates are all the same.
constexpr float kFar = 1e6f;

long area(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

// The clamp comes before the cast because converting a float beyond int's range is undefined. A
// limit of a million also leaves room for the sums and differences of edges taken later.
int whole(float v) {
    return static_cast<int>(std::clamp(v, -kFar, kFar));
}

/// Every pixel that a shape within these edges may touch, with a pixel to spare for rounding.
SDL_Rect outward(float x0, float y0, float x1, float y1) {
    // Edges 10.2 and 20.5 give 9 and 22, a width of 13.
    const int a = whole(std::floor(x0)) - 1;
    const int b = whole(std::floor(y0)) - 1;
    const int c = whole(std::ceil(x1)) + 1;
    const int d = whole(std::ceil(y1)) + 1;
    return {a, b, std::max(0, c - a), std::max(0, d - b)};
}

/// The pixels that lie within these edges however they are rounded, with a pixel to spare.
SDL_Rect inward(float x0, float y0, float x1, float y1) {
    // Edges 10.2 and 20.5 give 12 and 19, a width of 7; edges 0 and 2 both give 1, so nothing is
    // left.
    const int a = whole(std::ceil(x0)) + 1;
    const int b = whole(std::ceil(y0)) + 1;
    const int c = whole(std::floor(x1)) - 1;
    const int d = whole(std::floor(y1)) - 1;
    if (c <= a || d <= b) {
        return {};
    }
    return {a, b, c - a, d - b};
}

SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{};
}

/// `r` less `hole`, as up to four rectangles appended to `out`.
void subtract(const SDL_Rect& r, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
    // The strips above and below take the full width, those at the sides only the overlap's
    // height, so no two pieces share a pixel and nothing is blended twice. A 10 by 10 region less
    // a 4 by 4 hole at (3, 3) gives 30 + 30 + 12 + 12 = 84 pixels. A hole over all of `r` appends
    // nothing.
    SDL_Rect in{};
    if (!SDL_IntersectRect(&r, &hole, &in)) {
        out.push_back(r);
        return;
    }
    if (in.y > r.y) {
        out.push_back({r.x, r.y, r.w, in.y - r.y});
    }
    if (in.y + in.h < r.y + r.h) {
        out.push_back({r.x, in.y + in.h, r.w, r.y + r.h - (in.y + in.h)});
    }
    if (in.x > r.x) {
        out.push_back({r.x, in.y, in.x - r.x, in.h});
    }
    if (in.x + in.w < r.x + r.w) {
        out.push_back({in.x + in.w, in.y, r.x + r.w - (in.x + in.w), in.h});
    }
}

// A negative `by` shrinks the rectangle, perhaps to a size below zero, which overlap() and
// isEmpty() both treat as empty.
Rect grown(const Rect& r, float by) {
    return {r.minX() - by, r.minY() - by, r.size.width + 2 * by, r.size.height + 2 * by};
}

Rect overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX());
    const float y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX());
    const float y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool isEmpty(const Rect& r) {
    return r.size.width <= 0 || r.size.height <= 0;
}

// Pixels off the output or outside the clip count neither as changed nor as covered, since bounds
// and covers are both cut to this.
SDL_Rect limitOf(const DrawCall& call, int outputWidth, int outputHeight) {
    const SDL_Rect output{0, 0, outputWidth, outputHeight};
    return call.clipped ? meet(call.clip, output) : output;
}

}  // namespace

void DrawQueue::place(DrawCall& call, const PictureCoverage& coverage, int outputWidth,
                      int outputHeight) const {
    const SDL_Rect limit = limitOf(call, outputWidth, outputHeight);
    const SDL_FRect& to = call.to;
    // Cleared first, because a turned or translucent copy leaves without setting a cover.
    call.cover = {};
    if (call.angle != 0) {
        // Turned about its centre: its bounds are those of the turned rectangle.
        const double rad = call.angle * std::numbers::pi / 180;
        const float c = static_cast<float>(std::fabs(std::cos(rad)));
        const float s = static_cast<float>(std::fabs(std::sin(rad)));
        const float cx = to.x + to.w / 2;
        const float cy = to.y + to.h / 2;
        // Half the sides of the upright box round the turned picture. At 90 degrees c is 0 and s
        // is 1, so a 100 by 20 picture gets ex = 10 and ey = 50.
        const float ex = to.w / 2 * c + to.h / 2 * s;
        const float ey = to.w / 2 * s + to.h / 2 * c;
        call.bounds = meet(outward(cx - ex, cy - ey, cx + ex, cy + ey), limit);
        call.splittable = !software_;
        return;
    }
    // Texture pixels to output pixels, mirrored as the copy is.
    const float kx = call.from.w > 0 ? to.w / static_cast<float>(call.from.w) : 0;
    const float ky = call.from.h > 0 ? to.h / static_cast<float>(call.from.h) : 0;
    const bool acrossFlipped = (call.flip & SDL_FLIP_HORIZONTAL) != 0;
    const bool upFlipped = (call.flip & SDL_FLIP_VERTICAL) != 0;
    // Maps a rectangle of texture pixels to the output; mirroring swaps the near and far edges, so
    // x0 stays the smaller. With 100 source pixels shown 200 wide from x = 50, texels 10 to 30
    // land on 70 to 110, or on 190 to 230 when flipped, before rounding.
    auto shown = [&](const Rect& r, bool toBounds) {
        const float a = (r.minX() - static_cast<float>(call.from.x)) * kx;
        const float b = (r.maxX() - static_cast<float>(call.from.x)) * kx;
        const float c = (r.minY() - static_cast<float>(call.from.y)) * ky;
        const float d = (r.maxY() - static_cast<float>(call.from.y)) * ky;
        const float x0 = acrossFlipped ? to.x + to.w - b : to.x + a;
        const float x1 = acrossFlipped ? to.x + to.w - a : to.x + b;
        const float y0 = upFlipped ? to.y + to.h - d : to.y + c;
        const float y1 = upFlipped ? to.y + to.h - c : to.y + d;
        return toBounds ? outward(x0, y0, x1, y1) : inward(x0, y0, x1, y1);
    };
    const Rect source{static_cast<float>(call.from.x), static_cast<float>(call.from.y),
                      static_cast<float>(call.from.w), static_cast<float>(call.from.h)};
    const SDL_Rect quad = outward(to.x, to.y, to.x + to.w, to.y + to.h);
    if (call.blend == SDL_BLENDMODE_BLEND || call.blend == SDL_BLENDMODE_ADD) {
        // Fully transparent pixels change nothing; filtering reaches a pixel or two past them.
        const Rect ink = isEmpty(coverage.ink) ? Rect{} : overlap(grown(coverage.ink, 2), source);
        call.bounds = isEmpty(ink) ? SDL_Rect{} : meet(meet(shown(ink, true), quad), limit);
    } else {
        // Other blend modes may change a pixel even where the picture is transparent, so the ink
        // cannot narrow the bounds.
        call.bounds = meet(quad, limit);
    }
    // An unblended copy replaces what is below even with transparent pixels, so its whole inside
    // is cover. A blended one needs full alpha, and then covers only where the picture is opaque.
    if (call.blend == SDL_BLENDMODE_NONE) {
        call.cover = meet(inward(to.x, to.y, to.x + to.w, to.y + to.h), call.bounds);
    } else if (call.blend == SDL_BLENDMODE_BLEND && call.color.a == 255) {
        // Filtering mixes in the texel next to each edge.
        const Rect opaque = overlap(grown(coverage.opaque, -1), grown(source, -1));
        if (!isEmpty(opaque)) {
            call.cover = meet(shown(opaque, false), call.bounds);
        }
    }
    // The software renderer scales a clipped copy from a clipped source, which samples otherwise.
    call.splittable = !software_ || (call.flip == SDL_FLIP_NONE && static_cast<int>(to.w) == call.from.w &&
                                     static_cast<int>(to.h) == call.from.h);
}

void DrawQueue::placeFill(DrawCall& call, int outputWidth, int outputHeight) const {
    const SDL_Rect limit = limitOf(call, outputWidth, outputHeight);
    const SDL_FRect& r = call.to;
    call.bounds = meet(outward(r.x, r.y, r.x + r.w, r.y + r.h), limit);
    // Only an unblended fill gives a cover here, whatever its alpha.
    call.cover =
        call.blend == SDL_BLENDMODE_NONE ? meet(inward(r.x, r.y, r.x + r.w, r.y + r.h), limit) : SDL_Rect{};
    call.splittable = true;
}

void DrawQueue::placeTriangles(DrawCall& call, std::span<const SDL_Vertex> vertices, int outputWidth,
                               int outputHeight) const {
    if (vertices.empty()) {
        call.bounds = {};
        return;
    }
    float x0 = vertices[0].position.x, x1 = x0;
    float y0 = vertices[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    call.bounds = meet(outward(x0, y0, x1, y1), limitOf(call, outputWidth, outputHeight));
    // Triangles need not fill the box round their points, so they hide nothing.
    call.cover = {};
    call.splittable = !software_;
}

void DrawQueue::addTriangles(DrawCall call, std::span<const SDL_Vertex> vertices,
                             std::span<const int> indices) {
    call.kind = DrawCall::Kind::Triangles;
    // The starts are taken before the lists grow, and kept as positions because growing may move
    // the storage. After a call with 4 vertices and 6 indices, the next starts at 4 and 6; its own
    // index 0 still means its first vertex, since issue() passes a pointer moved on by
    // firstVertex.
    call.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    call.vertexCount = static_cast<std::uint32_t>(vertices.size());
    call.firstIndex = static_cast<std::uint32_t>(indices_.size());
    call.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    calls_.push_back(call);
}

// Calls hold plain texture pointers, so a texture found here has to outlive the next run() or
// drop().
bool DrawQueue::uses(const SDL_Texture* texture) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DrawCall& c) { return c.texture == texture; });
}

// The three lists are emptied together, as triangle calls refer to positions in the other two.
void DrawQueue::drop() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
}

// Skips the renderer call when the clip is already as asked. While clipKnown_ is false nothing is
// assumed, so the first call gets through; a null `clip` turns clipping off.
void DrawQueue::setClip(const SDL_Rect* clip) {
    const bool on = clip != nullptr;
    if (clipKnown_ && on == clipOn_ &&
        (!on || (clip->x == clipNow_.x && clip->y == clipNow_.y && clip->w == clipNow_.w &&
                 clip->h == clipNow_.h))) {
        return;
    }
    clipKnown_ = true;
    clipOn_ = on;
    if (on) {
        clipNow_ = *clip;
    }
    SDL_RenderSetClipRect(sdl_, clip);
}

// The blend mode is passed apart from the call so that run() can copy an opaque middle unblended.
// Colour, alpha and blending are set on the texture each time, because calls sharing it may differ
// in them.
void DrawQueue::issue(const DrawCall& call, SDL_BlendMode blend) {
    switch (call.kind) {
        case DrawCall::Kind::Copy:
            SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
            SDL_SetTextureAlphaMod(call.texture, call.color.a);
            SDL_SetTextureBlendMode(call.texture, blend);
            if (call.angle == 0 && call.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(sdl_, call.texture, &call.from, &call.to);
            } else {
                // The null centre turns the picture about the middle of call.to, the point place()
                // used for its bounds.
                SDL_RenderCopyExF(sdl_, call.texture, &call.from, &call.to, call.angle, nullptr, call.flip);
            }
            break;
        case DrawCall::Kind::Fill:
            SDL_SetRenderDrawBlendMode(sdl_, blend);
            SDL_SetRenderDrawColor(sdl_, call.color.r, call.color.g, call.color.b, call.color.a);
            SDL_RenderFillRectF(sdl_, &call.to);
            break;
        case DrawCall::Kind::Triangles:
            SDL_SetRenderDrawBlendMode(sdl_, blend);
            // Without indices SDL takes the vertices in order, three to a triangle. Colours come
            // from the vertices, not from call.color.
            SDL_RenderGeometry(sdl_, nullptr, vertices_.data() + call.firstVertex,
                               static_cast<int>(call.vertexCount),
                               call.indexCount ? indices_.data() + call.firstIndex : nullptr,
                               static_cast<int>(call.indexCount));
            break;
    }
}

void DrawQueue::addCover(const SDL_Rect& cover) {
    if (area(cover) < kCoverAtLeast) {
        return;
    }
    for (const SDL_Rect& c : covers_) {
        if (area(meet(c, cover)) == area(cover)) {
            return;  // within one already kept
        }
    }
    // Largest first, so that a region is cut by those that hide the most of it before it splinters.
    auto at = std::find_if(covers_.begin(), covers_.end(),
                           [&](const SDL_Rect& c) { return area(c) < area(cover); });
    // When no kept cover is smaller, `at` is the end and the new one goes last. The list thus
    // stays sorted, and the cover dropped below is the smallest, perhaps the new one itself.
    covers_.insert(at, cover);
    if (covers_.size() > kMostCovers) {
        covers_.pop_back();
    }
}

void DrawQueue::run() {
    const std::size_t n = calls_.size();
    // This also puts the other counts back to 0.
    counts_ = {static_cast<int>(n)};
    if (shown_.size() < n) {
        // Only ever grows, so the inner lists keep their storage between runs; entries past `n`
        // are stale and not read.
        shown_.resize(n);
    }
    // From the last call back: what each leaves to be seen of its bounds under the covers after it.
    covers_.clear();
    std::vector<SDL_Rect> parts;
    // The test comes before the decrement, so `i` runs from n - 1 down to 0 and an empty queue
    // skips the loop.
    for (std::size_t i = n; i-- > 0;) {
        const DrawCall& call = calls_[i];
        std::vector<SDL_Rect>& seen = shown_[i];
        seen.clear();
        if (area(call.bounds) > 0) {
            seen.push_back(call.bounds);
        }
        for (const SDL_Rect& cover : covers_) {
            if (seen.empty()) {
                break;
            }
            parts.clear();
            for (const SDL_Rect& r : seen) {
                subtract(r, cover, parts);
            }
            // A cover that would splinter the region too far is passed over and `seen` stays as it
            // was: larger than need be, but still holding every visible pixel. Later covers are
            // still tried.
            if (parts.size() <= kMostParts) {
                seen.swap(parts);
            }
        }
        // Added only after the call's own region has been cut, or the call would hide itself.
        addCover(call.cover);
    }
    // Other code may have changed the renderer's clip since the last run.
    clipKnown_ = false;
    for (std::size_t i = 0; i < n; ++i) {
        const DrawCall& call = calls_[i];
        const std::vector<SDL_Rect>& seen = shown_[i];
        counts_.asked += area(call.bounds);
        if (seen.empty()) {
            ++counts_.leftOut;
            continue;
        }
        long visible = 0;
        for (const SDL_Rect& r : seen) {
            visible += area(r);
        }
        // The pieces do not overlap, so their areas add up exactly. With 20000 of its pixels
        // hidden a call passes the limit of 16384 and is drawn in parts; with 10000 it is drawn
        // whole.
        const bool inParts = call.splittable && area(call.bounds) - visible >= kWorthSplitting;
        const bool middle = call.splittable && call.kind == DrawCall::Kind::Copy &&
                            call.blend == SDL_BLENDMODE_BLEND && area(call.cover) >= kWorthSplitting;
        counts_.drawn += inParts ? visible : area(call.bounds);
        if (!inParts && !middle) {
            setClip(call.clipped ? &call.clip : nullptr);
            issue(call, call.blend);
            continue;
        }
        ++counts_.split;
        // When only the middle is treated apart, the whole bounds serve as the single piece.
        const std::span<const SDL_Rect> pieces =
            inParts ? std::span<const SDL_Rect>(seen) : std::span<const SDL_Rect>(&call.bounds, 1);
        for (const SDL_Rect& piece : pieces) {
            if (!middle) {
                // The piece can stand in for the call's own clip because bounds were already cut
                // to it. The copy keeps its full source and destination, so only the clip changes.
                setClip(&piece);
                issue(call, call.blend);
                continue;
            }
            // Where the picture is opaque, blending gives what a plain copy does.
            const SDL_Rect inner = meet(piece, call.cover);
            if (area(inner) > 0) {
                setClip(&inner);
                issue(call, SDL_BLENDMODE_NONE);
            }
            // Free to reuse here: the pieces being looped over live in shown_ or in the call, not
            // in `parts`.
            parts.clear();
            subtract(piece, call.cover, parts);
            for (const SDL_Rect& rim : parts) {
                setClip(&rim);
                issue(call, call.blend);
            }
        }
    }
    // Comes last, since issue() reads the vertices and indices of the queued triangles.
    drop();
}

}  // namespace engine
