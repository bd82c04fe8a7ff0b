/*
 * Finds a picture's size by its leading bytes: the first byte picks the PNG or JPEG reader, and
 * both pass the sides they find through one range check. PNG has its size at a fixed place, while
 * JPEG needs a walk from segment to segment up to the frame header.
 */
#include "engine/render/PictureHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

/// Far larger than any picture the game ships; a header asking for more is not believed.
constexpr int kLargestSide = 16384;
/// JPEG files may carry large metadata before the frame header.
constexpr std::size_t kJpegSearch = 256 * 1024;

unsigned bigEndian16(const unsigned char* p) {
    return static_cast<unsigned>(p[0]) << 8 | p[1];
}

std::uint32_t bigEndian32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Checks the sides while still unsigned, so a huge 32-bit PNG value is refused before the cast
// could make it negative.
std::optional<PictureHeader> sane(std::uint32_t w, std::uint32_t h) {
    if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) {
        return std::nullopt;
    }
    return PictureHeader{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PictureHeader> png(std::istream& in) {
    // Signature, then the IHDR chunk: length, type, width, height.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        return std::nullopt;
    }
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return sane(bigEndian32(head.data() + 16), bigEndian32(head.data() + 20));
}

std::optional<PictureHeader> jpeg(std::istream& in) {
    std::vector<unsigned char> bytes(kJpegSearch);
    // A file shorter than the buffer makes this read fail, so the count of bytes got decides, not
    // the stream's state.
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::size_t n = static_cast<std::size_t>(in.gcount());
    if (n < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) {
        return std::nullopt;
    }
    std::size_t i = 2;
    while (i + 4 <= n) {
        if (bytes[i] != 0xff) {
            return std::nullopt;
        }
        const unsigned marker = bytes[i + 1];
        if (marker == 0xff) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone, with no length after them to skip by.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            i += 2;
            continue;
        }
        const unsigned length = bigEndian16(&bytes[i + 2]);
        // The length counts its own two bytes, so less than 2 is malformed.
        if (length < 2) {
            return std::nullopt;
        }
        // Start of frame, of any coding but the table and extension markers that share the range.
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (i + 9 > n) {
                return std::nullopt;
            }
            // After marker, length and one precision byte, height comes before width.
            return sane(bigEndian16(&bytes[i + 7]), bigEndian16(&bytes[i + 5]));
        }
        // From a marker at 2 with length 16, the next is at 20; a jump beyond the bytes read ends
        // the loop with no size.
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Peeking leaves the byte in the stream, so the chosen reader still sees the whole signature.
    const int first = in.peek();
    if (first == 0x89) {
        return png(in);
    }
    if (first == 0xff) {
        return jpeg(in);
    }
    return std::nullopt;
}

}  // namespace engine
