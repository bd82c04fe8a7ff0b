#pragma once
// Draws SVG text with librsvg. Each call uses a document of its own, so threads may draw at once.

#include "bake/Picture.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace bake {

class SvgRenderer {
  public:
    /// Draws the document fitted to width x height pixels. Relative references resolve from `base`,
    /// a file path inside the folder they may reach. Throws std::runtime_error with librsvg's reason.
    static Picture render(std::string_view svg, const std::filesystem::path& base, int width, int height);

    /// The document's own size in user units (our points), when it states one.
    static std::optional<std::pair<double, double>> intrinsicSize(std::string_view svg,
                                                                  const std::filesystem::path& base);

    /// Reads the document without drawing it. Throws std::runtime_error with librsvg's reason.
    static void read(std::string_view svg, const std::filesystem::path& base);

    /// The library's version, part of every picture's inputs.
    static std::string version();
};

}  // namespace bake
