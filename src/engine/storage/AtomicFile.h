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
    /// Writes `contents` to a temporary file beside `file` with the given mode, flushes it to the
    /// disk and renames it over `file`. Answers an empty text, or why it failed (the old file is
    /// then left as it was).
    static std::string write(const std::filesystem::path& file, std::string_view contents,
                             unsigned mode = 0600);

    /// Reads a whole file; nothing when it cannot be opened (a missing file included). `error`
    /// tells why, and stays empty when the file simply does not exist.
    static std::optional<std::string> read(const std::filesystem::path& file, std::string* error = nullptr);

    /// Moves `file` to "<name>.damaged-<n>" with the first n that is free; answers the new path.
    static std::optional<std::filesystem::path> setAside(const std::filesystem::path& file);
};

}  // namespace engine
