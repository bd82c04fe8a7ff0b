/*
 * Checks which paths the asset code accepts, using a real folder tree with symbolic links and a
 * file outside the asset root. The fixture points the engine at that tree and empties the problem
 * list, so that the tests can match reports to the paths they try.
 */
#include "engine/assets/AssetPath.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct AssetPathTest : ::testing::Test {
    support::TempFolder folder;
    // Read when the fixture is constructed, before SetUp changes the root, so TearDown can put it
    // back.
    fs::path previousRoot = Engine::assetRoot();

    void SetUp() override {
        fs::create_directories(folder / "assets/ui");
        fs::create_directories(folder / "outside");
        support::writeText(folder / "assets/ui/list.plist",
                           "<plist><dict><key>a</key><integer>1</integer></dict></plist>");
        // The file really exists, so a refusal cannot be explained by a missing file.
        support::writeText(folder / "outside/secret.plist", "<plist><dict/></plist>");
        // Two links inside the asset folder: this one leads out of it and must be refused, the
        // next stays within and must work.
        fs::create_directory_symlink(folder / "outside", folder / "assets/link");
        fs::create_directory_symlink(folder / "assets/ui", folder / "assets/alias");
        Engine::setAssetRoot(folder / "assets");
        Engine::setWritablePath(folder / "writable");
        problems::take();
    }
    void TearDown() override { Engine::setAssetRoot(previousRoot); }
};

}  // namespace

TEST_F(AssetPathTest, PathsLeavingTheAssetFolderAreRefusedAndReported) {
    const std::string refused[] = {
        "../outside/secret.plist",
        "ui/../../outside/secret.plist",
        "link/secret.plist",
        (folder / "outside/secret.plist").string(),
        "/etc/passwd",
    };
    for (const auto& path : refused) {
        EXPECT_FALSE(AssetPath::resolve(path)) << path;
        EXPECT_FALSE(PropertyList::loadDictionary(path)) << path;
        // Taking the list also empties it, so the count starts afresh for the next path. The two
        // calls above leave one report between them.
        auto reported = problems::take();
        ASSERT_EQ(reported.size(), 1u) << path;
        EXPECT_NE(reported[0].find(path), std::string::npos);
    }
}

TEST_F(AssetPathTest, PathsInsideTheAssetOrWritableFolderResolve) {
    const std::string allowed[] = {
        "ui/list.plist",
        "./ui/list.plist",
        "ui/../ui/list.plist",
        "alias/list.plist",  // a link that stays inside
        (folder / "assets/ui/list.plist").string(),
    };
    for (const auto& path : allowed) {
        auto dict = PropertyList::loadDictionary(path);
        ASSERT_TRUE(dict) << path;
        EXPECT_EQ(Value(*dict)["a"].asInt(), 1);
    }
    // The file was never written: resolving says where a path leads, not that something is there.
    auto inWritable = AssetPath::resolve((Engine::writablePath() / "friend.png").string());
    ASSERT_TRUE(inWritable);
    EXPECT_EQ(*inWritable, fs::weakly_canonical(Engine::writablePath() / "friend.png"));
    EXPECT_TRUE(problems::take().empty());
    EXPECT_EQ(AssetPath::normalise("a/./b/../c.png"), "a/c.png");
}
