/*
 * Turns nodes of the running scene into driver commands, and waits in short steps until the game
 * reaches the state a test needs. The driver made in SetUp() carries each command and wait, so
 * nothing that touches or waits works before it exists. Longer paths such as enterDayMap() and
 * signInToNetwork() alternate a touch, a wait and a fresh lookup, since a touch can change which
 * nodes are there.
 */
#include "scenarios/Scenario.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Dialog.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/FrontScene.h"
#include "game/maps/ScrollMap.h"
#include "game/social/Fb_Popups.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kGuestButton = 3;
constexpr int kConnectButton = 1435;

}  // namespace

void Scenario::SetUp() {
    driver = std::make_unique<drive::Driver>(drive::DriverOptions{.freshPlayer = freshPlayer});
}

void Scenario::TearDown() {
    driver.reset();
}

void Scenario::tapAt(engine::Vec2 point) {
    // std::to_string writes six decimals, so the point (568, 320) is sent as "tap 568.000000
    // 320.000000".
    run("tap " + std::to_string(point.x) + " " + std::to_string(point.y));
}

void Scenario::tap(const engine::Node& node) {
    const engine::Rect box = node.worldBoundingBox();
    // A box at (100, 40) of size 60 by 20 is tapped at (130, 50).
    tapAt({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
}

void Scenario::click(const engine::Node& node) {
    const engine::Rect box = node.worldBoundingBox();
    run("click " + std::to_string(box.origin.x + box.size.width / 2) + " " +
        std::to_string(box.origin.y + box.size.height / 2));
}

void Scenario::shot(const std::string& name) {
    // Runs whether or not pictures are wanted, so a button that answers nothing fails the test
    // even without VIZIR_SHOTS.
    EXPECT_EQ(run("deaf"), "[]") << name << ": a button there answers nothing";
    if (const char* folder = std::getenv("VIZIR_SHOTS")) {
        std::filesystem::create_directories(folder);
        run("shot " + (std::filesystem::path(folder) / (name + ".png")).string());
    }
}

std::vector<std::string> Scenario::problems() {
    return engine::problems::take();
}

ScrollMap* Scenario::dayMap() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild<ScrollMap>(Tags::TAG_MAP_LAYER) : nullptr;
}

ScrollMap& Scenario::enterDayMap() {
    // Gives the sign-in up to 60 steps of 0.5 s, 30 s in all, and stops as soon as the answer is
    // in.
    for (int i = 0; i < 60 && !VizirClient::getInstance()->getGotUpdateFromServer(); ++i) {
        wait(0.5);
    }
    EXPECT_TRUE(VizirClient::getInstance()->getGotUpdateFromServer()) << "the sign-in never came back";
    wait(3);
    engine::Scene* scene = engine::Engine::stage().runningScene();
    FrontScene* title = scene ? scene->findChild<FrontScene>(FrontScene::kTag) : nullptr;
    const engine::Node* guest = nullptr;
    if (title) {
        // The button sits one level below the title's own children, and more than one of them may
        // hold that tag. Only a visible one counts; if several are visible, the last wins.
        for (const engine::NodePtr& child : title->children()) {
            if (const engine::Node* button = child->findChild(kGuestButton);
                button && button->isVisibleOnScreen()) {
                guest = button;
            }
        }
    }
    if (!guest) {
        ADD_FAILURE() << "the title shows no guest button";
        static ScrollMap* none = nullptr;
        return *none;
    }
    tap(*guest);
    // At most 20 steps of 0.5 s, so the map has 10 s to appear.
    for (int i = 0; i < 20 && !dayMap(); ++i) {
        wait(0.5);
    }
    ScrollMap* map = dayMap();
    if (!map) {
        ADD_FAILURE() << "the day map never came up";
        static ScrollMap* none = nullptr;
        return *none;
    }
    // The title hands over with its two-second transition; touches reach the map after it.
    while (engine::Engine::stage().isInTransition()) {
        wait(0.25);
    }
    wait(0.5);
    return *map;
}

// The title must match exactly. The box keeps its buttons, so look the pointer up again after a
// wait instead of storing it.
engine::Node* Scenario::dialogButton(const std::string& title) {
    engine::Dialog* box = engine::Dialog::showing();
    if (!box) {
        return nullptr;
    }
    for (const auto& button : box->buttons()) {
        if (button->titleText() == title) {
            return button.get();
        }
    }
    return nullptr;
}

// Stops at the first missing step and records a failure there. True means that the last button was
// tapped, not that the network sign-in has finished.
bool Scenario::signInToNetwork(ScrollMap& guestMap, const std::string& name) {
    tap(guestMap.layoutRootChild(ScrollMap::kFriendsButton));
    wait(1);
    engine::Node& connectButton = guestMap.layoutRootChild(ScrollMap::kFacebookBlock).child(kConnectButton);
    if (!connectButton.isVisibleOnScreen()) {
        ADD_FAILURE() << "the side panel shows no connect button";
        return false;
    }
    tap(connectButton);
    wait(1);
    auto* confirmation = guestMap.findChild<Fb_Popups>(Fb_Popups::kTag);
    if (!confirmation) {
        ADD_FAILURE() << "no connect confirmation";
        return false;
    }
    tap(confirmation->button(Fb_Popups::kOkButton));
    wait(1);
    if (!dialogButton("Sign in")) {
        ADD_FAILURE() << "the local network asks for no name";
        return false;
    }
    run("type " + name);
    // Looked up anew, because the command before it lets the driver act on the game.
    tap(*dialogButton("Sign in"));
    return true;
}
