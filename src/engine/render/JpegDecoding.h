#pragma once
// Decodes a JPEG file straight at a fraction of its size: the format can leave out the detail
// of each block as it decodes, many times faster than decoding all of it and shrinking after.
// The large backgrounds and sheets of the game are JPEG, and a window smaller than their art
// needs far fewer of their pixels.

#include "engine/base/Geometry.h"

#include <filesystem>

struct SDL_Surface;

namespace engine {

/// An ARGB8888 surface of the file at `scale` (above 0, at most 1) of its pixels, heldSide() of
/// them each way, or nullptr when the file is not a readable JPEG. `filePixels` gets the file's
/// own size. With more than one thread, a large picture with restart markers at whole rows of
/// blocks is decoded in as many bands at once; the pixels are the same. Safe on any thread.
SDL_Surface* decodeJpeg(const std::filesystem::path& file, float scale, Size& filePixels,
                        unsigned threads = 1);

}  // namespace engine
