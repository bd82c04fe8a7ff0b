#pragma once
// A drawn picture: premultiplied 32-bit pixels in a cairo image surface, owned. Frames of a sheet are
// compared by their pixels and copied into the sheet with their edges stretched into the padding, so
// that a scaled frame never samples its neighbour.

#include <cairo.h>

#include <cstdint>

namespace bake {

class Picture {
  public:
    Picture(int width, int height);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_; }
    const std::uint32_t* row(int y) const;
    std::uint32_t* row(int y);

    /// Hash of the size and the pixels.
    std::uint64_t pixelHash() const;
    bool samePixels(const Picture& other) const;
    /// True when every pixel is fully opaque.
    bool opaque() const;

    /// Copies `source` with its top-left corner at (x, y), and repeats its outermost pixels `extrude`
    /// more times on every side.
    void place(const Picture& source, int x, int y, int extrude);

  private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace bake
