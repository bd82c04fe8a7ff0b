// The installed game: what `cmake --install` puts under a prefix, and that game started from a
// folder of its own, far from the build.

#include "desktop/ProgramRunner.h"
#include "desktop/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace testing_support;

namespace {

/// An install writes its list of files into the build folder; the list of the player's own
/// install, kept there for removing it again, is put back afterwards.
class KeptInstallList {
  public:
    KeptInstallList() : file_(std::filesystem::path(VIZIR_BUILD_DIR) / "install_manifest.txt") {
        if (std::filesystem::exists(file_)) {
            kept_ = readFile(file_);
        }
    }
    ~KeptInstallList() {
        if (kept_) {
            writeFile(file_, *kept_);
        } else {
            std::filesystem::remove(file_);
        }
    }

  private:
    std::filesystem::path file_;
    std::optional<std::string> kept_;
};

}  // namespace

TEST(Install, PutsAGameUnderThePrefixThatStartsFromAnyFolderAndReachesTheTitle) {
    TempFolder dir;
    const auto prefix = std::filesystem::canonical(dir.path) / "prefix";
    KeptInstallList keptList;
    auto [installed, log] = runToEnd(VIZIR_CMAKE, {"--install", VIZIR_BUILD_DIR, "--prefix", prefix.string()},
                                     {}, dir / "install.log", 600);
    ASSERT_EQ(installed, 0) << log;

    for (const char* file :
         {"bin/vizir-tarv", "bin/vizir-server", "share/vizir-tarv/densities.txt",
          "share/vizir-tarv/world/world.toml", "share/vizir-tarv/front_scene/MainScene.csb",
          "share/icons/hicolor/48x48/apps/vizir-tarv.png", "share/icons/hicolor/256x256/apps/vizir-tarv.png",
          "share/icons/hicolor/scalable/apps/vizir-tarv.svg"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file)) << file;
    }
    const std::string entry = readFile(prefix / "share/applications/vizir-tarv.desktop");
    for (const char* line :
         {"[Desktop Entry]\n", "\nType=Application\n", "\nExec=vizir-tarv\n", "\nIcon=vizir-tarv\n"}) {
        EXPECT_NE(entry.find(line), std::string::npos) << line << "\n" << entry;
    }

    // Started elsewhere with nothing pointing at the build, it finds what it needs by its own place:
    // the title's pictures, and the world that its own server plays.
    std::filesystem::create_directories(dir / "elsewhere");
    auto env = isolatedGameEnvironment(dir.path);
    env["SDL_VIDEODRIVER"] = "dummy";
    env["VIZIR_ASSETS"] = std::nullopt;
    ProgramRunner game(prefix / "bin/vizir-tarv", {"--verbose"}, env, dir / "game.log", dir / "elsewhere");
    ASSERT_TRUE(game.waitForOutput("title screen shown", 60)) << game.output();
    ASSERT_TRUE(game.waitForOutput("city and collection data are both here", 60)) << game.output();
    const std::string out = game.output();
    EXPECT_NE(out.find("assets in " + (prefix / "share/vizir-tarv").string()), std::string::npos) << out;
    EXPECT_EQ(out.find("missing "), std::string::npos) << out;

    ::kill(game.pid(), SIGTERM);
    EXPECT_EQ(game.wait(10), std::optional<int>(0)) << game.output();
    EXPECT_NE(game.output().find("closed cleanly"), std::string::npos) << game.output();
}
