#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct FlagDesign;

/// A small RGBA picture that the server draws itself and hands out as PNG: players' portraits
/// and their flags, so that every picture an answer points to exists.
class Picture {
  public:
    Picture(int width, int height, std::uint32_t rgb);

    /// A portrait: a head and shoulders in a light tone on a colour chosen by the seed.
    static Picture portrait(std::uint64_t seed);
    static Picture flag(const FlagDesign& design);

    /// Paints a disc, blending its soft edge into what lies below.
    void disc(double cx, double cy, double radius, std::uint32_t rgb);
    void ellipse(double cx, double cy, double rx, double ry, std::uint32_t rgb);
    void rectangle(int x, int y, int w, int h, std::uint32_t rgb);

    /// The picture as a PNG file, stored without compression.
    std::string png() const;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t pixel(int x, int y) const;

  private:
    void blend(int x, int y, std::uint32_t rgb, double cover);
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace server
