#pragma once
// A picture decoded from bytes that came from elsewhere: a download, or a file the game wrote.
// Only PNG and JPEG are read, and only up to a sane size, which is checked before decoding so
// that a hostile header cannot ask for gigabytes.

#include "engine/render/Texture.h"

#include "engine/base/Geometry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class DecodedImage {
  public:
    static constexpr int kLargestSide = 4096;

    /// Nothing for bytes that are not a whole PNG or JPEG, or whose sides exceed kLargestSide.
    static std::optional<DecodedImage> decode(std::string_view bytes);

    int width() const;
    int height() const;
    /// The colour of one pixel, (0, 0) at the top left; transparent outside the picture.
    Color4 pixel(int x, int y) const;
    /// A texture on the stage's renderer, one pixel a point; nullptr without a renderer.
    TexturePtr makeTexture(std::string key) const;
    /// Writes the picture as an RGBA PNG.
    bool savePng(const std::filesystem::path& file) const;

  private:
    explicit DecodedImage(std::shared_ptr<SDL_Surface> surface) : surface_(std::move(surface)) {}
    std::shared_ptr<SDL_Surface> surface_;
};

}  // namespace engine
