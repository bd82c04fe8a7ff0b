#pragma once
// Shrinks a decoded picture by any factor, so that art baked finer than the window is held at the
// pixels the window shows: less memory, and on the software renderer a picture drawn pixel for pixel.
//
// Each pixel held is the mean of the file's pixels under it, weighted by how much of each it
// covers and by their opacity, so that transparent neighbours do not darken edges. The mapping is
// exactly `scale` (not the rounded size over the file's), so a rectangle of the file, a sheet's
// frame, lies at its coordinates times `scale` in the result; the last row and column cover what
// is left of the file.

struct SDL_Surface;

namespace engine {

/// Pixels along a side of `side` file pixels held at `scale` (at least one).
int heldSide(int side, float scale);

/// A new ARGB8888 surface of heldSide() pixels each way; nullptr when it cannot be made. Reads
/// ARGB8888 or ABGR8888. `scale` is above 0 and at most 1.
SDL_Surface* resampled(const SDL_Surface* from, float scale);
/// The same onto a given size, for a picture already decoded at part of the scale: pixels past
/// the picture's edge repeat its last row or column.
SDL_Surface* resampled(const SDL_Surface* from, float scale, int width, int height);

}  // namespace engine
