#pragma once
// Where a desktop program keeps its settings and its data, by the XDG base directory rules.

#include <filesystem>

namespace desktop {

class XdgFolders {
  public:
    /// $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute.
    static std::filesystem::path config();
    /// $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
    static std::filesystem::path data();
    static std::filesystem::path home();
};

}  // namespace desktop
