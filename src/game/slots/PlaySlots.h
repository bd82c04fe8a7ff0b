#pragma once
// The slot room: the chosen slot city's picture behind its slot machine, under the room's top
// panel with the player's figures and the player menu. The room itself reacts to no key; Back is
// the machine's, which closes the room's panels in turn and then leaves for the slots map.

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/AlbumClosing.h"
#include "game/common/PlayerMenu.h"
#include "game/common/ScreenLock.h"

#include <memory>

class GiftCenter;
class PlayerProfileManager;
class SlotsGamePlay;

class PlaySlots : public engine::Layer {
  public:
    static constexpr int kTag = 235685;  ///< TAG_SLOT_ROOM
    // Children of the top panel ("top_pannel/Scene.csb").
    static constexpr int kHud = 353;
    static constexpr int kLevelText = 630;
    static constexpr int kCoinsText = 355;
    static constexpr int kChipsText = 358;
    static constexpr int kPowersText = 364;
    static constexpr int kHiddenButton = 352;
    static constexpr int kMenuButton = 370;
    static constexpr int kMenuShade = 371;
    static constexpr int kHiddenNode = 369;
    static constexpr int kSidePanel = 366;
    static constexpr int kSidePanelClose = 367;
    // The room's own entries of the player menu: leave the room, and the city's name.
    static constexpr int kLeaveEntry = 195;
    static constexpr int kCityTitle = 196;

    static engine::ScenePtr createScene();
    static std::shared_ptr<PlaySlots> create();

    PlaySlots();
    ~PlaySlots() override;
    bool init() override;

    /// The room's own key handler: Back belongs to the slot machine.
    void onKeyReleased();
    /// Writes the level, coins, chips and power-up count into the top panel.
    void checkStatus();
    /// The chrome's buttons: the menu's entries, the room's own two and the gift centre's close.
    void buttonClicked(int tag);

    SlotsGamePlay* slotMachine() const { return slotMachine_; }
    engine::Node& topPanel() const { return *topPanel_; }
    engine::Button& roomMenuButton() const;
    engine::Label& roomCoinsText() const;
    engine::Node& roomMenuShade() const;
    /// The player menu's root, or nullptr while the room has none.
    engine::Node* roomPlayerMenu() const { return menu_ ? &menu_->root() : nullptr; }
    PlayerMenu* playerMenu() const { return menu_.get(); }
    GiftCenter* roomGiftCenter() const { return roomGiftCenter_; }
    /// Back while the player menu is out: closes what is over the menu, or the menu itself.
    void closePlayerMenuByBack();
    /// Closes the album opened over the room, or the popup on top of it.
    void closeAlbum();

    /// The chrome takes taps (no chrome panel is open).
    bool roomChromeEnabled = true;

  private:
    ScreenLock chromeLock();
    void buildPlayerMenu();
    /// Until the player has seen it once, the step on the bet controls, a moment after the room opens.
    void offerBetTutorial();
    void addRoomEntries(engine::Node& container);
    void openAlbum(bool onProfile);
    void leaveRoom();
    bool hasHere(int tag) const { return findChild(tag) != nullptr; }

    PlayerProfileManager* profile;
    engine::Node* topPanel_ = nullptr;
    std::unique_ptr<PlayerMenu> menu_;
    GiftCenter* roomGiftCenter_ = nullptr;
    SlotsGamePlay* slotMachine_ = nullptr;
    AlbumClosing albumClosing_;
};
