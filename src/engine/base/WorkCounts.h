#pragma once
// Counts of the costly work the engine does for a screen: text rasterised, nodes made, pictures
// decoded and layouts read. A screen at rest does none of it, so a benchmark reads these to tell
// a screen that only moves what changed from one that rebuilds its data every frame.

#include <atomic>
#include <cstdint>

namespace engine {

struct WorkCounts {
    std::atomic<std::uint64_t> textRasters{0};
    std::atomic<std::uint64_t> nodesMade{0};
    std::atomic<std::uint64_t> picturesDecoded{0};  ///< on the loading threads too
    std::atomic<std::uint64_t> layoutsRead{0};

    /// The process's counts, from its start on.
    static WorkCounts& shared();
};

}  // namespace engine
