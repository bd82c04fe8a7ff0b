#pragma once
// What a picture's alpha says about the pixels it is drawn over: a rectangle where every pixel is
// fully opaque, so that whatever lies below it there is hidden, and the smallest rectangle that
// holds every pixel it shows at all. The renderer leaves out drawing that neither can change.

#include "engine/base/Geometry.h"

struct SDL_Surface;

namespace engine {

struct PictureCoverage {
    /// In pixels, origin top left: every pixel inside is fully opaque. Empty when none is.
    Rect opaque;
    /// In pixels: every pixel outside is fully transparent. Empty for a wholly transparent picture.
    Rect ink;

    /// Nothing known: no pixel may be taken as opaque, any as shown.
    static PictureCoverage unknown(int width, int height) {
        return {{}, {0, 0, static_cast<float>(width), static_cast<float>(height)}};
    }
    /// Every pixel opaque.
    static PictureCoverage whole(int width, int height) {
        const Rect all{0, 0, static_cast<float>(width), static_cast<float>(height)};
        return {all, all};
    }
};

/// Measures a 32-bit surface whose alpha is its top byte (ARGB8888 or ABGR8888). The opaque
/// rectangle is the largest found in steps of a few pixels, which is all that drawing needs.
PictureCoverage measureCoverage(const SDL_Surface& surface);

}  // namespace engine
