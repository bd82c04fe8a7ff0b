/*
 * Decodes PNG or JPEG bytes into a 32-bit RGBA surface, from which pixels, a texture or a PNG file
 * can be taken. The size is read from the header first, so an image announcing a zero or too large
 * side is refused before its pixels are decoded.
 */
#include "engine/render/DecodedImage.h"

#include "engine/base/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

namespace engine {

namespace {

struct Dimensions {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Joins bytes with the most significant first: 0x01 0x02 gives 1 * 256 + 2 = 258. The caller must
// have checked that they lie inside the text.
std::uint32_t bigEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

/// The size that a PNG or JPEG header announces, read before anything is decoded.
std::optional<Dimensions> announcedSize(std::string_view b) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    // After the 8-byte signature come the chunk's 4-byte length and 4-byte name, so width is at 16
    // and height at 20, ending at byte 24.
    if (b.size() >= 24 && b.substr(0, 8) == kPng && b.substr(12, 4) == "IHDR") {
        return Dimensions{bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
    }
    if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF &&
        static_cast<unsigned char>(b[1]) == 0xD8) {
        // Starts behind the two-byte start marker and hops from segment to segment until a frame
        // header turns up.
        std::size_t at = 2;
        while (at + 4 <= b.size()) {
            if (static_cast<unsigned char>(b[at]) != 0xFF) {
                return std::nullopt;
            }
            const auto marker = static_cast<unsigned char>(b[at + 1]);
            if (marker == 0xFF) {
                ++at;  // fill byte
                continue;
            }
            const std::uint32_t length = bigEndian(b, at + 2, 2);
            // C4, C8 and CC lie in the same range but do not start a frame, so they carry no size.
            const bool frame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                if (at + 9 > b.size()) {
                    return std::nullopt;
                }
                // Marker, length and one precision byte take five bytes; then height comes before
                // width, two bytes each, which makes nine.
                return Dimensions{bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2)};
            }
            // The length counts its own two bytes but not the marker: 16 moves on by 18, and less
            // than 2 is malformed.
            if (length < 2) {
                return std::nullopt;
            }
            at += 2 + length;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<DecodedImage> DecodedImage::decode(std::string_view bytes) {
    const std::optional<Dimensions> size = announcedSize(bytes);
    if (!size || size->width == 0 || size->height == 0 || size->width > kLargestSide ||
        size->height > kLargestSide) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        return std::nullopt;
    }
    // The 1 hands the stream over to the loader, which closes it even on failure.
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) {
        return std::nullopt;
    }
    // This format has the bytes in the order R, G, B, A on every platform, which pixel() relies
    // on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    // The limit is checked again on the real surface, since the header only announced a size.
    // Freeing a null surface does nothing.
    if (!rgba || rgba->w > kLargestSide || rgba->h > kLargestSide) {
        SDL_FreeSurface(rgba);
        return std::nullopt;
    }
    return DecodedImage(std::shared_ptr<SDL_Surface>(rgba, SDL_FreeSurface));
}

int DecodedImage::width() const {
    return surface_->w;
}

int DecodedImage::height() const {
    return surface_->h;
}

Color4 DecodedImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 0};
    }
    // Rows lie pitch bytes apart, which can be more than width * 4 because of padding.
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TexturePtr DecodedImage::makeTexture(std::string key) const {
    // Without a renderer there is no texture, so callers must expect null.
    Renderer* renderer = Engine::stage().renderer();
    return renderer ? renderer->createTexture(surface_.get(), 1.0f, std::move(key)) : nullptr;
}

bool DecodedImage::savePng(const std::filesystem::path& file) const {
    return IMG_SavePNG(surface_.get(), file.c_str()) == 0;
}

}  // namespace engine
