#pragma once
// Where SDL's large blocks come from: the pixels of decoded pictures and of textures drawn in
// software. A block of many megabytes gets a mapping of its own, aligned for the system's large
// pages and marked for them, so that the first touch of its pixels takes a few faults where it
// would take thousands of small pages, and its memory goes back to the system once it is freed.
// Smaller blocks stay with the C library.

#include <cstddef>

namespace engine {

/// Hands SDL's allocations to the above. Call it before SDL starts, on the thread that draws;
/// calling it again does nothing.
/// Blocks SDL had before it are freed as they were made.
void usePictureMemory();

/// Maps a block for an allocation of about `bytes` that is coming soon on another thread (the
/// texture a decoded picture goes into, on the software renderer) and brings its pages in on this
/// one, so that the thread that draws does not wait for them. The drawing thread's next allocation
/// of that size takes it; a few are kept at most. Blocks under the large size are left alone. Any thread.
void preparePictureMemory(std::size_t bytes);

}  // namespace engine
