#pragma once
// The program's flags. Reading them either gives options to run with, or a text to print and the
// code to exit with (help, version, or one line on what was wrong).

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct HostOptions {
    std::string server;   ///< overrides the settings file; empty: not given
    std::string dataDir;  ///< empty: the XDG data folder
    bool fullscreen = false;
    bool verbose = false;
};

class CommandLine {
  public:
    struct Outcome {
        std::optional<HostOptions> options;  ///< set when the program should run
        std::string message;                 ///< otherwise printed, to stdout when exitCode is 0
        int exitCode = 0;
    };
    static Outcome parse(const std::vector<std::string>& args);
    static Outcome parse(int argc, char** argv);
};

}  // namespace desktop
