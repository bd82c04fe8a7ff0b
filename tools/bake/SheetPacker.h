#pragma once
// Places rectangles on one sheet: tallest first, each at the lowest spot of a skyline, trying a
// handful of sheet widths and keeping the smallest area. The same sizes always give the same places.

#include <optional>
#include <vector>

namespace bake {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackPlace {
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<PackPlace> places;  ///< in the order of the sizes
    int width = 0;
    int height = 0;
};

class SheetPacker {
  public:
    /// Places every size inside maxSide x maxSide, or gives nothing when they do not fit.
    static std::optional<Packing> pack(const std::vector<PackSize>& sizes, int maxSide);
};

}  // namespace bake
