#pragma once
// Stores a PNG again with a palette of a few colours, each with its own transparency, by way of pngquant:
// soft glows, rays and gradients over a large frame then take a quarter of the bytes and look the same.

#include <cstdint>
#include <filesystem>
#include <string>

namespace bake {

class PaletteReducer {
  public:
    /// `png` in at most `colors` colours (2 to 256), dithered; the work is done in a scratch folder under
    /// `cache` named by `key`. Throws std::runtime_error, with pngquant's words, when it fails.
    static std::string reduce(const std::string& png, int colors, const std::filesystem::path& cache,
                              std::uint64_t key);

    /// What decides the bytes besides the pixels and the colours: pngquant's version, for content hashes.
    static const std::string& version();
};

}  // namespace bake
