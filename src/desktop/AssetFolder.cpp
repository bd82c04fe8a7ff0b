#include "desktop/AssetFolder.h"

#include <cstdlib>
#include <initializer_list>

namespace desktop {

namespace {

namespace fs = std::filesystem;

/// The baker writes this file into every folder of baked assets.
constexpr const char* kMarker = "densities.txt";

bool holdsAssets(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / kMarker, ec);
}

fs::path tidy(const fs::path& p) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : canonical;
}

}  // namespace

fs::path AssetFolder::find(const fs::path& override, const fs::path& program, const fs::path& builtIn) {
    if (!override.empty()) {
        return override;
    }
    // By name, not through the file system: the program's path is already free of links.
    const fs::path above = program.parent_path().parent_path();
    const fs::path installed = above / "share" / "vizir-tarv";
    const fs::path built = above.parent_path() / "assets";
    for (const fs::path& candidate : {installed, built, builtIn}) {
        if (holdsAssets(candidate)) {
            return tidy(candidate);
        }
    }
    return tidy(built);
}

fs::path AssetFolder::forThisProgram() {
    const char* env = std::getenv("VIZIR_ASSETS");
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        program = "vizir-tarv";
    }
    return find(env ? fs::path(env) : fs::path(), program, VIZIR_DATA_DIR);
}

}  // namespace desktop
