#pragma once
// Where SDL's large blocks come from: the pixels of decoded pictures and of textures drawn in
// software. A block of many megabytes gets a mapping of its own, aligned for the system's large
// pages and marked for them, so that the first touch of its pixels takes a few faults where it
// would take thousands of small pages, and its memory goes back to the system once it is freed.
// Smaller blocks stay with the C library.

namespace engine {

/// Hands SDL's allocations to the above. Call it before SDL starts; calling it again does nothing.
/// Blocks SDL had before it are freed as they were made.
void usePictureMemory();

}  // namespace engine
