#pragma once
// The bingo room, where one multiplayer round of one city is played.
//
// A room lives for one round: it waits for the server to give it a room, counts down the joining
// time on the server's clock while the player buys one to four cards, deals them, calls a ball
// every five seconds, lets the player daub, play power-ups and claim bingos, and ends with the
// round's results, a popup or a new room. One card is drawn on the room's own layout; two to four
// on the cards layer (FourCard). Both are played by the same code below: the rules of each card
// are a BingoCard, its drawing a CardView.
//
// The work is split by job over several files: PlayVizir.cpp (building the room and what runs
// every frame), PlayVizirEntry.cpp (the room assignment, purchase and join countdown),
// PlayVizirLeave.cpp (Back, leaving and the round's end), PlayVizirCards.cpp (daubing, claims and
// wins), PlayVizirBalls.cpp, PlayVizirPowers.cpp (the meter, power-ups and the joker),
// PlayVizirPlacement.cpp (power-ups on tiles, present boxes, instant wins), PlayVizirStatus.cpp
// (the room's status, winners and ranking bonus) and PlayVizirPanels.cpp (the room's chrome).

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/RadialProgress.h"
#include "engine/ui/ScrollView.h"
#include "game/core/CitiesItems.h"
#include "game/core/InGamePowerUps.h"
#include "game/popups/TutorialScreen.h"
#include "game/vizir/CardView.h"
#include "game/vizir/rules/BingoCard.h"
#include "game/vizir/rules/CardCharges.h"
#include "game/vizir/rules/CardDeal.h"
#include "game/vizir/rules/PowerMeter.h"
#include "game/vizir/rules/PowerPlacement.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnimationManager;
class ChatScreen;
class GiftCenter;
class Hud;
class PlayerMenu;
class PowerShop;
class CityDataManager;
class ConnectingCircle;
class FourCard;
class PlayerProfileManager;
class PowerManager;
class VizirClient;

class PlayVizir : public engine::Layer, public TutorialScreen {
  public:
    // ---- Round state that the room's popups and the screens after the round read ----

    /// The room takes purchases and daubs; its popups close it while they are open.
    static bool canPlay;
    /// Cards bought for this round, 0 to 4.
    static int noofpannel;
    /// Chips taken from the player for this round's cards that the server has not been charged
    /// yet; leaving the room gives exactly these back. 0 once the cards are dealt.
    static int cardCostToBeDeductedFromServer;
    /// The room is being left for a map, so it frees its sheets as it goes.
    static bool returningFromUI;

    static engine::ScenePtr createScene();

    PlayVizir();
    ~PlayVizir() override;
    bool init() override;
    void update(float dt) override;

    /// Leaves the room for the map the player came from: the chips of cards not yet charged come
    /// back, the server hears that the player left. The quit popup's "leave" ends here.
    void leaveRoom();
    /// The room takes taps on its cards (no panel is open).
    bool acceptsCardTouches() const { return canPlay && cardTouchEnabled && cardsTakeTaps(); }

    // ---- The first-run tutorial's steps in the room (PlayVizirTutorial.cpp) ----
    engine::Node* tutorialControl(TutorialControl control) override;
    bool tutorialPress(TutorialControl control, engine::Node& proxy) override;

  private:
    /// A bought card: its rules, its drawing and what lies on its tiles.
    struct PlacedSprite {
        game::vizir::PlacedPower power;
        engine::SpritePtr sprite;
    };
    struct PlayedCard {
        game::vizir::BingoCard rules;
        CardView* view = nullptr;
        game::vizir::FreeTiles freeTilePositions;
        std::vector<PlacedSprite> poww;  ///< the power sprites placed on its tiles this round
        bool holdsItem = false;
        bool lossShown = false;
    };

    // ---- Building (PlayVizir.cpp) ----
    /// The round state a new room starts from.
    void resetVizirPannel();
    void buildCityBackground();
    void buildLoadingAnimation();
    void buildRoundLabels();
    void touchBegan(const engine::Touch& touch);

    // ---- Entry, purchase and join countdown (PlayVizirEntry.cpp) ----
    void scheduleCheckForPlayStatus(float dt);
    void newGameTimer(float dt);
    void showJoinText();
    void buttonClicked(int cards);
    bool verifyVizirCoinsAvailability(int cards);
    bool hasCardData() const;
    void startRoundForPlayer();
    void giveUpWithoutCards();
    void resetWinnerList();

    // ---- Leaving and the round's end (PlayVizirLeave.cpp) ----
    void onKeyReleased();
    void backButtonHard();
    void changeMap();
    void inventoryBackClicked();
    /// Opens the collections album over the room, on the player's profile page or on the map.
    void openAlbum(bool onProfile);
    /// The album and whatever lies over it go at once (the round's end).
    void closeAlbumAtOnce();
    void roundOverAnimation();
    void keepUnplayedPower();
    void removeUpperLayer();
    void callGameOver(float dt);
    void restartRoom();
    void giveBackUnchargedChips();
    void stopRoundTimers();

    // ---- Cards: daubs, claims and wins (PlayVizirCards.cpp) ----
    void createVizirPannel(const std::vector<game::vizir::CardNumbers>& dealt);
    void nodeClicked(int card, int tile);
    void daubed(int card, int tile);
    void vizirClicked(int card);
    void sendClaim(int card);
    void confirmIfUserWinCard(float dt);
    void youWin(int card);
    void youLosse(int card);
    /// Cards lost to a false claim this round.
    int looseCount() const;
    void everyCardLost();
    CardView::Dauber dauber() const;
    bool cardsTakeTaps() const;
    game::vizir::RoundClaims roundClaims() const;

    // ---- Balls (PlayVizirBalls.cpp) ----
    void createBalls();
    void goneBalls();
    void moveAction(float dt);
    void callNextBall();
    void endOfBalls();
    void reloadServerOrder();

    // ---- Power meter, power-ups and the joker (PlayVizirPowers.cpp) ----
    void createPower();
    void meterStep();
    void setPowerTexture();
    void powerButtonClicked(const engine::Touch& touch);
    /// What a tap on the power icon does; false when there was no power to use.
    bool usePowerIcon();
    void offerPowerUpsStep();
    void offerPlaceBidStep();
    void firstPannel();
    void drainMeter();
    void createJoker();
    void jokerClicked();
    void disarmJoker();
    void useJokerOn(int card);

    // ---- Power-ups on tiles, present boxes, instant wins (PlayVizirPlacement.cpp) ----
    void addPowerToCard(int card, int kind);
    void setRandomPower(int card, int kind, const std::string& key);
    /// Makes the round's parachute boxes, out of the tree, and the picture they land as, so that
    /// their drop makes and decodes nothing in the middle of the round.
    void prepareParachutes();
    void presentBoxes();
    void setPowerListeners(int card, std::size_t index);
    void powerSpriteTapped(int card, std::size_t index);
    void verifyInstantWin(int card, int tile);
    void hidePowerSprites(int card);
    void hideAllPowerSprites();

    // ---- Collection item of the round ----
    void shadowMethods();
    int getRandomActiveShadowCard();
    void showRoundItem();

    // ---- Status poll, winners and ranking bonus (PlayVizirStatus.cpp) ----
    void leaderBoard();
    void leadeboardTopTen();
    void addLastElement();
    void UpdateLeaderBoardPannel(float dt);
    void UpdateLeaderBoardUI(float dt);
    void showWinners();
    void updateRankingBonus();
    void showStatusBox();
    /// The status box's touch: it opens the leaderboard when it begins on the box.
    bool leaderBoardClicked(engine::Node& box, const engine::Touch& touch);
    void leaderBoardClickedMethod();
    void transButtonClicked();
    void closeLeaderboardAtOnce();

    // ---- Panels and menus (PlayVizirPanels.cpp) ----
    void createTopBar();
    void refreshTopBar();
    void createPlayerMenu();
    void showRoomTitle();
    /// The rating entry: the room only says whether the player has rated already.
    void rateEntry();
    void askToLeave();
    void onButtonClickUi(engine::Node& sender);
    void wayToWinGame();
    void changeWaytoWinTexture(float dt);
    void openWayToWin();
    void closeWayToWin();

    // ---- The room chat (PlayVizirChat.cpp) ----
    void chatPannel();
    /// The chat button or the chat's close button; answers whether it was one of them.
    bool chatButtonClicked(engine::Node& sender);
    std::shared_ptr<ChatScreen> chatPanel;
    /// Under the social-login prompt that the Facebook entry opens, the card list keeps still
    /// until the prompt is gone.
    void stillCardsUnderLoginPrompt();
    std::shared_ptr<GiftCenter> giftCentre;

    // The managers this room works with.
    VizirClient* client_;
    PlayerProfileManager* profile_;
    PowerManager* powers_;
    CityDataManager* cityData_;
    AnimationManager* animations_;

    // Nodes of the room's screen; the layout owns them for the room's life.
    engine::Node* roomLayout = nullptr;
    engine::Node* panelBackdrop = nullptr;
    engine::Node* singleCardPanel = nullptr;
    engine::Node* cardCountPanel = nullptr;
    engine::Sprite* wayToWinSprite = nullptr;
    engine::Node* wayToWinPanel = nullptr;
    engine::Sprite* powerIcon = nullptr;
    engine::Node* leaderboardPanel = nullptr;
    engine::ListView* winnersList = nullptr;
    std::shared_ptr<FourCard> cardsLayer;
    engine::ScrollView* cardsScrollView = nullptr;
    std::shared_ptr<ConnectingCircle> connectingCircle;
    engine::LabelPtr statusLabel;
    engine::LabelPtr roundOverLabel;
    engine::LabelPtr powerNameLabel;
    engine::RadialProgressPtr progressPower;
    engine::MenuItemSpritePtr joker;
    engine::NodePtr leaderboardCloseMenu;
    std::unique_ptr<Hud> hud;
    std::unique_ptr<PowerShop> topButtonsPanel;  ///< the power-up shop
    std::unique_ptr<PlayerMenu> menu;
    std::array<engine::Sprite*, 3> podiumPictures{};

    // The city and its rules.
    CitiesItems::CITYDATA cityRules;
    CitiesItems::CITYINVENTORYDATA cityCollection;
    std::vector<CitiesItems::CITYINVENTORYDATA> mapCollections;
    int cardPrice = 0;

    // Entry and countdown.
    int countdown = 45;
    float playStatusElapsed = 0;
    int noDataTicks = 0;
    bool buyArmed = true;
    bool waitingForRound = true;
    bool roundStarted = false;
    game::vizir::CardCharges charges;

    // Panels and locks.
    bool cardTouchEnabled = false;
    bool roomIntroDone = false;
    int patternIndex = 0;

    // The round's end.
    bool roundOverStarted = false;
    bool winClaimPending = false;
    bool roundOverShown = false;

    // The cards.
    CardView singleCard;
    std::vector<PlayedCard> cards;
    int roundItemIndex = 0;
    /// This room plays for the item kept by a second chance, at twice the price.
    bool secondChanceRound = false;
    engine::SpritePtr singleCardItemSprite;
    /// The round's item on a card of the cards layer.
    engine::SpritePtr roundItemSprite;
    /// The parachute boxes made for the round, four a card, waiting for their drop.
    std::vector<engine::SpritePtr> parachutes;
    engine::TexturePtr landedBoxPicture;

    // The balls.
    std::vector<int> ballOrder;
    std::vector<engine::SpritePtr> ballRack;
    std::vector<engine::ButtonPtr> calledNumbersBoard;
    /// What a called number's button shows, at hand before the first call.
    engine::TexturePtr calledNumberPicture;
    int ballIndex = 0;
    bool firstCall = true;

    // The meter and the power-ups.
    game::vizir::PowerMeter meter;
    PowerEntry currentPower;
    std::string currentPowerKey;
    std::string currentPowerText;
    std::string powerIconName;
    bool doubleXpApplied = false;
    bool jockerCardActive = false;

    // The status poll.
    bool statusPolled = false;
    bool statusShowsBingos = false;
    bool statusBoxMoved = false;
    int shownBingosLeft = -1;
};
