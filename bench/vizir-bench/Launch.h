#pragma once
// Figures taken in a fresh process each. Launch times: the real game from its start to the first
// frame that shows the title's artwork, and, for the floor, a bare SDL window from its start to
// its first frame; each child reports its peak memory at that moment too. Memory over time: a
// game that visits every screen and then changes maps many times, with nothing of the benchmark
// around it.

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct ChildReport {
    double seconds = 0;         ///< from the start of the child to its report
    std::vector<long> figures;  ///< what it reported; for a launch, its peak resident KiB
};

enum class ChildKind { Game, BareWindow, Memory };

/// Starts this program again as a child of that kind, with `extra` flags, and waits for its report;
/// nothing when the child failed or took longer than `timeout` seconds. `why` says what went wrong.
std::optional<ChildReport> runChild(const std::string& self, ChildKind kind, double timeout, std::string& why,
                                    const std::vector<std::string>& extra = {});

/// Writes one report line of figures to a child's report channel.
void reportFigures(int reportFd, const std::vector<long>& figures);

/// The child's side of a launch: runs the game as the host does, or the bare window, and reports
/// its peak memory once its first frame (the title's artwork, for the game) is shown.
int runLaunchChild(ChildKind kind, int reportFd, const std::string& dataDir);

}  // namespace bench
