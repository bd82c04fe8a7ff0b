#pragma once
// Pixel work for text: composing rendered glyph runs onto one transparent canvas and softening
// a shadow. Pictures here are 32-bit ARGB surfaces with straight (not premultiplied) alpha, which
// is what the font renderer gives and what the renderer expects of a decoded picture.

#include <memory>

struct SDL_Surface;

namespace engine::textraster {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// A fully transparent canvas.
SurfacePtr canvas(int width, int height);
/// Puts `src` over `dst` with its top-left corner at (x, y), blending by alpha.
void over(SDL_Surface& dst, SDL_Surface& src, int x, int y);
/// Multiplies every pixel's alpha by alpha / 255.
void fade(SDL_Surface& surface, unsigned alpha);
/// Spreads the alpha of every pixel over about `radius` pixels (three box passes each way).
void blur(SDL_Surface& surface, int radius);

}  // namespace engine::textraster
