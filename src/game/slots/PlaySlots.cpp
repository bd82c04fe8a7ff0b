#include "game/slots/PlaySlots.h"

#include "engine/assets/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/SchedClass.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"
#include "game/social/FriendTab.h"

namespace {

constexpr const char* kTopPanel = "top_pannel/Scene.csb";

}  // namespace

engine::ScenePtr PlaySlots::createScene() {
    auto scene = engine::Scene::create();
    if (auto room = create()) {
        scene->addChild(room);
    }
    return scene;
}

std::shared_ptr<PlaySlots> PlaySlots::create() {
    return engine::make<PlaySlots>();
}

PlaySlots::PlaySlots() : profile(PlayerProfileManager::getInstance()) {}

bool PlaySlots::init() {
    setTag(kTag);
    addChild(engine::make<SchedClass>());

    auto background = engine::Sprite::createWithFrame("slot bg 2/" + Slots::slotsCity);
    background->setPosition(568, 320);
    addChild(background);

    topPanel_ = &engine::addLayout(*this, kTopPanel);
    topPanel_->child(kHiddenButton).setVisible(false);
    topPanel_->child(kMenuShade).setZOrder(1);
    topPanel_->child(kHiddenNode).setVisible(false);
    checkStatus();

    if (auto machine = engine::make<SlotsGamePlay>()) {
        slotMachine_ = machine.get();
        topPanel_->addChild(machine, 0);
    }
    addKeyListener(engine::KeyListener{.released = [this](engine::Key) { onKeyReleased(); }});
    return true;
}

void PlaySlots::onKeyReleased() {}

void PlaySlots::checkStatus() {
    engine::Node& hud = topPanel_->child(kHud);
    hud.child<engine::Label>(kLevelText).setString(std::to_string(profile->getUserLevel()));
    hud.child<engine::Label>(kCoinsText).setString(std::to_string(profile->getVizirCoins()));
    hud.child<engine::Label>(kChipsText).setString(std::to_string(profile->getVizirCredits()));
    hud.child<engine::Label>(kPowersText).setString(std::to_string(profile->getPowerUpCount()));
}

engine::Button& PlaySlots::roomMenuButton() const {
    return topPanel_->child<engine::Button>(kMenuButton);
}

engine::Label& PlaySlots::roomCoinsText() const {
    return topPanel_->child(kHud).child<engine::Label>(kCoinsText);
}

engine::Node& PlaySlots::roomMenuShade() const {
    return topPanel_->child(kMenuShade);
}

void PlaySlots::closePlayerMenuByBack() {
    if (roomPlayerMenu_) {
        roomPlayerMenu_->setVisible(false);
    }
    menuOpen = false;
    roomChromeEnabled = true;
    if (slotMachine_) {
        slotMachine_->playSlotsMenuClicked2();
    }
}

PlaySlots::~PlaySlots() {
    if (topPanel_) {
        topPanel_->removeFromParent();
    }
    FriendTab::joiningFriendRoom = false;
    engine::TextureStore::shared().removeAll();
    engine::TextureStore::shared().removeUnused();
}
