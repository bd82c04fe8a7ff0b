#include "engine/render/JpegDecoding.h"

#include "engine/render/Resampling.h"

#include <SDL.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace engine {

namespace {

/// libjpeg reports a fatal error by calling this, which must not return.
struct ErrorExit {
    jpeg_error_mgr base{};
    std::jmp_buf back{};
};

[[noreturn]] void bail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->back, 1);
}

void quiet(j_common_ptr) {}

/// The smallest of the format's eighths that still holds `scale` of the pixels.
int eighthsFor(float scale) {
    int eighths = 1;
    while (eighths < 8 && static_cast<float>(eighths) / 8 < scale - 1e-4f) {
        ++eighths;
    }
    return eighths;
}

using FilePtr = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// Decodes at eighths/8; the surface is freed by the caller. Kept apart from the objects with
/// destructors: a fatal error jumps out of it.
SDL_Surface* decodeScaled(std::FILE* in, int eighths, Size& filePixels) {
    jpeg_decompress_struct info{};
    ErrorExit error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = bail;
    error.base.output_message = quiet;
    SDL_Surface* volatile surface = nullptr;
    if (setjmp(error.back) != 0) {
        jpeg_destroy_decompress(&info);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    filePixels = {static_cast<float>(info.image_width), static_cast<float>(info.image_height)};
    info.scale_num = static_cast<unsigned>(eighths);
    info.scale_denom = 8;
    // Blue, green, red, alpha in memory: ARGB8888 on a little-endian machine.
    info.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                       static_cast<int>(info.output_height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = static_cast<JSAMPLE*>(surface->pixels) +
                       static_cast<std::ptrdiff_t>(info.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return surface;
}

}  // namespace

SDL_Surface* decodeJpeg(const std::filesystem::path& file, float scale, Size& filePixels) {
    if (!(scale > 0 && scale <= 1)) {
        return nullptr;
    }
    FilePtr in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        return nullptr;
    }
    // Anything else (a PNG) is left to the general decoder.
    const int first = std::fgetc(in.get());
    const int second = std::fgetc(in.get());
    if (first != 0xff || second != 0xd8 || std::fseek(in.get(), 0, SEEK_SET) != 0) {
        return nullptr;
    }
    const int eighths = eighthsFor(scale);
    SDL_Surface* decoded = decodeScaled(in.get(), eighths, filePixels);
    if (!decoded) {
        return nullptr;
    }
    // What is left of the scale, onto exactly the size the whole file would have at it.
    const int width = heldSide(static_cast<int>(filePixels.width), scale);
    const int height = heldSide(static_cast<int>(filePixels.height), scale);
    if (decoded->w == width && decoded->h == height) {
        return decoded;
    }
    SDL_Surface* held = resampled(decoded, scale * 8 / static_cast<float>(eighths), width, height);
    SDL_FreeSurface(decoded);
    return held;
}

}  // namespace engine
