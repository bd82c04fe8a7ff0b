#pragma once
// How many pixels per point each baked picture has, read from the asset folder's densities.txt.
//
// The baker writes one line a picture, "relative/path.png<TAB>2"; a picture not listed, or one
// outside the asset folder, has density 1. The list is read again when the asset folder changes.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class PictureDensities {
  public:
    /// The density of a picture by its normalised asset path.
    float of(std::string_view key);
    void forget();

  private:
    void readFor(const std::filesystem::path& root);

    bool read_ = false;
    std::filesystem::path root_;
    std::unordered_map<std::string, float> densities_;
};

}  // namespace engine
