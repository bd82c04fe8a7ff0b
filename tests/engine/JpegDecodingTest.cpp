/*
 * Compares decodeJpeg with a plain decode by the JPEG library, byte for byte. Test pictures are
 * written with and without restart markers, then both ways of decoding read the same file at full,
 * half and quarter size. Sizes are compared before pixels, because the row comparison relies on
 * them.
 */
#include "engine/render/JpegDecoding.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/Headless.h"

#include <cstdio>
#include <cstring>
#include <vector>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

using namespace engine;

namespace {

// Blocks in a 4:2:0 file cover 16 x 16 pixels, and 1400 / 16 is 87.5, so the last column of blocks
// is only partly used too.
constexpr int kWidth = 1400;
constexpr int kHeight = 1000;  // not a whole number of rows of blocks

/// Writes a busy picture (colour changing everywhere, so that every block and its colour matter)
/// as a 4:2:0 JPEG, with a restart marker after every row of blocks or none.
void writeJpeg(const std::filesystem::path& file, bool restarts) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            unsigned char* p = &rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
            p[0] = static_cast<unsigned char>(x * 255 / kWidth);
            p[1] = static_cast<unsigned char>((x * 7 + y * 13) % 256);
            // At most 200 + 49, so the value fits a byte without wrapping.
            p[2] = static_cast<unsigned char>(((x / 9 + y / 5) % 2) * 200 + y % 50);
        }
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_TRUE(out);
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The library's standard handler ends the process on a fatal error, so no return codes are
    // checked below.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set first, and it resets the other settings, so quality and
    // restarts must come after it. Its defaults halve the colour resolution both ways, which makes
    // the file 4:2:0.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    // Decoding can begin anew at a restart marker, because the values carried from block to block
    // are reset there. Zero writes no markers.
    info.restart_in_rows = restarts ? 1 : 0;
    jpeg_start_compress(&info, TRUE);
    // The library advances next_scanline as it takes rows, which ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &rgb[static_cast<std::size_t>(info.next_scanline) * kWidth * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
}

/// The whole file through the library in one go, at eighths/8, in the surface's byte order.
std::vector<unsigned char> plainDecode(const std::filesystem::path& file, int eighths, int& width,
                                       int& height) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    // Reading the header sets the defaults, so the scale and colour space must be chosen after it
    // and before decompression starts.
    info.scale_num = static_cast<unsigned>(eighths);
    info.scale_denom = 8;
    info.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    // The scaled size is settled once decompression has started: at 4 eighths, 1400 x 1000 gives
    // 700 x 500.
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &pixels[static_cast<std::size_t>(info.output_scanline) * width * 4];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    return pixels;
}

}  // namespace

TEST(JpegDecodingTest, APictureDecodedInBandsIsTheSameAsOneDecodedWhole) {
    support::TempFolder dir;
    for (const bool restarts : {true, false}) {
        const auto file = dir.path() / (restarts ? "banded.jpg" : "whole.jpg");
        writeJpeg(file, restarts);
        for (const int eighths : {8, 4, 2}) {
            Size filePixels;
            SDL_Surface* got = decodeJpeg(file, static_cast<float>(eighths) / 8, filePixels, 4);
            ASSERT_TRUE(got) << eighths;
            int width = 0;
            int height = 0;
            const std::vector<unsigned char> expected = plainDecode(file, eighths, width, height);
            // The reported size is that of the file, whatever scale was asked for; the surface has
            // the scaled one.
            EXPECT_EQ(filePixels.width, kWidth);
            EXPECT_EQ(filePixels.height, kHeight);
            ASSERT_EQ(got->w, width) << eighths;
            ASSERT_EQ(got->h, height) << eighths;
            int wrongRows = 0;
            for (int y = 0; y < height; ++y) {
                // A surface row may be padded beyond its pixels, so rows are compared one at a
                // time and only over width * 4 bytes. Counting the bad ones gives a single failure
                // message per picture and scale.
                const auto* row = static_cast<const unsigned char*>(got->pixels) +
                                  static_cast<std::ptrdiff_t>(y) * got->pitch;
                wrongRows += std::memcmp(row, &expected[static_cast<std::size_t>(y) * width * 4],
                                         static_cast<std::size_t>(width) * 4) != 0;
            }
            EXPECT_EQ(wrongRows, 0) << (restarts ? "banded" : "whole") << " at " << eighths << "/8";
            SDL_FreeSurface(got);
        }
    }
}
