#pragma once
// Replacing a small file so that a crash or a full disk never leaves half of it behind, and setting
// a damaged file aside without ever overwriting an earlier one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
  public:
    /// When the new contents reach the disk itself.
    enum class Flush {
        Now,    ///< before the call returns: the rename is flushed too
        Later,  ///< on a background thread after the rename, so the caller does not wait for the disk;
                ///< a process that is killed still leaves the whole new file, as the system holds it
    };

    /// Writes `contents` to a temporary file beside `file` with the given mode, renames it over
    /// `file` and flushes both to the disk, now or later. Answers an empty text, or why it failed
    /// (the old file is then left as it was).
    static std::string write(const std::filesystem::path& file, std::string_view contents,
                             unsigned mode = 0600, Flush flush = Flush::Now);

    /// Waits until every file written with Flush::Later so far is on the disk.
    static void waitForFlushes();

    /// Reads a whole file; nothing when it cannot be opened (a missing file included). `error`
    /// tells why, and stays empty when the file simply does not exist.
    static std::optional<std::string> read(const std::filesystem::path& file, std::string* error = nullptr);

    /// Moves `file` to "<name>.damaged-<n>" with the first n that is free; answers the new path.
    static std::optional<std::filesystem::path> setAside(const std::filesystem::path& file);
};

}  // namespace engine
