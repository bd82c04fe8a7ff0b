/*
 * Packs rectangles by trying a range of bin widths and keeping the best result. pack() sorts the
 * rectangles and chooses the widths; packInto() places them for one width on a skyline, or gives
 * up with nullopt as soon as one does not fit. The sorted order is kept apart from the sizes, so
 * places come out under the caller's own indices.
 */
#include "bake/SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace bake {

namespace {

// One flat stretch of roof, y being the height reached under it. The segments of a skyline run
// left to right without gaps from 0 to binWidth, and neighbours at the same height are merged.
struct Segment {
    int x;
    int y;
    int width;
};

/// Skyline bottom-left into a bin `binWidth` wide and `maxHeight` high.
std::optional<Packing> packInto(const std::vector<PackSize>& sizes, const std::vector<std::size_t>& order,
                                int binWidth, int maxHeight) {
    std::vector<Segment> skyline{{0, 0, binWidth}};
    Packing packing;
    packing.places.resize(sizes.size());
    for (std::size_t index : order) {
        const PackSize size = sizes[index];
        int bestTop = maxHeight + 1;
        int bestX = 0;
        int bestY = 0;
        std::size_t bestSegment = skyline.size();
        for (std::size_t i = 0; i < skyline.size(); ++i) {
            const int x = skyline[i].x;
            // Segments are ordered by x, so every later one would overflow as well.
            if (x + size.width > binWidth) {
                break;
            }
            int y = 0;
            int covered = 0;
            for (std::size_t j = i; j < skyline.size() && covered < size.width; ++j) {
                y = std::max(y, skyline[j].y);
                covered = skyline[j].x + skyline[j].width - x;
            }
            const int top = y + size.height;
            // The lowest top wins, and the leftmost on a tie. In a bin 100 wide with the roof at
            // 20 up to x=50 and at 10 beyond, a 40x10 rectangle goes to x=50, y=10 with its top at
            // 20; the roof is then 20 up to x=90 and 10 beyond.
            if (top <= maxHeight && top < bestTop) {
                bestTop = top;
                bestX = x;
                bestY = y;
                bestSegment = i;
            }
        }
        if (bestSegment == skyline.size()) {
            return std::nullopt;
        }
        packing.places[index] = {bestX, bestY};
        packing.width = std::max(packing.width, bestX + size.width);
        packing.height = std::max(packing.height, bestTop);

        // The new roof replaces whatever it covers; a segment sticking out on the right is cut.
        const int right = bestX + size.width;
        std::vector<Segment> next;
        next.reserve(skyline.size() + 2);
        for (std::size_t i = 0; i < bestSegment; ++i) {
            next.push_back(skyline[i]);
        }
        next.push_back({bestX, bestTop, size.width});
        for (std::size_t i = bestSegment; i < skyline.size(); ++i) {
            const Segment& s = skyline[i];
            const int end = s.x + s.width;
            if (end <= right) {
                continue;
            }
            const int start = std::max(s.x, right);
            next.push_back({start, s.y, end - start});
        }
        skyline.clear();
        for (const Segment& s : next) {
            if (!skyline.empty() && skyline.back().y == s.y) {
                skyline.back().width += s.width;
            } else {
                skyline.push_back(s);
            }
        }
    }
    return packing;
}

}  // namespace

std::optional<Packing> SheetPacker::pack(const std::vector<PackSize>& sizes, int maxSide) {
    if (sizes.empty()) {
        return Packing{};
    }
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, then widest. Equal sizes keep the caller's order, so the same input packs the
    // same way each time.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) {
            return sizes[a].height > sizes[b].height;
        }
        return sizes[a].width > sizes[b].width;
    });

    long long area = 0;
    int widest = 0;
    for (const PackSize& size : sizes) {
        if (size.width > maxSide || size.height > maxSide || size.width <= 0 || size.height <= 0) {
            return std::nullopt;
        }
        area += static_cast<long long>(size.width) * size.height;
        widest = std::max(widest, size.width);
    }
    // Widths near the square root of the area, a few round ones, and the widest rectangle itself.
    std::set<int> widths{widest, maxSide};
    const double side = std::sqrt(static_cast<double>(area));
    for (double factor : {0.8, 0.9, 1.0, 1.05, 1.1, 1.2, 1.35, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        // Rounded up to a multiple of 4: side 100 with factor 0.9 gives 90 and so 92.
        widths.insert(static_cast<int>(std::ceil(side * factor / 4.0)) * 4);
    }
    for (int round = 64; round <= maxSide; round *= 2) {
        widths.insert(round);
        widths.insert(round + round / 2);
    }
    std::optional<Packing> best;
    for (int width : widths) {
        // Some candidates above are out of range, such as 6144 from round 4096 when maxSide is
        // 4096.
        if (width < widest || width > maxSide) {
            continue;
        }
        auto packing = packInto(sizes, order, width, maxSide);
        if (!packing) {
            continue;
        }
        const auto areaOf = [](const Packing& p) { return static_cast<long long>(p.width) * p.height; };
        const auto sideOf = [](const Packing& p) { return std::max(p.width, p.height); };
        // Compares the extent used, not the bin width. On equal area the smaller longest side
        // wins, and on a full tie the narrower bin, which was tried first.
        if (!best || areaOf(*packing) < areaOf(*best) ||
            (areaOf(*packing) == areaOf(*best) && sideOf(*packing) < sideOf(*best))) {
            best = std::move(packing);
        }
    }
    return best;
}

}  // namespace bake
