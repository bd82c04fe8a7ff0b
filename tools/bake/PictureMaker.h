#pragma once
// Turns a picture source (a template with its parameters, or an icon) into the SVG document to draw
// and its size, and draws it. Standalone pictures and sheet frames are made alike.

#include "bake/BakeContext.h"
#include "bake/Manifest.h"
#include "bake/Picture.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bake {

struct PreparedPicture {
    Origin origin;  ///< the manifest line
    std::string svg;
    std::optional<double> w, h;  ///< points, as the line asks; else the document's own size
    double density = 2;
    std::uint64_t key = 0;  ///< everything the pixels depend on
};

class PictureMaker {
  public:
    static constexpr double kDefaultDensity = 2;
    static constexpr int kMaxSide = 8192;

    /// Expands the source and hashes what the pixels depend on. Throws BakeError.
    static PreparedPicture prepare(const BakeContext& context, const Source& source, const Params& params,
                                   const PictureKeys& keys, double density, const Origin& origin);
    /// The picture's size in pixels, the document read to be sure it can be. Throws BakeError.
    static std::pair<int, int> pixelSize(const BakeContext& context, const PreparedPicture& picture);
    static Picture render(const BakeContext& context, const PreparedPicture& picture);
};

}  // namespace bake
