/*
 * Builds the bingo room, runs its per-frame work and cleans up when it goes. init first clears
 * what the last round left in statics and managers, then loads the city and its rules, and only
 * then creates the nodes that depend on them. It also starts the play-status and pattern timers
 * and the frame update. From there update keeps the city's item sheet loaded and waits for
 * FourCard::gameOver to begin the round's end. The destructor settles chips that were taken but
 * not charged, and frees the room's sheets if returningFromUI was set.
 */
#include "game/vizir/PlayVizir.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/Hud.h"
#include "game/common/PlayerMenu.h"
#include "game/common/PowerShop.h"
#include "game/core/AnimationManager.h"
#include "game/core/CityDataManager.h"
#include "game/core/CollectionSheets.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/core/Singleton.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/ScrollMap.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/PlayVizirTags.h"

namespace {

constexpr const char* kLayout = "play_menu/Scene.csb";
constexpr const char* kTitleFont = "4panel/High School USA Sans.ttf";
constexpr const char* kPatternSheet = "win_situation/win_situation/win_situations.plist";
constexpr const char* kBallSheet = "VizirBall/VizirBall.plist";
constexpr engine::Vec2 kCentre{568, 320};
constexpr engine::Vec2 kSingleCardWin{578, 294};
constexpr int kRoundOverZ = 1500;
constexpr int kPowerNameZ = 10;
constexpr float kIntroWait = 1.0f;
constexpr int kIntroTurns = 3;

/// Black titles stay readable over any city with a light rim around each letter.
void outlineForCity(engine::Label& label) {
    label.setTextColor({0, 0, 0, 255});
    label.enableOutline({255, 246, 229, 255}, 3);
}

}  // namespace

bool PlayVizir::canPlay = true;
int PlayVizir::noofpannel = 0;
int PlayVizir::cardCostToBeDeductedFromServer = 0;
bool PlayVizir::returningFromUI = false;

engine::ScenePtr PlayVizir::createScene() {
    auto room = engine::make<PlayVizir>();
    // A room that could not be made gives an empty scene, so the caller still gets one to show.
    return room ? engine::Scene::with(room) : engine::Scene::create();
}

PlayVizir::PlayVizir()
    : client_(VizirClient::getInstance()),
      profile_(PlayerProfileManager::getInstance()),
      powers_(PowerManager::getInstance()),
      cityData_(CityDataManager::getInstance()),
      animations_(AnimationManager::getInstance()) {
    // The flag is static and outlives rooms. Clearing it here means the destructor frees the
    // sheets only if leaving for a map was chosen during this room's life.
    returningFromUI = false;
    addTouchListener({.began = [this](const engine::Touch& t) {
        touchBegan(t);
        return false;
    }});
}

bool PlayVizir::init() {
    using namespace room;
    // These statics survive from round to round. GameOver adds the two bonuses to its payout, so
    // an old ranking bonus would be paid again after this round.
    cardCostToBeDeductedFromServer = 0;
    GameOver::extraCoinsFromLeaderBoardWin = 0;
    GameOver::extraChipsFromLeaderBoardWin = 0;

    client_->winnerList.clear();
    client_->setWinnerListReset(true);
    client_->setGameStartedOnServer(false);
    profile_->resetGameInstanceData();
    powers_->resetOccurenceChecks();

    connectingCircle = ConnectingCircle::create();
    connectingCircle->setVisible(false);
    addChild(connectingCircle, kConnectingCircleZ);

    canPlay = true;
    // A room that started over under an open album (the album went with the old room's scene)
    // starts with none.
    ScrollMap::inventoryClicked = false;
    resetVizirPannel();
    noofpannel = 0;
    // A client that is in a running game or has just acquired a room keeps it; only one with
    // neither starts over.
    if (!client_->getIsGameInstanceRunning() && !client_->getAquiredNewRoomInstance()) {
        engine::log::info("USER PLAY CLICKED");
        client_->resetClientInstance();
    }
    schedule(
        kPlayStatusTimer, [this](float dt) { scheduleCheckForPlayStatus(dt); }, kTick);
    profile_->setVizirPanelCompositionData({});

    // The map's data comes first, then the played city is picked by its tag. The background, the
    // rules, the loading title and the sheet lookups below all read cityCollection, so this must
    // stay ahead of them.
    cityData_->loadMapAssetsInfoData(cityData_->getSelectedMapTag(), CityDataManager::OWNER_SELF);
    cityData_->loadCitiesInventoryInfo(mapCollections, CityDataManager::OWNER_SELF);
    cityCollection = cityData_->getCityData(ScrollMap::cityTag);
    // GameOver credits the round's item when this is set, so a leftover from the last round would
    // hand out an item that was not won.
    cityData_->setCardCollected(false);
    engine::Random::shared().seedWithTime();

    buildCityBackground();
    // The special maps share one set of rules each; a day-map city has its own.
    const std::string shared = album::groupRulesKey(cityData_->getSelectedMapTag());
    cityData_->loadCityGamePlayData(shared.empty() ? cityCollection.CityName : shared, cityRules);
    // Needed before the buy buttons are labelled further down.
    cardPrice = cityRules.costPerCard;

    roomLayout = &engine::addLayout(*this, kLayout);
    panelBackdrop = &roomLayout->child(kBackdrop);
    panelBackdrop->setVisible(false);
    createPower();
    singleCardPanel = &roomLayout->child(kSingleCard);
    singleCardPanel->setVisible(false);
    singleCard.attach({.panel = singleCardPanel,
                       .overlay = &singleCardPanel->child(kSingleCardOverlay),
                       .firstPlaceholder = 0,
                       .badCallTag = kSingleCardBadCall,
                       .winParent = roomLayout,
                       .winPosition = kSingleCardWin});
    shadowMethods();

    cardsLayer = engine::make<FourCard>();
    roomLayout->addChild(cardsLayer, -1);
    cardsLayer->setVisible(false);
    // Points into cardsLayer, so it is usable only as long as that layer is held.
    cardsScrollView = &cardsLayer->scrollView();
    createTopBar();
    createPlayerMenu();

    cardCountPanel = &roomLayout->child(kCardCountPanel);
    // Button and price tags must each be four consecutive numbers, as they are reached by adding
    // to the first. A card price of 50 labels the buttons 50, 100, 150 and 200. The buttons stay
    // hidden until the loading intro ends, so nothing can be bought before that.
    for (int n = 1; n <= 4; ++n) {
        auto& buy = cardCountPanel->child<engine::Button>(kBuyOne + n - 1);
        auto& price = buy.child<engine::Label>(kFirstPriceText + n - 1);
        price.setAnchorPoint({0.5f, 0.5f});
        price.setPositionX(91.5f);
        price.setString(std::to_string(n * cardPrice));
        buy.setVisible(false);
        buy.addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                onButtonClickUi(sender);
            }
        });
    }
    cardCountPanel->child<engine::Button>(kCardCountClose)
        .addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                onButtonClickUi(sender);
            }
        });
    buildLoadingAnimation();
    addKeyListener({.released = [this](engine::Key) { onKeyReleased(); }});

    wayToWinSprite = &roomLayout->child<engine::Sprite>(kWayToWin);
    wayToWinSprite->setFrameName("13 Way to wins/1.png");
    wayToWinGame();
    schedule(
        kPatternTimer, [this](float dt) { changeWaytoWinTexture(dt); }, kTick);

    statusLabel = engine::Label::create("Game will start in : " + std::to_string(countdown),
                                        "fonts/arial.ttf", 30, {540, 0}, engine::TextAlign::Center);
    statusLabel->setAnchorPoint({0.5f, 0.5f});
    statusLabel->setTextColor({0, 0, 0, 255});
    statusLabel->setPosition(300, 280);
    statusLabel->setVisible(false);
    cardCountPanel->addChild(statusLabel);

    scheduleUpdate();
    buildRoundLabels();

    powerIcon = &roomLayout->child<engine::Sprite>(kPowerIcon);
    // Only touches that begin inside the icon's bounds are accepted; the power is handled at
    // release.
    powerIcon->addTouchListener(
        {.began =
             [this](const engine::Touch& t) { return powerIcon->worldBoundingBox().contains(t.location); },
         .ended = [this](const engine::Touch& t) { powerButtonClicked(t); }});
    roomLayout->removeChildByTag(kUnusedPlaceholder);
    if (powers_->getJokerCardCount() > 0) {
        createJoker();
    }
    leaderBoard();
    leadeboardTopTen();
    chatPannel();

    // Fixes which parts cover which: the backdrop at 4 lies over the corner controls at 2.
    // findChild is used because a control missing from the layout is simply skipped.
    cardCountPanel->setZOrder(cardCountPanel->zOrder() + 1);
    for (int tag : {kLeaderboard, kMenuButton, kPowerCorner, kPowerIcon}) {
        if (auto* node = roomLayout->findChild(tag)) {
            node->setZOrder(2);
        }
    }
    panelBackdrop->setZOrder(4);
    return true;
}

// Relies on cityCollection being loaded, and sits at -1 so that the layout is drawn over it.
void PlayVizir::buildCityBackground() {
    auto background = engine::Sprite::createWithFrame(cityCollection.CityBackGroundAssetPath);
    background->setPosition(kCentre);
    addChild(background, -1);
}

void PlayVizir::buildLoadingAnimation() {
    using namespace engine;
    auto loading = Label::create("LOADING " + cityCollection.CityName, kTitleFont, 50);
    loading->setAnchorPoint({0.5f, 0.5f});
    outlineForCity(*loading);
    loading->setPosition(568, 400);
    roomLayout->addChild(loading, 10);
    // Three blinks of 0.6 s after the 1 s wait would last until 2.8 s, but the gear's callback
    // hides the label at 2.5 s.
    loading->runAction(
        sequence({delayTime(kIntroWait), repeat(sequence({fadeOut(0.3f), fadeIn(0.3f)}), kIntroTurns)}));

    auto gear = Sprite::create("misc/Sett.png");
    gear->setPosition(kCentre);
    gear->setScale(0.5f);
    addChild(gear, 10);
    Node* label = loading.get();
    Sprite* spinner = gear.get();
    // The gear's end is the end of the intro: after 1 s of waiting and three half turns of 0.5 s,
    // it shows the four buy buttons and sets roomIntroDone. Both nodes are only hidden, not
    // removed, so the captured pointers stay good.
    gear->runAction(sequence(
        {delayTime(kIntroWait), repeat(rotateBy(0.5f, 180), kIntroTurns), callFunc([this, label, spinner] {
             for (int n = 0; n < 4; ++n) {
                 cardCountPanel->child(room::kBuyOne + n).setVisible(true);
             }
             roomIntroDone = true;
             label->setVisible(false);
             spinner->setVisible(false);
         })}));
}

// Both labels are made in advance with opacity 0, so they are in the tree but unseen until
// something fades them in.
void PlayVizir::buildRoundLabels() {
    powerNameLabel = engine::Label::create("", kTitleFont, 50);
    powerNameLabel->setAnchorPoint({0.5f, 0.5f});
    outlineForCity(*powerNameLabel);
    powerNameLabel->setPosition(kCentre);
    powerNameLabel->setOpacity(0);
    roomLayout->addChild(powerNameLabel, kPowerNameZ);

    roundOverLabel = engine::Label::create("ROUND OVER", kTitleFont, 60);
    roundOverLabel->setAnchorPoint({0.5f, 0.5f});
    outlineForCity(*roundOverLabel);
    roundOverLabel->enableShadow({0, 0, 0, 0}, {2, -2}, 1);
    roundOverLabel->setPosition(568, 400);
    roundOverLabel->setOpacity(0);
    roundOverLabel->setScale(1.2f);
    roomLayout->addChild(roundOverLabel, kRoundOverZ);
}

PlayVizir::~PlayVizir() {
    // However the room goes, chips taken for cards that were never dealt come back.
    if (charges.taken() > 0 && !charges.serverChargePosted() && Singleton<PlayerProfileManager>::exists()) {
        profile_->setVizirCredits(profile_->getVizirCredits() + charges.refund());
    }
    cardCostToBeDeductedFromServer = 0;
    if (!returningFromUI) {
        return;
    }
    // Leaving for a map: the room's sheets are no longer needed; the results and the next room
    // would use them again.
    auto& frames = engine::FrameStore::shared();
    frames.removeSheet(kPatternSheet);
    returningFromUI = false;
    frames.removeSheet(kBallSheet);
    // A city without a sheet of its own gives no base, and there is nothing to remove.
    if (auto base = CollectionSheets::forMapCity(cityData_->getSelectedMapTag(), cityCollection.CityName)) {
        frames.removeSheet(*base + ".plist");
    }
    // Comes last, because textures used by the sheets can count as unused only after those sheets
    // are gone.
    engine::TextureStore::shared().removeUnused();
}

void PlayVizir::touchBegan(const engine::Touch& touch) {
    // Closes an open leaderboard when a touch begins outside the winners list. Both pointers may
    // still be null, so they are tested before use.
    if (leaderboardPanel && leaderboardPanel->isVisible() && winnersList &&
        !winnersList->worldBoundingBox().contains(touch.location)) {
        closeLeaderboardAtOnce();
    }
}

void PlayVizir::resetVizirPannel() {
    // The cards layer's statics outlive a room; the meter, the joker and the cards are this room's.
    FourCard::canClick = true;
    // Must be cleared before the first update: a value left true by the last round would start the
    // round-over sequence on the new room's first frame.
    FourCard::gameOver = false;
    meter = {};
    jockerCardActive = false;
    cards.clear();
}

void PlayVizir::update(float /*dt*/) {
    // The city's item pictures must stay at hand for the round's item and the popups after it.
    if (auto base = CollectionSheets::forMapCity(cityData_->getSelectedMapTag(), cityCollection.CityName)) {
        const std::string plist = *base + ".plist";
        auto& frames = engine::FrameStore::shared();
        // The check runs every frame but loads only when the sheet is missing. Another room's
        // destructor may remove this same sheet, and the next frame then brings it back.
        if (!frames.hasSheet(plist)) {
            engine::TextureStore::shared().load(*base + ".png");
            frames.addSheet(plist);
        }
    }
    removeChildByTag(ConnectingCircle::kTag);
    refreshTopBar();
    // gameOver can stay true for many frames, so roundOverStarted is what limits the sequence to a
    // single start.
    if (FourCard::gameOver && !roundOverStarted) {
        roundOverAnimation();
    }
}
