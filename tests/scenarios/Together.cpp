/*
 * Runs one game at a time against a server that outlives each of them, and steers that game by
 * polling its scene tree in quarter-second steps. A scenario starts with turn, which creates the
 * driver the other steps wait through, then brings up the day map and passes it on to the friends
 * panel steps. Nodes are looked up afresh after waits, because scenes and panels come and go while
 * the game runs.
 */
#include "scenarios/Together.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/client/VizirClient.h"
#include "game/common/NodePath.h"
#include "game/common/Tags.h"
#include "game/core/FrontScene.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/DailySpin.h"
#include "game/social/FacebookManager.h"
#include "game/social/FriendTab.h"

#include <unistd.h>

namespace {

constexpr int kGuestButton = 3;

}  // namespace

void Together::SetUp() {
    // mkdtemp writes the folder's unique name over the X's, so the pattern must be a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "vizir-together-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    server = std::make_unique<drive::SharedServer>(root / "server", 5);
}

void Together::TearDown() {
    // The driver was given a plain pointer to the server, so it has to go first.
    driver.reset();
    server.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

std::filesystem::path Together::folder(const Player& player) const {
    // Only the seed names the folder (Ann's is player-11), so players with equal seeds would share
    // their data.
    return root / ("player-" + std::to_string(player.seed));
}

void Together::turn(const Player& player) {
    // Assignment alone would build the new game while the old one still existed; the reset ends
    // the old one first.
    driver.reset();
    driver = std::make_unique<drive::Driver>(
        drive::DriverOptions{.dataDir = folder(player), .seed = player.seed, .sharedServer = server.get()});
}

void Together::wait(double seconds) {
    // The last step is cut to fit: 0.6 seconds run as 0.25, 0.25 and 0.1. Time spent closing a
    // daily spin is not counted, so a wait can last longer than asked.
    for (double waited = 0; waited < seconds - 1e-9; waited += 0.25) {
        driver->wait(std::min(0.25, seconds - waited));
        engine::Scene* scene = engine::Engine::stage().runningScene();
        auto* spin = scene ? scene->findChild<DailySpin>(Tags::TAG_DAILY_SPIN) : nullptr;
        if (spin && spin->isBuilt()) {
            driver->wait(0.5);
            tap(nodeAt(*spin, {DailySpin::kLayoutRoot, DailySpin::kCloseButton}));
            driver->wait(0.6);
        }
    }
}

bool Together::waitFor(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each step and once more at the end, so zero seconds still
    // gives it one try. Time that the condition itself spends waiting does not count towards the
    // limit.
    for (double waited = 0; waited < seconds; waited += 0.25) {
        if (done()) {
            return true;
        }
        wait(0.25);
    }
    return done();
}

engine::Node* Together::shownBelow(engine::Node& root, int tag) {
    for (const engine::NodePtr& child : root.lookupChildren()) {
        if (child->tag() == tag && child->isVisibleOnScreen()) {
            return child.get();
        }
        // A hidden node with the tag is passed over, yet the search still goes on below it.
        if (engine::Node* found = shownBelow(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

engine::Node* Together::shown(int tag) {
    engine::Stage& stage = engine::Engine::stage();
    if (engine::Node* found = shownBelow(stage.overlay(), tag)) {
        return found;
    }
    engine::Scene* scene = stage.runningScene();
    return scene ? shownBelow(*scene, tag) : nullptr;
}

ScrollMap& Together::dayMapUp() {
    static ScrollMap* none = nullptr;
    const bool up = waitFor(
        [this] {
            if (dayMap()) {
                return true;
            }
            auto guestButton = [this]() -> engine::Node* {
                engine::Scene* scene = engine::Engine::stage().runningScene();
                auto* title = scene ? scene->findChild<FrontScene>(FrontScene::kTag) : nullptr;
                return title ? shownBelow(*title, kGuestButton) : nullptr;
            };
            // A visible button is not enough: the tap also waits for the client's update from the
            // server.
            if (guestButton() && VizirClient::getInstance()->getGotUpdateFromServer()) {
                wait(3);
                // The title may have moved on by itself meanwhile: look again.
                if (engine::Node* guest = guestButton()) {
                    tap(*guest);
                }
            }
            // Even after a tap the answer is no; a later poll finds the map.
            return false;
        },
        40);
    if (!up) {
        ADD_FAILURE() << "the day map never came up";
        return *none;
    }
    while (engine::Engine::stage().isInTransition()) {
        wait(0.25);
    }
    wait(0.5);
    return *dayMap();
}

ScrollMap& Together::connect(const std::string& name) {
    static ScrollMap* none = nullptr;
    if (!signInToNetwork(dayMapUp(), name)) {
        return *none;
    }
    // The login leads to a new title, which moves on by itself.
    waitFor([] { return dayMap() == nullptr; }, 5);
    return dayMapUp();
}

FriendTab* Together::openFriendsPanel(ScrollMap& map) {
    tap(map.layoutRootChild(ScrollMap::kFriendsButton));
    auto panel = [] { return engine::Engine::stage().runningScene()->findChild<FriendTab>(FriendTab::kTag); };
    // The panel may not exist yet, so it is looked up on each poll and tested before its rows are
    // counted.
    if (!waitFor([&] { return panel() && panel()->rowCount() > 0; }, 5)) {
        ADD_FAILURE() << "the friends panel shows no friends";
        return nullptr;
    }
    wait(3.5);  // the online answer and the pictures
    return panel();
}

int Together::friendIndex(const std::string& name) {
    const auto& friends = FacebookManager::getInstance()->installedFriends;
    for (std::size_t i = 0; i < friends.size(); ++i) {
        if (friends[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Together::openFriendCard(FriendTab& panel, int index) {
    constexpr float kLowestRowOnPage = 33;
    // The row's height is read again after every page turn; the loop ends at the last page even if
    // the row still lies too low.
    while (panel.rowOf(index).position().y < kLowestRowOnPage && panel.page() < panel.pages()) {
        panel.nextPage();
        wait(1);
    }
    tap(panel.rowOf(index));
    wait(0.5);
    // A tap that selected another row, or none, answers false here.
    return panel.selected() == index;
}

void Together::joinFriend(ScrollMap& map, const std::string& name) {
    constexpr int kJoin = 572;
    FriendTab* panel = openFriendsPanel(map);
    // A failed ASSERT leaves only this function, so the calling test runs on unless it checks for
    // the failure itself.
    ASSERT_NE(panel, nullptr);
    const int index = friendIndex(name);
    ASSERT_GE(index, 0) << name << " is a friend";
    ASSERT_TRUE(openFriendCard(*panel, index));
    tap(*shownBelow(*panel, kJoin));
}
