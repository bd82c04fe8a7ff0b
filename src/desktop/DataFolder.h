#pragma once
// The folder that holds one player's game: the key-value store, the device identifier and the
// files the game writes. A game holds its folder's lock while it runs, so a second game on the
// same folder is refused instead of both writing the same store.

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

namespace desktop {

class DataFolder {
  public:
    /// Creates the folder (readable by its owner only) and takes its lock. Answers why not, in a
    /// line fit for the player, when another game holds it or it cannot be made.
    static std::variant<DataFolder, std::string> claim(const std::filesystem::path& folder);
    /// The XDG data folder's "vizir-tarv".
    static std::filesystem::path defaultFolder();

    DataFolder(DataFolder&&) noexcept;
    DataFolder& operator=(DataFolder&&) noexcept;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path storeFile() const { return path_ / "store.txt"; }
    std::filesystem::path deviceIdFile() const { return path_ / "device-id"; }
    /// Where the game writes pictures and snapshots.
    std::filesystem::path writableFolder() const { return path_ / "files"; }

  private:
    DataFolder(std::filesystem::path path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}
    std::filesystem::path path_;
    int lockFd_ = -1;
};

}  // namespace desktop
