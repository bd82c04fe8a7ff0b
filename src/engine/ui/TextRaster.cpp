/*
 * Does the pixel arithmetic behind drawn text on 32-bit ARGB SDL surfaces. A caller makes an empty
 * canvas, composes pictures onto it and may fade or soften one in place. Composing converts a
 * source of another format, while fading and blurring leave such a surface untouched. No state is
 * kept between calls.
 */
#include "engine/ui/TextRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::textraster {

void SurfaceFree::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

// Sizes below 1 become 1, so an empty text still gets a surface; the result is null when SDL
// cannot create one.
SurfacePtr canvas(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        SDL_FillRect(s, nullptr, 0);
    }
    return SurfacePtr(s);
}

namespace {

// The pitch is in bytes and may exceed width * 4, so the step is taken before the cast.
std::uint32_t* row(SDL_Surface& s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + y * s.pitch);
}

}  // namespace

void over(SDL_Surface& dst, SDL_Surface& srcIn, int x, int y) {
    // Outlives the if because src points into it. dst is not converted and must already be
    // ARGB8888.
    SurfacePtr converted;
    SDL_Surface* src = &srcIn;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) {
            return;
        }
        src = converted.get();
    }
    SDL_LockSurface(src);
    SDL_LockSurface(&dst);
    // Clips the source to the canvas: at x = -3 the loop starts at px = 0 and reads source column
    // 3.
    int x0 = std::max(0, x);
    int y0 = std::max(0, y);
    int x1 = std::min(dst.w, x + src->w);
    int y1 = std::min(dst.h, y + src->h);
    for (int py = y0; py < y1; ++py) {
        const std::uint32_t* s = row(*src, py - y);
        std::uint32_t* d = row(dst, py);
        for (int px = x0; px < x1; ++px) {
            std::uint32_t sp = s[px - x];
            std::uint32_t sa = sp >> 24;
            if (sa == 0) {
                continue;
            }
            std::uint32_t dp = d[px];
            std::uint32_t da = dp >> 24;
            if (sa == 255 || da == 0) {
                d[px] = sp;
                continue;
            }
            // Straight alpha "over": out = (s*sa + d*da*(1-sa)) / outA.
            std::uint32_t keep = da * (255 - sa) / 255;
            // From 1 to 255, since sa is not 0 here. White at sa = 128 over opaque black gives
            // keep = 127, outA = 255 and a channel of 128.
            std::uint32_t outA = sa + keep;
            auto channel = [&](int shift) {
                std::uint32_t sc = (sp >> shift) & 0xFF;
                std::uint32_t dc = (dp >> shift) & 0xFF;
                return ((sc * sa + dc * keep) / outA) << shift;
            };
            d[px] = (outA << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    SDL_UnlockSurface(&dst);
    SDL_UnlockSurface(src);
}

void fade(SDL_Surface& s, unsigned alpha) {
    if (alpha >= 255 || s.format->format != SDL_PIXELFORMAT_ARGB8888) {
        return;
    }
    SDL_LockSurface(&s);
    for (int y = 0; y < s.h; ++y) {
        std::uint32_t* r = row(s, y);
        for (int x = 0; x < s.w; ++x) {
            // With straight alpha the colour bits stay as they are; 128 faded by 128 gives 64.
            std::uint32_t a = (r[x] >> 24) * alpha / 255;
            r[x] = (a << 24) | (r[x] & 0xFFFFFF);
        }
    }
    SDL_UnlockSurface(&s);
}

namespace {

/// One running-average pass over a line of alpha values.
void boxPass(std::vector<int>& line, int radius, std::vector<int>& scratch) {
    // Reads come from scratch because line is overwritten. Places past the ends count as 0 while
    // the divisor stays, so {0, 0, 255, 0, 0} at radius 1 becomes {0, 85, 85, 85, 0}.
    int n = static_cast<int>(line.size());
    scratch.assign(line.begin(), line.end());
    int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        sum += (i >= 0 && i < n) ? scratch[i] : 0;
    }
    for (int i = 0; i < n; ++i) {
        line[i] = sum / window;
        int out = i - radius;
        int in = i + radius + 1;
        sum -= (out >= 0) ? scratch[out] : 0;
        sum += (in < n) ? scratch[in] : 0;
    }
}

}  // namespace

void blur(SDL_Surface& s, int radius) {
    if (radius <= 0 || s.format->format != SDL_PIXELFORMAT_ARGB8888) {
        return;
    }
    SDL_LockSurface(&s);
    std::vector<int> alpha(static_cast<std::size_t>(s.w) * s.h);
    // Written to every pixel at the end, because transparent ones gain alpha and would otherwise
    // show their old colour bits.
    std::uint32_t colour = 0;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            std::uint32_t p = row(s, y)[x];
            alpha[y * s.w + x] = static_cast<int>(p >> 24);
            if (p >> 24) {
                colour = p & 0xFFFFFF;  // a shadow is one colour
            }
        }
    }
    // Three box passes come close to a Gaussian of the same reach.
    int pass = std::max(1, radius / 2);
    std::vector<int> line;
    std::vector<int> scratch;
    // Radius 8 gives pass = 4, so alpha can travel 12 pixels each way; the shape needs that margin
    // or its spread is cut at the surface's edge.
    for (int repeat = 0; repeat < 3; ++repeat) {
        line.resize(s.w);
        for (int y = 0; y < s.h; ++y) {
            std::copy_n(alpha.begin() + y * s.w, s.w, line.begin());
            boxPass(line, pass, scratch);
            std::copy_n(line.begin(), s.w, alpha.begin() + y * s.w);
        }
        line.resize(s.h);
        for (int x = 0; x < s.w; ++x) {
            for (int y = 0; y < s.h; ++y) {
                line[y] = alpha[y * s.w + x];
            }
            boxPass(line, pass, scratch);
            for (int y = 0; y < s.h; ++y) {
                alpha[y * s.w + x] = line[y];
            }
        }
    }
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            row(s, y)[x] =
                (static_cast<std::uint32_t>(std::clamp(alpha[y * s.w + x], 0, 255)) << 24) | colour;
        }
    }
    SDL_UnlockSurface(&s);
}

}  // namespace engine::textraster
