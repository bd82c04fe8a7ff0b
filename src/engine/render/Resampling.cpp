/*
 * Shrinks 32-bit pictures by area averaging, one axis at a time. Spans works out, for each side,
 * which file pixels lie under a held pixel and by how much. resampled() then has shrinkRow()
 * narrow each file row it needs, adds those rows up by their vertical shares, and divides by the
 * opacity and the covered area to get plain colours back. Between the two steps colours stay
 * multiplied by alpha, in floats ordered alpha, red, green, blue.
 */
#include "engine/render/Resampling.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

/// How the pixels held along one side draw on the file's: for each, the first file pixel it
/// covers and the share of each file pixel from there on.
struct Spans {
    std::vector<int> first;
    std::vector<int> start;  ///< into weights; one more entry than pixels held
    std::vector<float> weights;

    // Held pixel i covers the file from i * step to (i + 1) * step, cut at the file's edge. At
    // scale 0.4 the step is about 2.5, so pixel 0 weighs file pixels 0, 1 and 2 by 1, 1 and 0.5,
    // and pixel 1 takes the other half of file pixel 2, then 3 and 4.
    Spans(int fileSide, int held, float scale) {
        const double step = 1.0 / scale;
        first.reserve(static_cast<std::size_t>(held));
        start.reserve(static_cast<std::size_t>(held) + 1);
        for (int i = 0; i < held; ++i) {
            const double from = i * step;
            const double to = std::min<double>((i + 1) * step, fileSide);
            start.push_back(static_cast<int>(weights.size()));
            if (from >= fileSide) {
                first.push_back(fileSide - 1);  // past the file's edge: its last pixel again
                weights.push_back(1);
                continue;
            }
            int p = static_cast<int>(from);
            first.push_back(p);
            for (; p < fileSide && p < to; ++p) {
                weights.push_back(
                    static_cast<float>(std::min<double>(p + 1, to) - std::max<double>(p, from)));
            }
        }
        // The closing entry lets count() subtract neighbours for the last held pixel too.
        start.push_back(static_cast<int>(weights.size()));
    }

    int count(int i) const { return start[i + 1] - start[i]; }
};

/// Colour channels premultiplied by opacity, and the opacity, of a row shrunk across; alpha is
/// the top byte of a pixel, `swapped` when red is the low byte.
void shrinkRow(const std::uint32_t* row, const Spans& across, bool swapped, float* out) {
    const int held = static_cast<int>(across.first.size());
    for (int x = 0; x < held; ++x) {
        const std::uint32_t* p = row + across.first[x];
        const float* w = across.weights.data() + across.start[x];
        const int n = across.count(x);
        float a = 0, hi = 0, mid = 0, lo = 0;
        for (int k = 0; k < n; ++k) {
            const std::uint32_t px = p[k];
            // Alpha stays on its 0 to 255 scale here; the colour sums carry the same factor, so it
            // cancels when channel() divides by the alpha sum.
            const float wa = w[k] * static_cast<float>(px >> 24);
            a += wa;
            hi += wa * static_cast<float>((px >> 16) & 0xff);
            mid += wa * static_cast<float>((px >> 8) & 0xff);
            lo += wa * static_cast<float>(px & 0xff);
        }
        float* o = out + static_cast<std::ptrdiff_t>(x) * 4;
        o[0] = a;
        o[1] = swapped ? lo : hi;  // red
        o[2] = mid;
        o[3] = swapped ? hi : lo;  // blue
    }
}

// Undoes the multiplication by opacity and rounds to nearest. `alpha` must be above zero.
std::uint32_t channel(float premultiplied, float alpha) {
    return static_cast<std::uint32_t>(std::clamp(premultiplied / alpha + 0.5f, 0.0f, 255.0f));
}

}  // namespace

// The small subtraction absorbs float error: 10 pixels at 0.3f give 3.0000001, which would
// otherwise round up to 4 instead of 3.
int heldSide(int side, float scale) {
    return std::max(1, static_cast<int>(std::ceil(static_cast<double>(side) * scale - 1e-3)));
}

SDL_Surface* resampled(const SDL_Surface* from, float scale) {
    return resampled(from, scale, heldSide(from->w, scale), heldSide(from->h, scale));
}

SDL_Surface* resampled(const SDL_Surface* from, float scale, int w, int h) {
    const Uint32 format = from->format->format;
    // Written as a negation so that a NaN scale is refused as well. Both accepted formats keep
    // alpha in the top byte, which shrinkRow() relies on.
    if (!(scale > 0 && scale <= 1) || w < 1 || h < 1 ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) {
        return nullptr;
    }
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!to) {
        return nullptr;
    }
    const bool swapped = format == SDL_PIXELFORMAT_ABGR8888;
    const Spans across(from->w, w, scale);
    const Spans down(from->h, h, scale);
    const auto width = static_cast<std::size_t>(w) * 4;
    std::vector<float> shrunk(width);
    // The file row that two rows held share, shrunk once.
    std::vector<float> shared(width);
    // Starts at a row that cannot exist, so the first lookup misses. At scale 0.4 held row 0 ends
    // on file row 2 and held row 1 begins with it; the swap below brings that row back instead of
    // shrinking it again.
    int sharedRow = -1;
    std::vector<float> sum(width);
    const auto* pixels = static_cast<const std::uint8_t*>(from->pixels);
    for (int y = 0; y < h; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        float area = 0;
        const float* wy = down.weights.data() + down.start[y];
        const int rows = down.count(y);
        for (int k = 0; k < rows; ++k) {
            const int fileRow = std::min(down.first[y] + k, from->h - 1);
            if (fileRow == sharedRow) {
                std::swap(shrunk, shared);
            } else {
                const auto* row = pixels + static_cast<std::ptrdiff_t>(fileRow) * from->pitch;
                shrinkRow(reinterpret_cast<const std::uint32_t*>(row), across, swapped, shrunk.data());
            }
            for (std::size_t i = 0; i < width; ++i) {
                sum[i] += wy[k] * shrunk[i];
            }
            area += wy[k];
            // Only the last row of a span can be needed by the next held row, so only that one is
            // put aside, after it has been added to the sum.
            if (k == rows - 1) {
                std::swap(shrunk, shared);
                sharedRow = fileRow;
            }
        }
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * to->pitch);
        for (int x = 0; x < w; ++x) {
            float cover = 0;
            const float* wx = across.weights.data() + across.start[x];
            for (int k = 0; k < across.count(x); ++k) {
                cover += wx[k];
            }
            const float* s = sum.data() + static_cast<std::ptrdiff_t>(x) * 4;
            // Divides by the area really covered, not by step squared, so the last row and column
            // do not fade where the file ends partway through them.
            const float alpha = s[0] / (area * cover);
            const auto a = static_cast<std::uint32_t>(std::clamp(alpha + 0.5f, 0.0f, 255.0f));
            // A fully transparent result skips the division by a zero alpha sum. Otherwise, one
            // opaque red and one clear pixel in equal shares give alpha 128 with red still 255,
            // not a darkened 128.
            out[x] = a == 0 || s[0] <= 0 ? 0
                                         : a << 24 | channel(s[1], s[0]) << 16 | channel(s[2], s[0]) << 8 |
                                               channel(s[3], s[0]);
        }
    }
    return to;
}

}  // namespace engine
