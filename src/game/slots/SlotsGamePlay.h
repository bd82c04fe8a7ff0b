#pragma once
// The slot machine of one slot city: five reels of eleven symbols behind twenty paylines, the
// lines and bet controls, spin, stop and auto-spin, the pay table, the win shown line by line with
// an overlay for the big wins, and what a spin leaves to follow: the treasure chest, the
// collection cards, a pending level-up and a completed collection.
//
// Money is kept exact whatever the player presses: a spin is charged when it starts and paid once,
// at the stake it was charged at, when all five reels stand still; nothing starts while a spin is
// unpaid. What a spin wins besides coins waits in a queue until it has been shown, so that an
// overlay, a stop or auto-spin going on never drops it.
//
// The machine lives in the slot room, under the room's top panel; the room is its grandparent.
// The work is split by job: set-up, look and Back here; the controls in SlotsGamePlayControls.cpp,
// the spin in SlotsGamePlaySpin.cpp, the win in SlotsGamePlayWins.cpp and what follows a spin in
// SlotsGamePlayRewards.cpp.

#include "engine/render/ShapeNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/CitiesItems.h"
#include "game/slots/rules/PayTable.h"
#include "game/slots/rules/Paylines.h"
#include "game/slots/rules/SpinEvaluation.h"
#include "game/slots/rules/SpinFollowUps.h"
#include "game/slots/rules/SpinLedger.h"

#include <array>
#include <string>
#include <vector>

class CityDataManager;
class PlaySlots;
class PlayerProfileManager;
class Reel;
class VizirClient;

class SlotsGamePlay : public engine::Layer {
  public:
    // Tags of the machine's layout ("NightSlotGamePlay/Scene.csb").
    static constexpr int kLayoutTag = 1000;
    static constexpr int kHudGroup = 133;
    static constexpr int kHudPanel = 98;
    static constexpr int kAutoSpinButton = 99;
    static constexpr int kSpinButton = 100;
    static constexpr int kFewerLines = 101;
    static constexpr int kMoreLines = 102;
    static constexpr int kHigherBet = 103;
    static constexpr int kLowerBet = 104;
    static constexpr int kLinesText = 105;
    static constexpr int kBetText = 106;
    static constexpr int kTotalBetText = 107;
    static constexpr int kWinText = 108;
    static constexpr int kPayTableGroup = 136;
    static constexpr int kPayTableButton = 474;
    static constexpr int kMaxLineButton = 475;
    static constexpr int kLevelBar = 472;
    static constexpr int kItemsText = 326;
    static constexpr int kCoinsText = 327;
    static constexpr int kLevelText = 328;
    static constexpr int kChatButton = 450;
    static constexpr int kChatShade = 551;
    static constexpr std::array<int, 5> kReelTags{109, 129, 142, 155, 239};
    // The pay-table pages and their buttons.
    static constexpr int kPageOneButtons = 119;
    static constexpr int kPageOneTitle = 155;
    static constexpr int kPageOneClose = 154;
    static constexpr int kPageOneNext = 156;
    static constexpr int kPageTwoButtons = 0;
    static constexpr int kPageTwoClose = 20;
    static constexpr int kPageTwoBack = 21;
    // The win overlay.
    static constexpr int kOverlayTag = 2000;
    static constexpr int kOverlayMenu = 235689;
    static constexpr int kContinueItem = 1;
    static constexpr int kShareItem = 2;

    static constexpr int kStartLines = 20;
    static constexpr int kStartBetPerLine = 10;
    static constexpr float kSymbolScale = 0.42f;
    static constexpr float kPollSeconds = 0.6f;

    static engine::ScenePtr createScene();

    SlotsGamePlay();
    ~SlotsGamePlay() override;
    bool init() override;

    // ---- Set-up and look ----------------------------------------------------------------------
    void nextMethod();
    void slotUiButton();
    /// The second look, worn by eight of the cities.
    void changeSlotsUI();
    /// The pay table's pictures, values and lines for the city.
    void changeImageNow();
    void chatPannel();
    /// Every frame: the level, its bar, the coins and the city's collected items.
    void updateUI(float dt);
    /// The first frame after the build: takes the turning circle away.
    void update(float dt) override;
    /// Back in the slot room: closes the top-most open thing, or leaves for the slots map.
    void backButtonHard();
    /// Ends what still moves after a spin and shows what the spin left to follow.
    void stopOtherActions();

    // ---- Reels, lines and bet -----------------------------------------------------------------
    void createSlot();
    void linesUpdate();
    void betUpdate();
    void betWinAmount();
    void payTableShow();
    void slotLevelProgressMethod();
    void drawLines();
    void lineNumber();

    // ---- Controls -----------------------------------------------------------------------------
    /// The handler of every control of the machine; acts when a touch ends.
    void buttonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// The room's player menu has closed: the controls take touches again.
    void playSlotsMenuClicked2();
    /// The room's player menu has opened: the controls take no touches.
    void playSlotsMenuClicked();
    /// Back while a collections album is open in the room.
    void inventoryBackClicked();

    // ---- The spin -----------------------------------------------------------------------------
    /// Starts a spin: charges it and sets the reels turning. Nothing happens while one is unpaid.
    void initScroll();
    /// Stops the reels that still turn.
    void stopSpin();

    // ---- The win ------------------------------------------------------------------------------
    void imageHighLights(int index);
    void InternalCheck(int index);
    void runWinAnimations();
    void stopEveryAnimation();
    void disableButtons();
    void enableButtons();
    void animationButtonsClicked(engine::MenuItem& item);

    // ---- What follows a spin ------------------------------------------------------------------
    void postUpdateOnServer(int level, int percentage, int coins);
    /// The follow-up poll: the chest, the cards, a level-up, then the next auto spin.
    void checkPopus(float dt);
    void checkIfRoomCompleted(float dt);
    static int totalUnlockedItemsInCity(const CitiesItems::CITYINVENTORYDATA& city);
    void afterCaptureScreenShot(bool succeeded, const std::string& path);

    // ---- What the room, the tests and the driver read -----------------------------------------
    bool machineIdle() const { return reelsIdle_; }
    bool autoSpinActive() const { return autoSpinOn_; }
    bool payTableOpen() const { return payTableOpen_; }
    const game::slots::Stake& stake() const { return stake_; }
    int winAmount() const { return winAmount_; }
    /// The spin last paid.
    const game::slots::SpinResult& lastResult() const { return lastResult_; }
    bool hasFollowUps() const { return !followUps_.empty(); }
    /// Spins charged and spins paid since the machine was built.
    int spinsCharged() const { return spinsCharged_; }
    int spinsPaid() const { return spinsPaid_; }
    const game::slots::CityPayTable& payTable() const { return payTable_; }
    Reel& reel(int index) const { return *reelSymbols[static_cast<std::size_t>(index)]; }
    engine::Node& machineLayout() const { return *machineLayout_; }
    engine::Node& payTablePage(int page) const { return page == 1 ? *payTablePage1_ : *payTablePage2_; }
    engine::Sprite* winOverlay() const { return winOverlay_; }
    engine::MenuItem* continueItem() const { return continueItem_; }
    engine::MenuItem* shareItem() const { return shareItem_; }
    /// The slot room around the machine, or nullptr when the machine stands alone.
    PlaySlots* room() const;

  private:
    engine::Node& controlPanel() const;
    /// The path and the number of a payline (0 for line 1), which show and hide together.
    std::array<engine::Node*, 2> lineNodes(int line) const;
    /// Shows the nodes named for one look ("ownLook", "secondLook") and hides the other's.
    static void showLookOnly(engine::Node& node, bool secondLook);
    void bindButton(engine::Widget& button);
    void showBet();
    void showWin();
    void showCoins();
    void previewLines();
    void turnAutoSpinOff();
    /// Keeps the pictures of the spin and auto-spin faces at hand, so that a face put back after
    /// a spin is not decoded again.
    void holdFaces();
    void setSpinFace(bool spinning);
    void setAutoFace(bool running);
    /// The last spin charged has been evaluated and paid.
    bool spinEvaluated() const { return !ledger_.unsettled(); }
    bool controlsLocked() const;
    bool winOverlayUp() const { return bigWinShown_ || megaWinShown_ || superWinShown_; }
    void openPayTable();
    void closePayTable(int page);
    void openChat();
    void closeChat();
    void reelStopped();
    void checkPositions();
    void scheduleFollowUps(float delay = 0);
    bool showNextFollowUp();
    void showCard(int card);
    void openChest(int stake);
    void playSpinSound(bool loop);
    void share();
    void resetSymbolScales();
    void leaveForSlotsMap();
    /// Back over a popup on the machine (level-up, completed collection, win overlay) answers it
    /// as its own button does; true when one was there.
    bool closePopupByBack();

    VizirClient* client;
    CityDataManager* cityData;
    PlayerProfileManager* profile;

    std::vector<CitiesItems::CITYINVENTORYDATA> ownCollections;
    CitiesItems::CITYINVENTORYDATA cityCollection;
    /// The chosen slot city's name: it picks the look and the pay table.
    std::string slotCityName;
    /// The folder of the symbol pictures, which bears the city's name.
    std::string cityFolder;
    bool secondLook_ = false;
    std::vector<engine::TexturePtr> heldFaces_;

    engine::Node* machineLayout_ = nullptr;
    engine::Node* payTablePage1_ = nullptr;
    engine::Node* payTablePage2_ = nullptr;
    engine::Node* chatPanel = nullptr;
    engine::Button* chatButton = nullptr;
    engine::Node* dimmer = nullptr;
    engine::Button* spinButton = nullptr;
    engine::Button* autoSpinButton = nullptr;
    engine::Button* payTableButton = nullptr;
    engine::Label* linesText = nullptr;
    engine::Label* betText = nullptr;
    engine::Label* totalBetText = nullptr;
    engine::Label* winText = nullptr;
    engine::Label* coinsText = nullptr;
    engine::Label* levelText = nullptr;
    engine::Label* itemsText = nullptr;
    engine::ProgressBar* levelBar = nullptr;
    // The five reels, reel 1 first, each with its eleven symbol sprites.
    std::array<Reel*, game::slots::kReelCount> reelSymbols{};
    // Each payline's drawn path, and the picture of its number beside the reels.
    std::array<engine::ShapeNode*, game::slots::kPaylineCount> paylinePaths{};
    std::array<engine::Node*, game::slots::kPaylineCount> lineSprites{};

    game::slots::PayTable payTables_;
    game::slots::CityPayTable payTable_;
    game::slots::SpinLedger ledger_;
    game::slots::SpinFollowUps followUps_;
    game::slots::SpinResult lastResult_;
    game::slots::Stake stake_{kStartLines, kStartBetPerLine};
    int winAmount_ = 0;

    bool reelsIdle_ = true;
    bool autoSpinOn_ = false;
    bool autoSpinWanted_ = false;
    bool autoButtonIdle_ = true;
    bool payTableOpen_ = false;
    bool winOverlayPending_ = false;
    // One flag for each kind of win overlay, set while it is up.
    bool bigWinShown_ = false;
    bool megaWinShown_ = false;
    bool superWinShown_ = false;
    int spinsCharged_ = 0;
    int spinsPaid_ = 0;
    engine::Sprite* winOverlay_ = nullptr;
    engine::MenuItem* continueItem_ = nullptr;
    engine::MenuItem* shareItem_ = nullptr;
};
