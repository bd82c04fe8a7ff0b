/*
 * Shows one city's items and lets the player open them or go back to the album. Control starts in
 * init, which puts up the waiting circle and asks for the sheet picture; the load's callback
 * registers the frames and builds the nodes, and the first update after that takes the circle
 * away. The record is the grid's own copy, so the album has to renew it before it asks for fresh
 * badges. Cells are found by tag, and a cell's tag is also its item's index, both in the record
 * and for the popup. Closing runs in two steps, with a callback to the album in each.
 */
#include "game/maps/CityItemGrid.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/ItemClicked.h"

#include <algorithm>
#include <array>

namespace CitiesItems {

namespace {

constexpr const char* kLayout = "InnerCities/Scene.csb";
constexpr int kPanel = 931;
constexpr int kCloseButton = 932;
constexpr int kItemPager = 934;
constexpr int kItemPage = 974;
constexpr int kRewardPanel = 301;
constexpr int kCoinRewardText = 242;
constexpr int kCoinRewardIcon = 303;
constexpr int kChipRewardText = 241;
constexpr int kChipRewardIcon = 304;
/// Between a reward's icon and the count of completions under it.
constexpr float kTimesGap = 4;
constexpr int kCountBadge = 0;
/// Parts of a cell that only the day map's items show.
constexpr std::array<int, 2> kDayMapOnly{121, 122};
constexpr float kBadgeFontSize = 55;
constexpr const char* kCoinPicture = "misc/s.png";

constexpr const char* kFont = "fonts/arial.ttf";

// Asked anew at each use rather than stored, so init, build and the helpers agree only as long as
// the album's selected map does not change in between.
CityDataManager::MAPNAME albumMap() {
    return CityDataManager::getInstance()->getSelectedInvontoryMapTag();
}

// The point must already be in the node's own space, where the content starts at (0, 0) whatever
// the node's position on screen.
bool insideContent(const engine::Node& node, engine::Vec2 local) {
    return engine::Rect{{0, 0}, node.contentSize()}.contains(local);
}

bool itemPopupOpen() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene && scene->findChild(Tags::TAG_ITEM_POPUP);
}

}  // namespace

std::shared_ptr<CityItemGrid> initWthCityData(CITYINVENTORYDATA record, CityItemGrid::Closing closing) {
    return engine::make<CityItemGrid>(std::move(record), std::move(closing));
}

CityItemGrid::CityItemGrid(CITYINVENTORYDATA record, Closing closingSteps)
    : cityRecord(std::move(record)), closing_(std::move(closingSteps)) {
    // Reads the member, since the parameter of the same content has been moved from by now.
    engine::log::debug("city items of {} from {}", cityRecord.CityName, cityRecord.InventoryAssetsFolderPath);
}

CityItemGrid::~CityItemGrid() {
    // The name is set only when this grid added the sheet itself. A sheet that was already
    // registered stays, because its other users may still draw from it.
    if (!sheetRegistered_.empty()) {
        engine::FrameStore::shared().removeSheet(sheetRegistered_);
    }
    engine::TextureStore::shared().removeUnused();
}

bool CityItemGrid::init() {
    sheetPicture_ = album::itemSheetPicture(albumMap(), cityRecord.InventoryAssetsFolderPath);
    auto circle = ConnectingCircle::create();
    circle->spin(1.0f);
    addChild(circle, 1000, ConnectingCircle::kTag);
    if (!sheetPicture_.empty()) {
        // The weak pointer exists only once a shared_ptr owns the grid, so init cannot be called
        // from the constructor. The path is copied into the callback, which therefore does not
        // depend on the member later.
        engine::TextureStore::shared().loadAsync(
            sheetPicture_, [this, path = sheetPicture_](engine::TexturePtr) { loadingComplete(path); },
            weak_from_this());
    }
    return true;
}

// The texture itself is not looked at; the frames come from the property list that lies beside the
// picture. The counter lets a repeated call register frames without building the nodes a second
// time.
void CityItemGrid::loadingComplete(const std::string& picturePath) {
    ++sheetsLoaded;
    const std::string plist = album::plistOf(picturePath);
    auto& frames = engine::FrameStore::shared();
    if (!frames.hasSheet(plist)) {
        frames.addSheet(plist);
        sheetRegistered_ = plist;
    }
    if (sheetsLoaded == 1) {
        build();
    }
}

// The order matters: the rules are loaded before the rewards read them, the cell count is set
// before the cells are filled, and the cells are collected before they get their listeners.
void CityItemGrid::build() {
    // Starts the updates whose first call removes the waiting circle; all the rest of build is
    // done by then, as it runs in one go.
    scheduleUpdate();
    layoutRoot = &engine::addLayout(*this, kLayout);
    engine::Node& panel = layoutRoot->child(kPanel);
    panel.setAnchorPoint({0.5f, 0.5f});
    panel.setPosition(540, 320);
    panel.setScale(1.2f);

    const CityDataManager::MAPNAME map = albumMap();
    // A day-map city has rules under its own name, the others share a set per map. A map with
    // neither leaves cityRules with its initial values.
    if (map == CityDataManager::MAP_VIZIR) {
        CityDataManager::getInstance()->loadCityGamePlayData(cityRecord.CityName, cityRules);
    } else if (!album::groupRulesKey(map).empty()) {
        CityDataManager::getInstance()->loadCityGamePlayData(album::groupRulesKey(map), cityRules);
    }
    showRewards();

    cellCount = album::kItemsPerCity;
    initItemsView();
    collectableslicked();

    itemPager = &panel.child<engine::PageView>(kItemPager);
    panel.child<engine::Button>(kCloseButton)
        .addTouchEventListener([this](engine::Widget& w, engine::TouchPhase p) { onButtonClicked(w, p); });

    auto line = engine::Label::create(
        "Collect All Collection Items To Complete " + album::displayName(cityRecord.CityName) + ".", kFont,
        25, {480, 0}, engine::TextAlign::Center);
    line->setTextColor({0, 0, 0, 255});
    line->setAnchorPoint({0.5f, 0.5f});
    line->setPosition(458, 395);
    panel.addChild(line);
}

void CityItemGrid::showRewards() {
    const CityDataManager::MAPNAME map = albumMap();
    engine::Node& rewards = layoutRoot->child(kPanel).child(kRewardPanel);
    auto& coinRewardText = rewards.child<engine::Label>(kCoinRewardText);
    auto& chipRewardText = rewards.child<engine::Label>(kChipRewardText);
    engine::Node& coinRewardIcon = rewards.child(kCoinRewardIcon);
    auto& chipRewardIcon = rewards.child<engine::Sprite>(kChipRewardIcon);
    // Both the height of a centred reward and the resting place of the completions label are
    // measured from this third of the panel.
    const float third = rewards.boundingBox().size.height / 3;

    engine::log::debug("INVENTORY CHIPS {} ,  COINS {} ", cityRules.cityCompletionVizirChipsReward,
                       cityRules.cityCompletionCoinsReward);

    const album::GridRewards shown = album::gridRewards(map, cityRules);
    coinRewardText.setString(shown.coins);
    chipRewardText.setString(shown.chips);
    if (shown.slotsLook) {
        chipRewardIcon.setScale(0.5f);
        chipRewardIcon.setPicture(kCoinPicture);
        chipRewardText.setFontSize(chipRewardText.fontSize() - 5);
    }
    const bool coinsShown = !shown.coins.empty();
    const bool chipsShown = !shown.chips.empty();
    coinRewardIcon.setVisible(coinsShown);
    coinRewardText.setVisible(coinsShown);
    chipRewardIcon.setVisible(chipsShown);
    chipRewardText.setVisible(chipsShown);
    // Centred means that exactly one reward is shown, so coinsShown alone tells which icon and
    // text to move.
    if (shown.centred) {
        for (engine::Node* part : coinsShown
                                      ? std::array<engine::Node*, 2>{&coinRewardIcon, &coinRewardText}
                                      : std::array<engine::Node*, 2>{&chipRewardIcon, &chipRewardText}) {
            part->setPositionY(third + 20);
        }
    }

    if (map == CityDataManager::MAP_HIGHROLLER || map == CityDataManager::MAP_VIP ||
        map == CityDataManager::MAP_LIMITED) {
        auto times = engine::Label::create(
            "Completed \n     times \n       " + std::to_string(cityRecord.CompletionReward), kFont, 13);
        times->setTextColor({0, 0, 0, 255});
        // Under the lowest reward shown, clear of its icon.
        float lowest = third - 22 + times->boundingBox().size.height / 2;
        // The cast gives both entries the same pointer type, without which the braced list has no
        // type to deduce.
        for (const engine::Node* icon : {&coinRewardIcon, static_cast<engine::Node*>(&chipRewardIcon)}) {
            if (icon->isVisible()) {
                lowest = std::min(lowest, icon->boundingBox().origin.y - kTimesGap);
            }
        }
        times->setPosition(chipRewardIcon.position().x + 19, lowest - times->boundingBox().size.height / 2);
        rewards.addChild(times);
    }
}

void CityItemGrid::initItemsView() {
    engine::Node& page = layoutRoot->child(kPanel).child(kItemPager).child(kItemPage);
    const std::string& folder = cityRecord.InventoryAssetsFolderPath;
    const bool dayMap = albumMap() == CityDataManager::MAP_VIZIR;
    // A record with fewer than twelve items fills just that many cells. The remaining ones keep
    // the layout's look and, as they are not collected, get no listener.
    const int count = std::min<int>(static_cast<int>(cityRecord.InventoryItems.size()), cellCount);
    for (int i = 0; i < count; ++i) {
        const INVENTORYITEMS& item = cityRecord.InventoryItems[static_cast<std::size_t>(i)];
        auto& cellSprite = page.child<engine::Sprite>(i);
        if (!dayMap) {
            for (int part : kDayMapOnly) {
                if (engine::Node* found = cellSprite.findChild(part)) {
                    found->setVisible(false);
                }
            }
        }
        auto& badge = cellSprite.child<engine::Button>(kCountBadge);
        badge.setVisible(false);
        itemCells.push_back(&cellSprite);
        // For item 3 in "Aspen_items/" the frame is "Aspen_items/3.png" when unlocked and
        // "Aspen_items/3_locked.png" when not. Both names must exist in the sheet registered
        // before.
        const std::string name = folder + std::to_string(i);
        if (item.ItemUnlocked) {
            cellSprite.setFrameName(name + ".png");
            badge.setVisible(true);
            badge.setTitleText(std::to_string(item.ItemCount));
            badge.setTitleFontSize(kBadgeFontSize);
        } else {
            cellSprite.setFrameName(name + "_locked.png");
        }
    }
}

// Works on the cells that initItemsView collected, so it has to run after it, and once only, or a
// cell would have two listeners.
void CityItemGrid::collectableslicked() {
    for (engine::Sprite* cellSprite : itemCells) {
        engine::TouchListener listener;
        listener.began = [cellSprite](const engine::Touch& touch) {
            return cellSprite->isVisibleOnScreen() &&
                   insideContent(*cellSprite, cellSprite->convertToNodeSpace(touch.location)) &&
                   !itemPopupOpen();
        };
        // However the touch moved, it opens the item when it ends on the cell it began on.
        listener.ended = [this, cellSprite](const engine::Touch& touch) {
            // The popup is checked again at the end of the touch, because another touch may have
            // opened one since this touch began.
            if (!insideContent(*cellSprite, cellSprite->convertToNodeSpace(touch.location)) ||
                itemPopupOpen()) {
                return;
            }
            engine::log::debug("item {} of {} tapped", cellSprite->tag(), cityRecord.CityName);
            engine::Scene* scene = engine::Engine::stage().runningScene();
            if (auto popup = ItemClicked::initWthCityData(cityRecord.CityIndex, cellSprite->tag());
                popup && scene) {
                scene->addChild(popup, 1, Tags::TAG_ITEM_POPUP);
            }
        };
        cellSprite->addTouchListener(std::move(listener));
    }
}

// Reacts to the press, not the release. A pager that is not set yet, or one turned away from its
// first page, keeps the grid open.
void CityItemGrid::onButtonClicked(engine::Widget&, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Began) {
        return;
    }
    if (!itemPager || itemPager->currentPageIndex() != 0) {
        engine::log::debug("this one clicked");
        return;
    }
    closeGrid();
}

// The flag stops a second call during the delay, so the album's two callbacks run at most once
// each.
void CityItemGrid::closeGrid() {
    if (closing) {
        return;
    }
    closing = true;
    setVisible(false);
    if (closing_.closing) {
        closing_.closing();
    }
    // The grid is hidden already but stays in the tree for these 0.2 seconds, since the action
    // runs on it. Removal comes last because it may release the grid, after which the callbacks
    // could no longer be reached.
    runAction(engine::sequence({engine::delayTime(kCloseSeconds), engine::callFunc([this] {
                                    if (closing_.closed) {
                                        closing_.closed();
                                    }
                                    removeFromParent();
                                })}));
}

// Rewrites texts alone: which badges are visible and which picture a cell wears stay as
// initItemsView left them. Before the grid is built there are no cells, so the count is 0 and
// nothing happens.
void CityItemGrid::updateUI(float) {
    const int count =
        std::min<int>(static_cast<int>(cityRecord.InventoryItems.size()), static_cast<int>(itemCells.size()));
    for (int i = 0; i < count; ++i) {
        auto& badge = itemCells[static_cast<std::size_t>(i)]->child<engine::Button>(kCountBadge);
        const std::string fresh =
            std::to_string(cityRecord.InventoryItems[static_cast<std::size_t>(i)].ItemCount);
        engine::log::debug("item {} count {} becomes {}", i, badge.titleText(), fresh);
        badge.setTitleText(fresh);
    }
}

// Does its work once: with the circle gone it also stops its own updates.
void CityItemGrid::update(float) {
    if (findChild(ConnectingCircle::kTag)) {
        removeChildByTag(ConnectingCircle::kTag);
        unscheduleUpdate();
    }
}

}  // namespace CitiesItems
