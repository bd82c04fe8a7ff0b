#pragma once
// The pixel size of a PNG or JPEG file, read from its first bytes without decoding it, so that a
// picture can take its place in a layout at once and be decoded in the background.

#include <filesystem>
#include <optional>

namespace engine {

struct PictureHeader {
    int width = 0;
    int height = 0;

    /// Nothing for a file that is neither, or whose header is cut short or names no sane size.
    static std::optional<PictureHeader> read(const std::filesystem::path& file);
};

}  // namespace engine
