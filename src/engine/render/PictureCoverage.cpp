#include "engine/render/PictureCoverage.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

/// The opaque rectangle is sought over blocks of this many pixels a side.
constexpr int kBlock = 8;

struct BlockRect {
    int x = 0, y = 0, w = 0, h = 0;
    long area() const { return static_cast<long>(w) * h; }
};

/// The largest rectangle of set cells in a grid of `columns` x `rows`, row by row over the
/// heights of the runs of set cells that end in each row.
BlockRect largestRectangle(const std::vector<std::uint8_t>& cells, int columns, int rows) {
    std::vector<int> heights(static_cast<std::size_t>(columns) + 1, 0);  // a zero closes each row
    std::vector<int> stack;
    BlockRect best;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            heights[x] = cells[static_cast<std::size_t>(y) * columns + x] ? heights[x] + 1 : 0;
        }
        stack.clear();
        for (int x = 0; x <= columns; ++x) {
            while (!stack.empty() && heights[stack.back()] >= heights[x]) {
                const int h = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const BlockRect found{left, y - h + 1, x - left, h};
                if (found.area() > best.area()) {
                    best = found;
                }
            }
            stack.push_back(x);
        }
    }
    return best;
}

}  // namespace

PictureCoverage measureCoverage(const SDL_Surface& surface) {
    const int w = surface.w;
    const int h = surface.h;
    if (w <= 0 || h <= 0 || surface.format->BytesPerPixel != 4) {
        return PictureCoverage::unknown(std::max(0, w), std::max(0, h));
    }
    const int columns = (w + kBlock - 1) / kBlock;
    const int rows = (h + kBlock - 1) / kBlock;
    std::vector<std::uint8_t> opaqueBlocks(static_cast<std::size_t>(columns) * rows, 1);
    int inkX0 = w, inkX1 = 0, inkY0 = h, inkY1 = 0;
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch);
        std::uint8_t* blocks = &opaqueBlocks[static_cast<std::size_t>(y / kBlock) * columns];
        int first = w;
        int last = -1;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            if (alpha != 0) {
                first = std::min(first, x);
                last = x;
            }
            if (alpha != 0xff) {
                blocks[x / kBlock] = 0;
            }
        }
        if (last >= 0) {
            inkX0 = std::min(inkX0, first);
            inkX1 = std::max(inkX1, last + 1);
            inkY0 = std::min(inkY0, y);
            inkY1 = y + 1;
        }
    }
    PictureCoverage c;
    if (inkX1 > inkX0) {
        c.ink = {static_cast<float>(inkX0), static_cast<float>(inkY0), static_cast<float>(inkX1 - inkX0),
                 static_cast<float>(inkY1 - inkY0)};
    }
    const BlockRect best = largestRectangle(opaqueBlocks, columns, rows);
    if (best.area() > 0) {
        // Blocks at the right and bottom edges hold fewer pixels; those they hold are opaque.
        const int x0 = best.x * kBlock;
        const int y0 = best.y * kBlock;
        const int x1 = std::min(w, (best.x + best.w) * kBlock);
        const int y1 = std::min(h, (best.y + best.h) * kBlock);
        c.opaque = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                    static_cast<float>(y1 - y0)};
    }
    return c;
}

}  // namespace engine
