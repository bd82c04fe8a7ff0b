#include "scenarios/SlotScenario.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "game/GameProbe.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/FrontScene.h"
#include "game/core/GameSceneManager.h"
#include "game/popups/TreasureChest.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kGuestButton = 3;

engine::Scene* running() {
    return engine::Engine::stage().runningScene();
}

}  // namespace

void SlotScenario::SetUp() {
    driver = std::make_unique<drive::Driver>(drive::DriverOptions{});
}

void SlotScenario::TearDown() {
    driver.reset();
}

void SlotScenario::tapAt(engine::Vec2 point) {
    run("tap " + std::to_string(point.x) + " " + std::to_string(point.y));
}

void SlotScenario::tap(const engine::Node& node) {
    const engine::Rect box = node.worldBoundingBox();
    tapAt({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
}

void SlotScenario::shot(const std::string& name) {
    if (const char* folder = std::getenv("VIZIR_SHOTS")) {
        std::filesystem::create_directories(folder);
        run("shot " + (std::filesystem::path(folder) / (name + ".png")).string());
    }
}

std::vector<std::string> SlotScenario::problems() {
    return engine::problems::take();
}

long long SlotScenario::coins() {
    return game::probeProfile().coins;
}

void SlotScenario::signIn() {
    for (int i = 0; i < 60 && !VizirClient::getInstance()->getGotUpdateFromServer(); ++i) {
        wait(0.5);
    }
    ASSERT_TRUE(VizirClient::getInstance()->getGotUpdateFromServer()) << "the sign-in never came back";
    wait(3);
    engine::Scene* scene = running();
    FrontScene* title = scene ? scene->findChild<FrontScene>(FrontScene::kTag) : nullptr;
    ASSERT_NE(title, nullptr) << "no title screen";
    const engine::Node* guest = nullptr;
    for (const engine::NodePtr& child : title->children()) {
        if (const engine::Node* button = child->findChild(kGuestButton);
            button && button->isVisibleOnScreen()) {
            guest = button;
        }
    }
    ASSERT_NE(guest, nullptr) << "the title shows no guest button";
    tap(*guest);
    for (int i = 0; i < 20 && running() && running()->findChild<FrontScene>(FrontScene::kTag); ++i) {
        wait(0.5);
    }
    while (engine::Engine::stage().isInTransition()) {
        wait(0.25);
    }
}

Slots& SlotScenario::enterSlotsMap() {
    signIn();
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::SLOTS_MAP, false,
                                                             0, 0);
    for (int i = 0; i < 20 && !slotsMap(); ++i) {
        wait(0.25);
    }
    wait(0.5);
    Slots* map = slotsMap();
    if (!map) {
        ADD_FAILURE() << "the slots map never came up";
        static Slots* none = nullptr;
        return *none;
    }
    return *map;
}

SlotsGamePlay& SlotScenario::enterCity(int index) {
    Slots* map = slotsMap();
    EXPECT_NE(map, nullptr);
    if (map) {
        tap(map->cityButton(index));
        wait(0.8);
        const engine::Rect panel = map->playPanel().worldBoundingBox();
        tapAt({panel.origin.x + panel.size.width / 2, panel.origin.y + 75.0f / 1136.0f * panel.size.width});
    }
    for (int i = 0; i < 20 && !machine(); ++i) {
        wait(0.25);
    }
    wait(0.5);
    SlotsGamePlay* slotMachine = machine();
    if (!slotMachine) {
        ADD_FAILURE() << "the slot room never came up";
        static SlotsGamePlay* none = nullptr;
        return *none;
    }
    return *slotMachine;
}

Slots* SlotScenario::slotsMap() {
    engine::Scene* scene = running();
    return scene ? scene->findChild<Slots>(Tags::TAG_MAP_LAYER) : nullptr;
}

PlaySlots* SlotScenario::slotRoom() {
    engine::Scene* scene = running();
    return scene ? scene->findChild<PlaySlots>(PlaySlots::kTag) : nullptr;
}

SlotsGamePlay* SlotScenario::machine() {
    PlaySlots* room = slotRoom();
    return room ? room->slotMachine() : nullptr;
}

TreasureChest* SlotScenario::chest() {
    engine::Scene* scene = running();
    if (!scene || scene->tag() != Tags::TAG_TREASURE_CHEST_SCENE) {
        return nullptr;
    }
    for (const engine::NodePtr& child : scene->children()) {
        if (auto* found = dynamic_cast<TreasureChest*>(child.get())) {
            return found;
        }
    }
    return nullptr;
}

engine::Node& SlotScenario::control(int tag) {
    return machine()
        ->machineLayout()
        .child(SlotsGamePlay::kHudGroup)
        .child(SlotsGamePlay::kHudPanel)
        .child(tag);
}

void SlotScenario::spinAndSettle() {
    tap(control(SlotsGamePlay::kSpinButton));
    for (int i = 0; i < 40 && machine() && !machine()->machineIdle(); ++i) {
        wait(0.25);
    }
}

void SlotScenario::leaveRoom() {
    for (int i = 0; i < 12 && !slotsMap(); ++i) {
        run("back");
        wait(0.6);
    }
    for (int i = 0; i < 20 && !slotsMap(); ++i) {
        wait(0.25);
    }
    wait(0.3);
    ASSERT_NE(slotsMap(), nullptr) << "the slots map never came back";
}
