#pragma once
// The slot room: the chosen slot city's picture behind its slot machine, under the room's top
// panel with the player's figures and the player menu. The room itself reacts to no key; Back is
// the machine's, which closes the room's panels in turn and then leaves for the slots map.

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <memory>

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
    static constexpr int kChromeGroup = 366;
    static constexpr int kChromeButton = 367;

    static engine::ScenePtr createScene();
    static std::shared_ptr<PlaySlots> create();

    PlaySlots();
    ~PlaySlots() override;
    bool init() override;

    /// The room's own key handler: Back belongs to the slot machine.
    void onKeyReleased();
    /// Writes the level, coins, chips and power-up count into the top panel.
    void checkStatus();

    SlotsGamePlay* slotMachine() const { return slotMachine_; }
    engine::Node& topPanel() const { return *topPanel_; }
    engine::Button& roomMenuButton() const;
    engine::Label& roomCoinsText() const;
    engine::Node& roomMenuShade() const;
    /// Back while the player menu is out: closes what is over the menu, or the menu itself.
    void closePlayerMenuByBack();
    /// The player menu, or nullptr while the room has none.
    engine::Node* roomPlayerMenu() const { return roomPlayerMenu_; }
    /// The gift centre, or nullptr while the room has none.
    engine::Node* roomGiftCenter() const { return roomGiftCenter_; }

    /// The chrome takes taps (no chrome panel is open).
    bool roomChromeEnabled = true;
    /// The player menu is out, or sliding.
    bool menuOpen = false;

  private:
    PlayerProfileManager* profile;
    engine::Node* topPanel_ = nullptr;
    engine::Node* roomPlayerMenu_ = nullptr;
    engine::Node* roomGiftCenter_ = nullptr;
    SlotsGamePlay* slotMachine_ = nullptr;
};
