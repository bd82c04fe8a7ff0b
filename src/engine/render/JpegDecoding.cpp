#include "engine/render/JpegDecoding.h"

#include "engine/render/Resampling.h"

#include <SDL.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>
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

/// Where the decoder writes each row it gives: the rows of `first` to `first + rows` of the
/// output go to `into` from its top, the others (the context of a band) nowhere.
struct RowTarget {
    SDL_Surface* into = nullptr;
    int first = 0;
    int rows = 0;
};

/// Decodes JPEG bytes at eighths/8 into `target`, or into a new surface of the whole output when
/// the target has none (the caller frees it); rows not kept go through `spare`. False when the
/// decoder gave up. Kept apart from the objects with destructors: a fatal error jumps out of it.
bool decodeBytes(const std::uint8_t* bytes, std::size_t size, int eighths, RowTarget& target,
                 std::vector<std::uint8_t>& spare, Size& filePixels) {
    jpeg_decompress_struct info{};
    ErrorExit error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = bail;
    error.base.output_message = quiet;
    SDL_Surface* volatile made = nullptr;
    if (setjmp(error.back) != 0) {
        jpeg_destroy_decompress(&info);
        SDL_FreeSurface(made);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    filePixels = {static_cast<float>(info.image_width), static_cast<float>(info.image_height)};
    info.scale_num = static_cast<unsigned>(eighths);
    info.scale_denom = 8;
    // Blue, green, red, alpha in memory: ARGB8888 on a little-endian machine.
    info.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    if (!target.into) {
        made = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                              static_cast<int>(info.output_height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
        if (!made) {
            jpeg_destroy_decompress(&info);
            return false;
        }
        target = {made, 0, made->h};
    }
    spare.resize(static_cast<std::size_t>(info.output_width) * 4);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline) - target.first;
        JSAMPROW row = y >= 0 && y < target.rows && static_cast<int>(info.output_width) <= target.into->w
                           ? static_cast<JSAMPLE*>(target.into->pixels) +
                                 static_cast<std::ptrdiff_t>(y) * target.into->pitch
                           : spare.data();
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

std::uint32_t twoBytes(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (static_cast<std::uint32_t>(b[at]) << 8) | b[at + 1];
}

/// What a baseline JPEG with restarts at whole rows of blocks says of its own layout: enough to cut
/// it into bands that decode each on their own.
struct Rows {
    std::size_t heightAt = 0;  ///< of the frame header's height
    std::size_t scanAt = 0;    ///< the first byte of the coded data
    std::size_t endAt = 0;     ///< the end marker
    int height = 0;
    int blockRows = 0;  ///< pixel rows in each restart interval
    /// The coded data of each interval, from its first byte to the byte after it.
    std::vector<std::pair<std::size_t, std::size_t>> intervals;
};

std::optional<Rows> rowsOf(const std::vector<std::uint8_t>& b) {
    Rows rows;
    int width = 0;
    int components = 0;
    int blockWidth = 8;
    int blockHeight = 8;
    unsigned interval = 0;
    std::size_t at = 2;
    for (;;) {
        if (at + 4 > b.size() || b[at] != 0xff) {
            return std::nullopt;
        }
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xff) {
            ++at;
            continue;
        }
        const std::size_t length = twoBytes(b, at + 2);
        if (length < 2 || at + 2 + length > b.size()) {
            return std::nullopt;
        }
        if (marker == 0xc0 || marker == 0xc1) {
            if (length < 8) {
                return std::nullopt;
            }
            rows.heightAt = at + 5;
            rows.height = static_cast<int>(twoBytes(b, at + 5));
            width = static_cast<int>(twoBytes(b, at + 7));
            components = b[at + 9];
            if (length < 8 + 3 * static_cast<std::size_t>(components)) {
                return std::nullopt;
            }
            int h = 1;
            int v = 1;
            for (int c = 0; c < components; ++c) {
                h = std::max(h, b[at + 11 + 3 * static_cast<std::size_t>(c)] >> 4);
                v = std::max(v, b[at + 11 + 3 * static_cast<std::size_t>(c)] & 15);
            }
            // A scan of one component has blocks of 8 by 8, whatever its sampling.
            blockWidth = components == 1 ? 8 : 8 * h;
            blockHeight = components == 1 ? 8 : 8 * v;
        } else if (marker >= 0xc2 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            return std::nullopt;  // progressive, lossless or arithmetic: decoded whole
        } else if (marker == 0xdd && length >= 4) {
            interval = twoBytes(b, at + 4);
        } else if (marker == 0xda) {
            // One scan of every component, or nothing to cut.
            if (components == 0 || b[at + 4] != components) {
                return std::nullopt;
            }
            rows.scanAt = at + 2 + length;
            break;
        }
        at += 2 + length;
    }
    const unsigned perRow = static_cast<unsigned>((width + blockWidth - 1) / blockWidth);
    if (width <= 0 || rows.height <= 0 || interval == 0 || interval % perRow != 0) {
        return std::nullopt;
    }
    rows.blockRows = static_cast<int>(interval / perRow) * blockHeight;
    std::size_t from = rows.scanAt;
    for (std::size_t i = rows.scanAt; i + 1 < b.size();) {
        const auto* next = static_cast<const std::uint8_t*>(std::memchr(&b[i], 0xff, b.size() - 1 - i));
        if (!next) {
            return std::nullopt;
        }
        i = static_cast<std::size_t>(next - b.data());
        const std::uint8_t after = b[i + 1];
        if (after == 0x00 || after == 0xff) {
            i += after == 0x00 ? 2 : 1;  // a stuffed byte, or fill
        } else if (after >= 0xd0 && after <= 0xd7) {
            rows.intervals.emplace_back(from, i);
            from = i + 2;
            i = from;
        } else {
            rows.intervals.emplace_back(from, i);
            rows.endAt = i;
            break;
        }
    }
    const auto expected = static_cast<std::size_t>((rows.height + rows.blockRows - 1) / rows.blockRows);
    if (rows.endAt == 0 || rows.intervals.size() != expected) {
        return std::nullopt;
    }
    return rows;
}

/// A JPEG of its own of the intervals `first` to `last`: the file's headers with the band's height,
/// their coded data with restart markers numbered anew, and an end.
std::vector<std::uint8_t> bandOf(const std::vector<std::uint8_t>& b, const Rows& rows, std::size_t first,
                                 std::size_t last) {
    std::vector<std::uint8_t> band(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(rows.scanAt));
    const int top = static_cast<int>(first) * rows.blockRows;
    const int height = std::min(rows.height, static_cast<int>(last) * rows.blockRows) - top;
    band[rows.heightAt] = static_cast<std::uint8_t>(height >> 8);
    band[rows.heightAt + 1] = static_cast<std::uint8_t>(height & 0xff);
    for (std::size_t i = first; i < last; ++i) {
        if (i > first) {
            band.push_back(0xff);
            band.push_back(static_cast<std::uint8_t>(0xd0 + (i - first - 1) % 8));
        }
        const auto [from, to] = rows.intervals[i];
        band.insert(band.end(), b.begin() + static_cast<std::ptrdiff_t>(from),
                    b.begin() + static_cast<std::ptrdiff_t>(to));
    }
    band.push_back(0xff);
    band.push_back(0xd9);
    return band;
}

/// Output pixels from which a picture is worth decoding in bands on several threads.
constexpr long kBandedPixels = 1L << 20;

/// Decodes the picture in bands at once, each with a row of blocks above and below it for the
/// colour's smoothing to see past its edges, so that the result is the same as a decode of the
/// whole. Nothing when it cannot be cut.
SDL_Surface* decodeInBands(const std::vector<std::uint8_t>& b, int eighths, unsigned threads,
                           Size& filePixels) {
    const std::optional<Rows> rows = rowsOf(b);
    if (!rows) {
        return nullptr;
    }
    // The header's width, at the scale: the decoder's own rounding up.
    const int width =
        static_cast<int>((twoBytes(b, rows->heightAt + 2) * static_cast<unsigned>(eighths) + 7) / 8);
    const int height = (rows->height * eighths + 7) / 8;
    const std::size_t count = rows->intervals.size();
    const auto bands = static_cast<std::size_t>(std::min(threads, static_cast<unsigned>(count / 4)));
    if (bands < 2 || static_cast<long>(width) * height < kBandedPixels) {
        return nullptr;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        return nullptr;
    }
    const int blockRows = rows->blockRows * eighths / 8;
    std::vector<char> ok(bands, 0);
    auto decodeBand = [&](std::size_t k) {
        const std::size_t first = count * k / bands;
        const std::size_t last = count * (k + 1) / bands;
        const std::size_t from = first > 0 ? first - 1 : 0;
        const std::size_t to = std::min(count, last + 1);
        const std::vector<std::uint8_t> band = bandOf(b, *rows, from, to);
        const int top = static_cast<int>(first) * blockRows;
        const int bottom = std::min(height, static_cast<int>(last) * blockRows);
        SDL_Surface view = *out;
        view.pixels = static_cast<std::uint8_t*>(out->pixels) + static_cast<std::ptrdiff_t>(top) * out->pitch;
        RowTarget target{&view, static_cast<int>(first - from) * blockRows, bottom - top};
        Size ignored;
        std::vector<std::uint8_t> spare;
        ok[k] = decodeBytes(band.data(), band.size(), eighths, target, spare, ignored) ? 1 : 0;
    };
    std::vector<std::thread> helpers;
    for (std::size_t k = 1; k < bands; ++k) {
        helpers.emplace_back(decodeBand, k);
    }
    decodeBand(0);
    for (auto& h : helpers) {
        h.join();
    }
    if (std::find(ok.begin(), ok.end(), 0) != ok.end()) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    filePixels = {static_cast<float>(twoBytes(b, rows->heightAt + 2)), static_cast<float>(rows->height)};
    return out;
}

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in || std::fseek(in.get(), 0, SEEK_END) != 0) {
        return std::nullopt;
    }
    const long size = std::ftell(in.get());
    if (size < 4 || std::fseek(in.get(), 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

SDL_Surface* decodeJpeg(const std::filesystem::path& file, float scale, Size& filePixels, unsigned threads) {
    if (!(scale > 0 && scale <= 1)) {
        return nullptr;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = readFile(file);
    // Anything else (a PNG) is left to the general decoder.
    if (!bytes || (*bytes)[0] != 0xff || (*bytes)[1] != 0xd8) {
        return nullptr;
    }
    const int eighths = eighthsFor(scale);
    SDL_Surface* decoded = threads > 1 ? decodeInBands(*bytes, eighths, threads, filePixels) : nullptr;
    if (!decoded) {
        RowTarget whole;
        std::vector<std::uint8_t> spare;
        if (!decodeBytes(bytes->data(), bytes->size(), eighths, whole, spare, filePixels)) {
            return nullptr;
        }
        decoded = whole.into;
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
