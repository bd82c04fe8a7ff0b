#pragma once
// Runs a program with its arguments as they are (no shell, so any text is safe in them) and waits.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct ProcessResult {
    int status = -1;     ///< the exit code; -1 when the program could not start or was killed
    std::string output;  ///< standard output and standard error together
};

class Process {
  public:
    /// Runs `arguments[0]` from the PATH in `directory`.
    static ProcessResult run(const std::vector<std::string>& arguments,
                             const std::filesystem::path& directory);
};

}  // namespace bake
