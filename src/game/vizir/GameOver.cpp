/*
 * Runs the results scene after a round: it shows the played collection, congratulates a player
 * among the first three and decides what the continue button leads to. createScene stores the city
 * in a static before making the layer, because init reads the collection through it. The
 * animations start at once, or after a poll finds the congratulation popup gone. A press on
 * continue checks for a completed collection, then for an unanswered payout, then for a level-up,
 * and otherwise starts the next round.
 */
#include "game/vizir/GameOver.h"

#include "engine/assets/Layout.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/core/SchedClass.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/CollectionComplete.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/CongratsScreen.h"
#include "game/popups/LevelUp.h"
#include "game/popups/PopupParts.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/GameOverRules.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr const char* kLayout = "GameOverScene/Scene.csb";
constexpr const char* kPresentBox = "powerUp/PresentBox.png";
constexpr const char* kPollCongrats = "runNextAnimation";

constexpr int kResultPanel = 140;
constexpr int kExperienceLabel = 49;
constexpr int kCoinsLabel = 50;
constexpr int kChipsLabel = 51;
constexpr int kPowersLabel = 101;
constexpr int kContinueButton = 152;
constexpr const char* kAwaitPayoutAnswer = "awaitPayoutAnswer";
constexpr float kAwaitPayoutPoll = 0.1f;
constexpr int kCollectionPanel = 22;

constexpr int kItemCount = 12;
constexpr int kPodiumPlaces = 3;
constexpr int kBackgroundZ = -10;
constexpr int kPresentBoxZ = 10;
constexpr engine::Vec2 kPresentBoxAt{568, 310};
constexpr float kPresentBoxStartScale = 0.2f;
constexpr float kCongratsPoll = 0.1f;

constexpr std::array<float, 3> kSlotColumns{830, 918, 1001};
constexpr std::array<float, 4> kSlotRows{329, 260, 191, 123};

/// A winner's id as the server sends it, or nothing when it is not a whole number.
std::optional<int> userIdOf(const std::string& text) {
    int id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Both tests are needed: an empty text or a number too large for int sets the error, while
    // "42a" reads 42 without error but stops before the end.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

}  // namespace

int GameOver::nameTag = 0;
int GameOver::extraCoinsFromLeaderBoardWin = 0;
int GameOver::extraChipsFromLeaderBoardWin = 0;

engine::ScenePtr GameOver::createScene(int city) {
    // This must be set before the layer is made, since init loads the collection for nameTag.
    nameTag = city;
    auto scene = engine::Scene::create();
    if (auto layer = engine::make<GameOver>()) {
        scene->addChild(layer);
    }
    return scene;
}

GameOver::~GameOver() {
    popups::emptyTextureCache();
}

bool GameOver::init() {
    for (int i = 0; i < kItemCount; ++i) {
        // Slots fill row by row, three to a row: slot 7 is column 1 of row 2, at {918, 191}.
        itemSlotPositions_[static_cast<std::size_t>(i)] = {kSlotColumns[static_cast<std::size_t>(i % 3)],
                                                           kSlotRows[static_cast<std::size_t>(i / 3)]};
    }
    addChild(engine::make<SchedClass>());
    // The collection has to be loaded before the rules key is chosen, which may fall back on its
    // CityName, and before the item count and background are read.
    reloadCollection();

    CityDataManager* cityData = CityDataManager::getInstance();
    // The high-roller, VIP and limited maps share one set of rules each; the day map's cities
    // have their own.
    std::string rulesKey = album::groupRulesKey(cityData->getSelectedMapTag());
    // An empty key means the map has no shared rules, so the city's own name is used; a group key
    // is also written to ScrollMap::cityName.
    if (rulesKey.empty()) {
        rulesKey = playedCollection_.CityName;
    } else {
        ScrollMap::cityName = rulesKey;
    }
    cityData->loadCityGamePlayData(rulesKey, cityRules_);
    roundExperience_ = 0;
    ScrollMap::inventoryClicked = false;

    layoutRoot_ = &engine::addLayout(*this, kLayout);
    auto container = engine::Node::create();
    container->setPosition(kPresentBoxAt);
    auto box = engine::Sprite::create(kPresentBox);
    box->setScale(kPresentBoxStartScale);
    // The box starts at a fifth of its size and fully transparent, so it is in place but unseen.
    // Its container holds the position, leaving the box free to scale about its own spot.
    box->setOpacity(0);
    presentBoxSprite_ = box.get();
    container->addChild(box);
    presentBoxContainer_ = container.get();
    layoutRoot_->addChild(container, kPresentBoxZ);

    // This is the "before" side of roundCompletedCollection. Counted later it could already
    // include the round's last item, and 12 against 12 would hide the completion.
    previousUnlockedCount_ = unlockedItemCount(playedCollection_);
    // The sheet comes before the background and the item slots, because both ask for frames by
    // name.
    loadCollectionSheet();
    if (!playedCollection_.CityBackGroundAssetPath.empty()) {
        auto background = engine::Sprite::createWithFrame(playedCollection_.CityBackGroundAssetPath);
        background->setPosition(568, 320);
        addChild(background, kBackgroundZ);
    }
    uiElements();
    checkCongratulations();
    // When a popup was due, the poll set up by checkCongratulations starts the animations instead;
    // starting them here too would run them twice.
    if (!congratsShown_) {
        startAnimations();
    }
    return true;
}

void GameOver::reloadCollection() {
    playedCollection_ = popups::ownCollection(nameTag);
}

void GameOver::loadCollectionSheet() const {
    const std::string base = collectionSheetBase(CityDataManager::getInstance()->getSelectedMapTag(),
                                                 playedCollection_.InventoryAssetsFolderPath);
    // An empty base means there is no sheet to load, and the lookup avoids adding one that is
    // already there.
    if (!base.empty() && !engine::FrameStore::shared().hasSheet(base + ".plist")) {
        engine::FrameStore::shared().addSheet(base + ".plist");
    }
}

std::string GameOver::itemFrame(int item, bool unlocked) const {
    // The path is joined without a separator, so it must bring its own. Item 4 ends in "4.png"
    // when unlocked and "4_locked.png" when locked.
    return playedCollection_.InventoryAssetsFolderPath + std::to_string(item) +
           (unlocked ? ".png" : "_locked.png");
}

void GameOver::uiElements() {
    resultPanel_ = &layoutRoot_->child(kResultPanel);
    experienceLabel_ = &resultPanel_->child<engine::Label>(kExperienceLabel);
    coinsLabel_ = &resultPanel_->child<engine::Label>(kCoinsLabel);
    chipsLabel_ = &resultPanel_->child<engine::Label>(kChipsLabel);
    powersLabel_ = &resultPanel_->child<engine::Label>(kPowersLabel);
    continueButton_ = &resultPanel_->child<engine::Button>(kContinueButton);
    // Three labels are blanked so the layout's sample text does not show; the powers label keeps
    // its text here.
    for (engine::Label* label : {experienceLabel_, coinsLabel_, chipsLabel_}) {
        label->setString("");
    }
    popups::onPress(*continueButton_, [this] { uiElementsClicked(); });
    showCollection();
}

void GameOver::showCollection() {
    engine::Node& panel = resultPanel_->child(kCollectionPanel);
    const auto& items = playedCollection_.InventoryItems;
    // The loop stops at the shorter of the collection and the 12 slots, so a short collection
    // leaves the remaining slots as the layout has them.
    for (int i = 0; i < static_cast<int>(items.size()) && i < kItemCount; ++i) {
        // Slot and count label carry the same tag i, the label as a child of its slot.
        auto& slot = panel.child<engine::Sprite>(i);
        auto& count = slot.child<engine::Label>(i);
        // Both lists are appended to, so index i stands for item i as long as this runs once per
        // layer.
        itemSlots_.push_back(&slot);
        itemCountLabels_.push_back(&count);
        const auto& item = items[static_cast<std::size_t>(i)];
        slot.setFrameName(itemFrame(i, item.ItemUnlocked));
        count.setString(std::to_string(item.ItemCount));
        count.setVisible(item.ItemUnlocked);
    }
}

void GameOver::checkCongratulations() {
    congratsShown_ = false;
    const int me = PlayerProfileManager::getInstance()->getPlayerUserID();
    const auto& winners = VizirClient::getInstance()->winnerList;
    for (int place = 0; place < kPodiumPlaces && place < static_cast<int>(winners.size()); ++place) {
        // An id that could not be read is an empty optional, which equals no number, so that
        // winner is passed over.
        if (userIdOf(winners[static_cast<std::size_t>(place)].id) != me) {
            continue;
        }
        // The poll is scheduled for the first match alone; a player holding two places gets two
        // popups but one poll.
        if (!congratsShown_) {
            schedule(
                kPollCongrats, [this](float dt) { runNextAnimation(dt); }, kCongratsPoll);
        }
        congratsShown_ = true;
        // The list index is zero-based, so the first entry is rank 1. If no popup could be made,
        // the poll finds none and goes on at its next tick.
        if (auto popup = CongratsScreen::initWithRank(place + 1)) {
            layoutRoot_->addChild(popup, kCongratsZ);
        }
    }
}

void GameOver::runNextAnimation(float /*dt*/) {
    if (layoutRoot_->findChild(CongratsScreen::kTag) == nullptr) {
        // The poll is stopped before the animations begin, otherwise the next tick would start
        // them again.
        unschedule(kPollCongrats);
        startAnimations();
    }
}

bool GameOver::roundCompletedCollection() const {
    // Going from 11 to 12 items counts as completing; a collection already at 12 before the round
    // does not.
    return currentUnlockedCount_ == kItemCount && previousUnlockedCount_ < kItemCount;
}

void GameOver::handleCompletion() {
    if (completionHandled_) {
        return;
    }
    // Both callPopUps and the continue button can lead here, so the flag is set before anything
    // else and the cards are deducted once.
    completionHandled_ = true;
    resultPanel_->setVisible(false);
    // The server is told just when the deduction reports true.
    if (CityDataManager::getInstance()->saveDeductInventoryCardAtOnce(nameTag)) {
        VizirClient::getInstance()->syncCitiesInventoryPlayDataToServer(0, 0, -1, -1, true);
    }
    if (auto popup = CollectionComplete::create()) {
        if (engine::Scene* scene = this->scene()) {
            scene->addChild(popup, 1, CollectionComplete::kTag);
        }
    }
}

void GameOver::callPopUps() {
    // A completed collection goes first; the return leaves the profile's level-up mark untouched.
    if (roundCompletedCollection()) {
        handleCompletion();
        return;
    }
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    if (profile->getIsUserLevelUp() && !levelUpShown_) {
        // The profile's mark is cleared once used, and this flag keeps the same layer from opening
        // a second popup if the mark is raised again.
        levelUpShown_ = true;
        profile->setIsUserLevelUp(false);
        if (auto popup = LevelUp::create()) {
            if (engine::Scene* scene = this->scene()) {
                scene->addChild(popup, 1, LevelUp::kTag);
            }
        }
        layoutRoot_->setVisible(false);
        continueButton_->setVisible(false);
        continueButton_->setEnabled(false);
        continueButton_->setColor({127, 127, 127});
    }
}

void GameOver::uiElementsClicked() {
    if (roundCompletedCollection()) {
        handleCompletion();
        return;
    }
    // The wait applies just when a payout was begun, so a press before that is not held up.
    if (payoutStarted_ && VizirClient::getInstance()->awaitsProfileAnswer()) {
        // A level the round brought comes with the server's answer to the payout; going on
        // before it would never offer the level-up and its reward.
        continueButton_->setEnabled(false);
        schedule(
            kAwaitPayoutAnswer,
            [this](float) {
                // When the answer is in, the poll ends and the press is handled afresh from the
                // top, because the answer may have raised the level-up mark that the checks below
                // read.
                if (!VizirClient::getInstance()->awaitsProfileAnswer()) {
                    unschedule(kAwaitPayoutAnswer);
                    continueButton_->setEnabled(true);
                    uiElementsClicked();
                }
            },
            kAwaitPayoutPoll);
        return;
    }
    if (PlayerProfileManager::getInstance()->getIsUserLevelUp() && !levelUpShown_) {
        // callPopUps checks for the completed collection again, which was ruled out above, so this
        // call opens the level-up.
        callPopUps();
    } else {
        startNextRound();
    }
}

void GameOver::startNextRound() {
    PlayerProfileManager::getInstance()->resetGameInstanceData();
    // The flag is static and would carry the lost round into the next one.
    FourCard::gameOver = false;
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::PLAY_VIZIR,
                                                             false, 0, 0);
}

std::string GameOver::getPowerString(int kind) {
    // The check comes before the table is indexed; an unknown kind gives an empty text, which
    // callers must be ready for.
    if (!isPowerKind(kind)) {
        return {};
    }
    return "powerUp/" + std::string(powerKinds[static_cast<std::size_t>(kind)].key) + ".png";
}
