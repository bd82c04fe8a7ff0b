#pragma once
// Turns asset paths into files, and keeps every asset read inside the asset folder.
//
// An asset path is relative to Engine::assetRoot(). A path that would leave that folder, by "..",
// by naming an absolute place elsewhere or through a symbolic link, is refused with a problem
// report. Absolute paths inside Engine::writablePath() are allowed: downloaded pictures and
// snapshots live there.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetPath {
  public:
    /// The file an asset path names (which need not exist), or nothing, reported, when refused.
    static std::optional<std::filesystem::path> resolve(std::string_view path);
    /// The text of an asset file; nothing, reported as "file <path>", when it is refused or missing.
    static std::optional<std::string> read(std::string_view path);
    /// The path in the one spelling caches use: "/"-separated, without "." or "a/..".
    static std::string normalise(std::string_view path);
    /// Whether `path` lies inside `folder` once links are followed.
    static bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder);
};

}  // namespace engine
