/*
 * Owns a cairo image surface and gives direct access to its pixel rows for hashing, comparing and
 * copying. Cairo may hold back drawing, so pixels are read after a flush, and cairo is told when
 * they were changed behind its back.
 */
#include "bake/Picture.h"

#include "bake/ContentHash.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace bake {

Picture::Picture(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface, not a null pointer. It is destroyed here
    // because the destructor does not run when a constructor throws.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + "x" +
                                 std::to_string(height) + " pixels");
    }
}

Picture::Picture(Picture&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), width_(other.width_), height_(other.height_) {}

// Swapping hands the old surface to the other picture, whose destructor releases it.
Picture& Picture::operator=(Picture&& other) noexcept {
    std::swap(surface_, other.surface_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    return *this;
}

Picture::~Picture() {
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
    }
}

const std::uint32_t* Picture::row(int y) const {
    cairo_surface_flush(surface_);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                  static_cast<std::ptrdiff_t>(y) *
                                                      cairo_image_surface_get_stride(surface_));
}

// Does not flush, unlike the const overload: whoever writes through it must flush first and mark
// the surface dirty afterwards, as place does.
std::uint32_t* Picture::row(int y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                            static_cast<std::ptrdiff_t>(y) *
                                                cairo_image_surface_get_stride(surface_));
}

std::uint64_t Picture::pixelHash() const {
    ContentHash hash;
    // The size goes in first so that a 2x3 and a 3x2 picture with the same bytes hash differently.
    hash.field(width_).field(height_);
    for (int y = 0; y < height_; ++y) {
        hash.add(row(y), static_cast<std::size_t>(width_) * 4);
    }
    return hash.value();
}

bool Picture::samePixels(const Picture& other) const {
    if (width_ != other.width_ || height_ != other.height_) {
        return false;
    }
    for (int y = 0; y < height_; ++y) {
        if (std::memcmp(row(y), other.row(y), static_cast<std::size_t>(width_) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// Alpha is the top byte of each ARGB32 pixel.
bool Picture::opaque() const {
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < width_; ++x) {
            if ((pixels[x] >> 24) != 0xff) {
                return false;
            }
        }
    }
    return true;
}

// Pixels replace what was there, without blending, and whatever falls outside this picture is
// skipped.
void Picture::place(const Picture& source, int x, int y, int extrude) {
    cairo_surface_flush(surface_);
    const int w = source.width();
    const int h = source.height();
    for (int sy = -extrude; sy < h + extrude; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height_) {
            continue;
        }
        const std::uint32_t* from = source.row(std::clamp(sy, 0, h - 1));
        std::uint32_t* to = row(ty);
        for (int sx = -extrude; sx < w + extrude; ++sx) {
            const int tx = x + sx;
            if (tx >= 0 && tx < width_) {
                // Clamping repeats the edge: with a width of 3 and an extrude of 2, sx runs from
                // -2 to 4 and reads columns 0, 0, 0, 1, 2, 2, 2.
                to[tx] = from[std::clamp(sx, 0, w - 1)];
            }
        }
    }
    cairo_surface_mark_dirty(surface_);
}

}  // namespace bake
