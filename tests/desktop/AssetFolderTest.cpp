// Finding the baked assets from the program's own place, built or installed.

#include "desktop/AssetFolder.h"
#include "desktop/TempFolder.h"

#include <gtest/gtest.h>

using namespace testing_support;
using desktop::AssetFolder;

namespace {

void bakeInto(const std::filesystem::path& folder) {
    writeFile(folder / "densities.txt", "");
}

}  // namespace

TEST(AssetFolder, TakesTheOverrideThenAnInstalledTreeThenTheBuildThenTheBuiltInFolder) {
    TempFolder temp;
    const auto dir = std::filesystem::canonical(temp.path);
    const auto installedGame = dir / "prefix" / "bin" / "vizir-tarv";
    const auto installedAssets = dir / "prefix" / "share" / "vizir-tarv";
    const auto builtGame = dir / "build" / "release" / "bin" / "vizir-tarv";
    const auto builtAssets = dir / "build" / "assets";
    const auto builtIn = dir / "usr" / "share" / "vizir-tarv";
    for (const auto& folder : {installedAssets, builtAssets, builtIn}) {
        bakeInto(folder);
    }

    EXPECT_EQ(AssetFolder::find(dir / "mine", installedGame, builtIn), dir / "mine");
    EXPECT_EQ(AssetFolder::find({}, installedGame, builtIn), installedAssets);
    EXPECT_EQ(AssetFolder::find({}, builtGame, builtIn), builtAssets);
    // A program copied somewhere on its own still finds the prefix it was built for.
    EXPECT_EQ(AssetFolder::find({}, dir / "elsewhere" / "vizir-tarv", builtIn), builtIn);

    // A folder without baked assets does not count; with none anywhere, the build's is named.
    std::filesystem::remove(installedAssets / "densities.txt");
    std::filesystem::remove(builtIn / "densities.txt");
    EXPECT_EQ(AssetFolder::find({}, installedGame, builtIn), dir / "assets");
}
