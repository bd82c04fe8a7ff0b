#pragma once
// Pictures into file bytes. Both encoders write nothing but the pixels (no time, no comment), so the
// same picture always gives the same bytes.

#include "bake/Picture.h"

#include <string>

namespace bake {

/// PNG with alpha.
std::string encodePng(const Picture& picture);

/// JPEG at a quality from 1 to 100, with a restart marker after each row of blocks. Transparent
/// parts come out black, as over a black ground.
std::string encodeJpeg(const Picture& picture, int quality);
/// What a content hash of a JPEG holds for the encoder's own settings.
inline constexpr const char* kJpegRecipe = "jpg, restart every row";

}  // namespace bake
