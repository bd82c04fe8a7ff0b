/*
 * Draws small pictures in memory and writes them as PNG. Shapes reach the pixels through blend(),
 * which clips them to the picture and mixes colours by coverage. portrait() and flag() compose
 * these shapes, and png() then puts a filter byte before each row, wraps the rows in a zlib stream
 * and frames the result in chunks with checksums. Every pixel is opaque, since the constructor
 * fills the whole picture.
 */
#include "server/Picture.h"

#include "server/World.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace server {

namespace {

// The CRC-32 that PNG uses, one table step per byte. The table is built once, on the first call.
// The result lacks the final inversion, which chunk() applies.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xffffffffu) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    }
    return crc;
}

void bigEndian(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

// The length counts only the data, while the checksum covers the type and the data. An empty chunk
// such as IEND has length 0 but still carries a checksum.
void chunk(std::string& out, const char* type, const std::string& data) {
    bigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string body = type + data;
    out += body;
    bigEndian(out, crc32(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()) ^ 0xffffffffu);
}

/// A zlib stream of stored blocks: no compression, which these small pictures do not need.
std::string zlibStored(const std::vector<std::uint8_t>& raw) {
    std::string out = "\x78\x01";
    std::size_t at = 0;
    // A stored block holds at most 65535 bytes, so longer input is split and only the last block
    // has its final flag set. The loop runs once even for empty input, as a stream needs a final
    // block.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        // The length goes low byte first, followed by its complement: 9640 bytes, or 0x25A8, give
        // A8 25 57 DA.
        out += static_cast<char>(n & 0xff);
        out += static_cast<char>(n >> 8);
        out += static_cast<char>(~n & 0xff);
        out += static_cast<char>((~n >> 8) & 0xff);
        out.append(reinterpret_cast<const char*>(raw.data() + at), n);
        at += n;
    } while (at < raw.size());
    // The Adler-32 checksum of the uncompressed bytes, which closes the stream high byte first,
    // unlike the block lengths.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    bigEndian(out, (b << 16) | a);
    return out;
}

// Moves each channel towards white by the given share: 46 with 0.75 becomes 46 + 209 * 0.75 =
// 202.75, cut to 202.
std::uint32_t lighter(std::uint32_t rgb, double amount) {
    auto mix = [&](int shift) {
        const double c = (rgb >> shift) & 0xff;
        return static_cast<std::uint32_t>(c + (255 - c) * amount) << shift;
    };
    return mix(16) | mix(8) | mix(0);
}

}  // namespace

Picture::Picture(int width, int height, std::uint32_t rgb)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4) {
    rectangle(0, 0, width, height, rgb);
}

// The caller must keep x and y inside the picture; nothing is checked here. Alpha is left out.
std::uint32_t Picture::pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return (static_cast<std::uint32_t>(rgba_[at]) << 16) | (rgba_[at + 1] << 8) | rgba_[at + 2];
}

// Cover is the share of the pixel that is painted: 255 over 0 at 0.25 gives 63.75, rounded to 64.
// Values above 1 count as 1, and pixels outside the picture are skipped.
void Picture::blend(int x, int y, std::uint32_t rgb, double cover) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || cover <= 0) {
        return;
    }
    cover = std::min(1.0, cover);
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    for (int c = 0; c < 3; ++c) {
        const double paint = (rgb >> (16 - 8 * c)) & 0xff;
        rgba_[at + c] = static_cast<std::uint8_t>(std::lround(rgba_[at + c] * (1 - cover) + paint * cover));
    }
    rgba_[at + 3] = 255;
}

void Picture::rectangle(int x, int y, int w, int h, std::uint32_t rgb) {
    for (int j = std::max(0, y); j < std::min(height_, y + h); ++j) {
        for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) {
            blend(i, j, rgb, 1.0);
        }
    }
}

// Measures from pixel centres, hence the 0.5. A centre exactly on the rim gets half cover, and
// cover fades from full to none within about half a pixel either side. Both radii must be above
// zero.
void Picture::ellipse(double cx, double cy, double rx, double ry, std::uint32_t rgb) {
    for (int j = 0; j < height_; ++j) {
        for (int i = 0; i < width_; ++i) {
            const double dx = (i + 0.5 - cx) / rx;
            const double dy = (j + 0.5 - cy) / ry;
            // Distance to the edge in pixels, roughly, for a soft one-pixel rim.
            const double edge = (1.0 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry);
            blend(i, j, rgb, edge + 0.5);
        }
    }
}

void Picture::disc(double cx, double cy, double radius, std::uint32_t rgb) {
    ellipse(cx, cy, radius, radius, rgb);
}

Picture Picture::portrait(std::uint64_t seed) {
    static constexpr std::uint32_t kBackdrops[] = {0x2e6db4, 0xc0392b, 0x27ae60, 0x8e44ad, 0xd35400,
                                                   0x16a085, 0xb03a6f, 0x34495e, 0x7f8c2d, 0x1f7a8c};
    const std::uint32_t backdrop = kBackdrops[seed % std::size(kBackdrops)];
    Picture p(96, 96, backdrop);
    const std::uint32_t figure = lighter(backdrop, 0.75);
    // The centre lies below the bottom edge at 96, so only the top of the ellipse shows, as
    // shoulders.
    p.ellipse(48, 100, 36, 32, figure);
    p.disc(48, 40, 19, figure);
    return p;
}

// The design must have at least one stripe. Each stripe ends where the next begins, so rounding
// leaves no gaps: three stripes down 40 rows start at 0, 13 and 26 and are 13, 13 and 14 high.
Picture Picture::flag(const FlagDesign& design) {
    Picture p(60, 40, design.stripes.front());
    const int n = static_cast<int>(design.stripes.size());
    for (int s = 0; s < n; ++s) {
        if (design.across) {
            p.rectangle(s * 60 / n, 0, (s + 1) * 60 / n - s * 60 / n, 40, design.stripes[s]);
        } else {
            p.rectangle(0, s * 40 / n, 60, (s + 1) * 40 / n - s * 40 / n, design.stripes[s]);
        }
    }
    if (design.disc) {
        p.disc(30, 20, 11, *design.disc);
    }
    return p;
}

std::string Picture::png() const {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    bigEndian(header, static_cast<std::uint32_t>(width_));
    bigEndian(header, static_cast<std::uint32_t>(height_));
    // Eight bits per channel, RGBA, and zero for compression, filter and interlace methods. The
    // explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(out, "IHDR", header);
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height_) * (width_ * 4 + 1));
    for (int y = 0; y < height_; ++y) {
        // Each row starts with its filter type; 0 means the bytes are unfiltered.
        raw.push_back(0);
        const auto row = rgba_.begin() + static_cast<std::ptrdiff_t>(y) * width_ * 4;
        raw.insert(raw.end(), row, row + width_ * 4);
    }
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

}  // namespace server
