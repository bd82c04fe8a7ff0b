#pragma once
// Counts of the costly work the engine does for a screen: text rasterised, nodes made, pictures
// decoded and layouts read. A screen at rest does none of it, so a benchmark reads these to tell
// a screen that only moves what changed from one that rebuilds its data every frame.
//
// A text shown anew, a win or a balance, has to be rasterised; a label rasterised again with the
// very text and style of its previous raster did work for nothing, and is counted apart.

#include <atomic>
#include <cstdint>

namespace engine {

struct WorkCounts {
    std::atomic<std::uint64_t> textRasters{0};
    /// Of textRasters, those whose text, style and scale equal the same label's previous raster.
    std::atomic<std::uint64_t> unchangedTextRasters{0};
    std::atomic<std::uint64_t> nodesMade{0};
    std::atomic<std::uint64_t> picturesDecoded{0};  ///< on the loading threads too
    std::atomic<std::uint64_t> layoutsRead{0};

    /// The process's counts, from its start on.
    static WorkCounts& shared();
};

}  // namespace engine
