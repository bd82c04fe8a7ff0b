#include "game/slots/Slots.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Log.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/TextureStore.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/common/TapRule.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/SchedClass.h"
#include "game/slots/SlotCities.h"

namespace {

constexpr const char* kLayout = "slots/Scene.csb";
constexpr const char* kInNow = "INNOW";
constexpr const char* kPlayersUpdate = "updatePlayersInRoom";
constexpr std::uint8_t kTappedOpacity = 45;
constexpr const char* kPlayPicture = "scroll_scene/Playbutton-iPad-hd.png";
constexpr const char* kPadlockPicture = "misc/padlock.png";

}  // namespace

std::string Slots::slotsCity;
std::string Slots::slotsImages;
int Slots::slotCityTag = 0;
float Slots::slotYScrollPos = 0.0f;
bool Slots::buttonclickAble = false;

engine::ScenePtr Slots::createScene() {
    return engine::Scene::with(engine::make<Slots>());
}

Slots::Slots()
    : client(VizirClient::getInstance()),
      profile(PlayerProfileManager::getInstance()),
      cityData(CityDataManager::getInstance()) {}

bool Slots::init() {
    setTag(Tags::TAG_MAP_LAYER);
    addChild(engine::make<SchedClass>());
    slotsCity = std::string(kSlotCities[0].icon);
    slotsImages = std::string(kSlotCities[0].name);

    layoutRoot = &engine::addLayout(*this, kLayout);
    layoutRoot->setTag(kLayoutTag);
    dimLayer = &layoutRoot->child(kDimLayer);
    dimLayer->setVisible(false);

    createPlayPannel();

    cityScrollView_ = &layoutRoot->child<engine::ScrollView>(kCityList);
    cityScrollView_->setTouchEnabled(true);
    engine::Node& chromePanel = layoutRoot->child(kChromePanel);
    chromePanel.setVisible(false);
    buttonclickAble = true;

    createButtons();
    addKeyListener(engine::KeyListener{.released = [this](engine::Key) { onKeyReleased(); }});

    const bool inNow = engine::KeyValueStore::shared().getBool(kInNow, false);
    if (slotCityTag >= 1 || inNow) {
        cityScrollView_->setInnerContainerPosition({0, slotYScrollPos});
        chromePanel.setVisible(false);
    } else {
        cityScrollView_->setInnerContainerPosition({0, kFirstVisitPosition});
    }
    return true;
}

void Slots::createButtons() {
    for (int i = 0; i < static_cast<int>(kSlotCities.size()); ++i) {
        engine::Node& button = cityScrollView_->child(i);
        button.setName(std::string(kSlotCities[static_cast<std::size_t>(i)].icon));
        cityButtons_[static_cast<std::size_t>(i)] = &button;
        if (i == 0) {
            engine::KeyValueStore::shared().setBool("LEVELOPENEDSLOT0", true);
        }
    }
    buttonsClicked();
}

void Slots::buttonsClicked() {
    for (engine::Node* button : cityButtons_) {
        button->addTouchListener(engine::TouchListener{
            .began =
                [button](const engine::Touch& touch) {
                    const engine::Vec2 at = button->convertToNodeSpace(touch.location);
                    const engine::Size size = button->contentSize();
                    return button->isVisibleOnScreen() &&
                           engine::Rect{0, 0, size.width, size.height}.contains(at);
                },
            .ended =
                [this, button](const engine::Touch& touch) {
                    const engine::Vec2 at = button->convertToNodeSpace(touch.location);
                    const engine::Size size = button->contentSize();
                    if (buttonclickAble && isTap(touch) &&
                        engine::Rect{0, 0, size.width, size.height}.contains(at)) {
                        cityTapped(button->tag(), button->name());
                    }
                },
        });
    }
}

void Slots::cityTapped(int tag, const std::string& iconFile) {
    if (tag < 0 || tag >= static_cast<int>(kSlotCities.size())) {
        return;
    }
    cityButtons_[static_cast<std::size_t>(tag)]->setOpacity(kTappedOpacity);
    dimLayer->setVisible(true);
    slotsCity = iconFile;
    slotCityTag = tag;
    profile->setCurrentCityTag(tag);
    slotsImages = std::string(kSlotCities[static_cast<std::size_t>(tag)].name);
    playPanel_->setFrameName("slot bg 2/" + slotsCity);
    playPanel_->stopAllActions();
    playPanel_->runAction(engine::spawn({engine::scaleTo(0.5f, 0.5f), engine::rotateBy(0.5f, 360)}));
    playPanel_->setVisible(true);
    panelOpen_ = true;
    closing_ = false;
    checkVisibility();
    buttonclickAble = false;
    cityScrollView_->setTouchEnabled(false);
    schedule(
        kPlayersUpdate, [this](float dt) { updatePlayersInRoom(dt); }, kPlayersInterval);
}

void Slots::createPlayPannel() {
    using namespace engine;
    auto panel = Sprite::createWithFrame("slot bg 2/" + slotsCity);
    panel->setPosition(568, 320);
    panel->setScale(0.1f);
    panel->setVisible(false);
    addChild(panel, 2);
    playPanel_ = panel.get();

    auto counter = GradientLayer::create({150, 200, 255, 255}, {139, 105, 20, 255}, Size{176, 170});
    counter->setScale(1.5f);
    panel->addChild(counter);
    auto coin = Sprite::create("scroll_scene/daller.png");
    coin->setPosition(46, 112);
    coin->setScale(0.58f);
    counter->addChild(coin);
    auto people = Sprite::create("misc/people.png");
    people->setPosition(42, 27);
    people->setScale(0.09f);
    counter->addChild(people);
    auto caption = Label::create("Players", "daily_slots/MAXWELL BOLD.ttf", 30);
    caption->setTextColor({0, 0, 0, 255});
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(88, 63);
    counter->addChild(caption);
    auto players = Label::create("0", "daily_slots/MAXWELL BOLD.ttf", 35);
    players->setTextColor({0, 0, 0, 255});
    players->setAnchorPoint({0, 0.5f});
    players->setPosition(75, 24);
    counter->addChild(players);
    playersLabel_ = players.get();

    auto onItem = [this](MenuItem& item) { playClicked(item.tag()); };
    auto close = MenuItemSprite::createWithPictures("scroll_scene/cross-hd.png", "scroll_scene/cross-hd.png",
                                                    {}, onItem);
    close->setPosition(1060, 560);
    close->setTag(kCloseItem);
    auto playImage = Sprite::create(kPlayPicture);
    playButtonImage = playImage.get();
    auto play = MenuItemSprite::create(playImage, nullptr, nullptr, onItem);
    play->setPosition(568, 75);
    play->setTag(kPlayItem);
    auto menu = Menu::create({close, play});
    menu->setPosition(0, 0);
    panel->addChild(menu);

    auto loading = Label::create("Loading Game Data...", "daily_slots/MAXWELL BOLD.ttf", 100);
    loading->setTextColor({255, 255, 0, 255});
    loading->setAnchorPoint({0.5f, 0.5f});
    loading->setPosition(568, -50);
    loading->setVisible(false);
    panel->addChild(loading, 1000, kLoadingLabel);
    loadingLabel = loading.get();
}

void Slots::checkVisibility() {
    using namespace engine;
    if (unlockLine) {
        unlockLine->removeFromParent();
    }
    auto line = Sprite::create("misc/line.png");
    line->setPosition(568, 300);
    line->setScale(4.46f, 1.5f);
    playPanel_->addChild(line, 0, kUnlockLine);
    unlockLine = line.get();

    int level = 0;
    const CityDataManager::MAPNAME map = cityData->getSelectedMapTag();
    if (map == CityDataManager::MAP_SLOTS) {
        CitiesItems::CITYDATA rules;
        cityData->loadCityGamePlayData("slots", rules);
        if (slotCityTag >= 0 && slotCityTag < static_cast<int>(rules.slotsUnlockLevels.size())) {
            level = rules.slotsUnlockLevels[static_cast<std::size_t>(slotCityTag)];
        } else {
            log::warn("the slot cities' unlock levels have no entry for city {}; it is shown open",
                      slotCityTag);
        }
    }

    if (unlockLabel_) {
        unlockLabel_->removeFromParent();
    }
    auto label = Label::create("Unlocks at level " + std::to_string(level), "fonts/arial.ttf", 50);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setTextColor({255, 255, 255, 255});
    label->setPosition(568, 300);
    label->setVisible(false);
    playPanel_->addChild(label);
    unlockLabel_ = label.get();

    const bool locked = profile->getUserLevel() < level;
    if (locked) {
        playButtonImage->setPicture(kPadlockPicture);
        playButtonImage->setPositionX(50);
    } else {
        playButtonImage->setPicture(kPlayPicture);
        playButtonImage->setPositionX(0);
    }
    unlockLabel_->setVisible(locked);
    unlockLine->setVisible(locked);
}

void Slots::playClicked(int itemTag) {
    if (!panelOpen_ || closing_) {
        return;
    }
    unschedule(kPlayersUpdate);
    if (itemTag == kPlayItem) {
        slotYScrollPos = cityScrollView_->innerContainerPosition().y;
        engine::KeyValueStore::shared().setBool(kInNow, true);
        if (playButtonImage->describePicture() != kPlayPicture) {
            return;
        }
        loadingLabel->setVisible(true);
        auto* switcher = SceneManager::GameSceneManager::getInstance();
        if (slotsCity == "limited") {
            switcher->loadScene(SceneManager::GameSceneManager::PLAY_VIZIR, false, 0, 0);
        } else {
            client->callUserPlayClicked();
            switcher->loadScene(SceneManager::GameSceneManager::PLAY_SLOTS, false, slotCityTag, 0);
        }
        return;
    }
    closePanel();
}

void Slots::closePanel() {
    closing_ = true;
    unschedule(kPlayersUpdate);
    if (unlockLabel_) {
        unlockLabel_->removeFromParent();
        unlockLabel_ = nullptr;
    }
    if (slotsCity == "limited") {
        cityData->loadMapAssetsInfoData(CityDataManager::MAP_SLOTS, CityDataManager::OWNER_SELF);
        cityData->setSelectedMapTag(CityDataManager::MAP_SLOTS);
        cityData->setSelectedInvontoryMapTag(CityDataManager::MAP_SLOTS);
    }
    playPanel_->stopAllActions();
    playPanel_->runAction(engine::rotateBy(0.5f, 360));
    playPanel_->runAction(
        engine::sequence({engine::scaleTo(0.5f, 0.1f), engine::callFunc([this] { panelClosed(); })}));
}

void Slots::panelClosed() {
    loadingLabel->setVisible(false);
    playPanel_->setVisible(false);
    if (unlockLine) {
        unlockLine->removeFromParent();
        unlockLine = nullptr;
    }
    cityScrollView_->setTouchEnabled(true);
    for (engine::Node* button : cityButtons_) {
        button->setOpacity(255);
    }
    dimLayer->setVisible(false);
    playPanel_->setScale(0.1f);
    buttonclickAble = true;
    panelOpen_ = false;
    closing_ = false;
}

void Slots::updatePlayersInRoom(float) {
    client->requestLobbyPlayerCount();
    playersLabel_->setString(std::to_string(client->getTotalLobbyPlayersCount()));
}

void Slots::onKeyReleased() {
    if (panelOpen_) {
        if (!closing_) {
            closePanel();
        }
        return;
    }
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::VIZIR_MAP, false,
                                                             0, 0);
}

Slots::~Slots() {
    if (layoutRoot) {
        layoutRoot->removeFromParent();
    }
    engine::TextureStore::shared().removeAll();
    engine::TextureStore::shared().removeUnused();
}
