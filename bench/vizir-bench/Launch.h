#pragma once
// Launch times, each taken in a fresh process: the real game from its start to the first frame
// that shows the title's artwork, and, for the floor, a bare SDL window from its start to its
// first frame. Each child reports its peak memory at that moment too.

#include <optional>
#include <string>

namespace bench {

struct LaunchResult {
    double seconds = 0;
    long peakKiB = 0;  ///< the child's peak resident memory when it reported
};

enum class LaunchKind { Game, BareWindow };

/// Starts this program again as a child of that kind and waits for its report; nothing when the
/// child failed or took longer than `timeout` seconds. `why` says what went wrong.
std::optional<LaunchResult> timeLaunch(const std::string& self, LaunchKind kind, double timeout,
                                       std::string& why);

/// The child's side: runs the game (with the host's own flags after the program name) or the bare
/// window, and writes "<peak KiB>" to `reportFd` once its frame is shown. Answers the exit code.
int runLaunchChild(LaunchKind kind, int reportFd, const std::string& dataDir);

}  // namespace bench
