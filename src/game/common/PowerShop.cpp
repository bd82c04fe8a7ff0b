/*
 * Builds a hidden shop panel, labels its pack buttons from the screen's style and carries out
 * purchases. The constructor only lays out the slots and texts; createTopButtonsPannel must follow
 * before the buttons react, and it also writes the first counts. A finished touch then goes
 * through topIconsPowerClicked to buy, which draws the kinds, charges the profile, raises the pool
 * entries and sends the server one combined change. The count labels are written by refreshCounts
 * alone, so buy leaves them as they were.
 */
#include "game/common/PowerShop.h"

#include "engine/assets/Layout.h"
#include "engine/base/Random.h"
#include "engine/platform/MessageBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/common/PressAnimation.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"

#include <string>

namespace {

constexpr const char* kLayout = "top_icons/Scene.csb";
constexpr int kContentsLabel = 10;
constexpr int kPriceLabel = 11;

/// The pool's entry of a kind, or nullptr.
PowerEntry entryOf(int kind) {
    // Null entries in the pool are skipped, and the first entry of the kind wins.
    for (const PowerEntry& entry : PowerManager::getInstance()->getAvailablePowerUps()) {
        if (entry && entry->getPowerName() == kind) {
            return entry;
        }
    }
    return nullptr;
}

void setText(engine::Node& node, const std::string& text) {
    // A node that is not a label is left as it is, without an error.
    if (auto* label = dynamic_cast<engine::Label*>(&node)) {
        label->setString(text);
    }
}

}  // namespace

PowerShop::PowerShop(engine::Node& screen, PowerShopStyle style, PowerShopHooks hooks)
    : style_(style), hooks_(std::move(hooks)) {
    powerShopPanel_ = &engine::addLayout(screen, kLayout);
    powerShopPanel_->setVisible(false);
    // Only the kinds this screen counts are shown, centred on the page.
    constexpr int kSlots = 8;
    if (style_.countedKinds < kSlots) {
        // The step is measured between the first two slots before the loop moves them, and the
        // slots are taken to be evenly spaced. With 6 counted kinds and a step of 100, the shift
        // is 100 * 2 / 2 = 100: the last two slots are hidden and the six shown move right by one
        // place.
        const float step = powerShopPage().child(kFirstCount + 1).position().x -
                           powerShopPage().child(kFirstCount).position().x;
        const float shift = step * static_cast<float>(kSlots - style_.countedKinds) / 2;
        for (int kind = 0; kind < kSlots; ++kind) {
            engine::Node& slot = powerShopPage().child(kFirstCount + kind);
            slot.setVisible(kind < style_.countedKinds);
            slot.setPositionX(slot.position().x + shift);
        }
    }
    // The buttons say what this screen's packs hold.
    for (const PowerPack& pack : *style_.packs) {
        engine::Node& button = powerShopPage().child(pack.button);
        setText(button.child(kContentsLabel), packContents(pack));
        setText(button.child(kPriceLabel), packPrice(pack));
    }
}

void PowerShop::createTopButtonsPannel() {
    if (topPanelBuilt_) {
        return;
    }
    topPanelBuilt_ = true;
    // The listeners capture this, so the shop must outlive any touch its buttons can still
    // deliver.
    powerShopPage().child<engine::Button>(kClose).addTouchEventListener(
        [this](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                close();
            }
        });
    refreshCounts();
    for (const PowerPack& pack : *style_.packs) {
        powerShopPage()
            .child<engine::Button>(pack.button)
            .addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
                topIconsPowerClicked(sender, phase);
            });
    }
}

void PowerShop::topIconsPowerClicked(engine::Widget& sender, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Ended) {
        buy(sender.tag());
    }
}

void PowerShop::open() {
    powerShopPanel_->setVisible(true);
    powerShopPage().setVisible(true);
    if (hooks_.showCover) {
        hooks_.showCover();
    }
}

void PowerShop::close() {
    // The lock's open function is called without a check, unlike the cover hooks, so it must be
    // set: calling an empty std::function throws. Opening the shop does not close the lock.
    hooks_.lock.open();
    powerShopPanel_->setVisible(false);
    if (hooks_.hideCover) {
        hooks_.hideCover();
    }
}

void PowerShop::refreshCounts() {
    for (int kind = 0; kind < style_.countedKinds; ++kind) {
        const PowerEntry entry = entryOf(kind);
        // The text sits in the slot's child with tag 0; a kind without a pool entry shows 0.
        setText(powerShopPage().child(kFirstCount + kind).child(0),
                std::to_string(entry ? entry->getTotalAvailableCount() : 0));
    }
}

void PowerShop::buy(int button) {
    const PowerPack* pack = packForButton(*style_.packs, button);
    if (!pack) {
        return;
    }
    playPulse(powerShopPage().child(button), pulses::kShopPack);
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    const std::vector<int> kinds = grantedKinds(*pack, profile->getVizirCoins(), [] {
        return engine::Random::shared().uniform(kFirstDrawnKind, kLastDrawnKind);
    });
    if (kinds.empty()) {
        // Nothing has been charged or granted yet, so a refusal can simply return.
        engine::MessageBox::show("You don't have sufficient Amount, Buy some coins First",
                                 "Unable to Purchase");
        return;
    }
    profile->setVizirCoins(profile->getVizirCoins() - pack->price);
    VizirClient::PLAYER_SERVER_PROFILE_DATA change;
    // The server is sent the difference, not the new balance: a pack of 2500 is reported as -2500.
    change.coins = -pack->price;
    for (int kind : kinds) {
        VizirClient::shortPowerUpTag(kind, change, ClientRecords::POWER_ALLOTTED);
        if (const PowerEntry entry = entryOf(kind)) {
            // A kind drawn three times passes here three times, so its entry rises by three.
            entry->setTotalAvailableCount(entry->getTotalAvailableCount() + 1);
        }
    }
    // Counts each granted kind, the instant win included: the day map's 5000-coin pack adds 1 + 20
    // = 21.
    profile->setPowerUpCount(profile->getPowerUpCount() + static_cast<int>(kinds.size()));
    VizirClient* client = VizirClient::getInstance();
    client->updatePlayerProfileDataToServer(change, change.statusTypes.gamePlay);
    engine::MessageBox::show(style_.successMessage, "Congrats!!!");
}
