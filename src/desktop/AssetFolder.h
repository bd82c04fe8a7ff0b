#pragma once
// Where the game's baked assets are, for a game run from its build folder and for an installed one,
// from whatever folder it was started in.

#include <filesystem>

namespace desktop {

class AssetFolder {
  public:
    /// The first of: `override` when not empty (the VIZIR_ASSETS variable); share/vizir-tarv beside
    /// the program's folder (an installed tree, wherever it was moved); the build's assets two folders
    /// above it (programs are built into build/<preset>/bin/, assets into build/assets/);
    /// `builtIn`, the data folder of the prefix the program was built for. A folder counts when
    /// the baker's list of pictures is in it; with none found, the build's folder is answered, so
    /// that what is missing gets reported by name.
    static std::filesystem::path find(const std::filesystem::path& override,
                                      const std::filesystem::path& program,
                                      const std::filesystem::path& builtIn);
    /// find() for this process: $VIZIR_ASSETS, this program, the compiled-in data folder.
    static std::filesystem::path forThisProgram();
};

}  // namespace desktop
