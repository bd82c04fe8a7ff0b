/*
 * Shows one item of a collection in a popup, with its picture, name, hints and buttons to request
 * or give it. Setup copies the city's record, rejects indices out of range, fills the layout and,
 * for two VIP collections, starts loading animation sheets in the background. Each finished sheet
 * is counted, and the last one starts the animation if the item is unlocked. Button taps run a
 * short bounce and then open a social panel on the running scene, whose presence in turn blocks
 * further taps here. When the popup goes, it takes away the sheets it registered itself.
 */
#include "game/maps/ItemClicked.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/AlbumLinks.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/Inventory.h"
#include "game/social/FacebookManager.h"

#include <array>

namespace {

constexpr const char* kLayout = "ItemClicked/Scene.csb";
constexpr int kPanel = 4126;
constexpr int kPicture = 4136;
constexpr int kNamePlaceholder = 4134;
constexpr int kCloseButton = 491;
constexpr int kRequestButton = 4132;
constexpr int kGiftButton = 4133;
constexpr int kShade = 566;
// Two hints of where the item is won, each a picture and a figure.
constexpr int kFirstHint = 4129;
constexpr int kFirstHintFigure = 4130;
constexpr int kSecondHint = 4128;
constexpr int kSecondHintFigure = 4131;

constexpr const char* kNameFont = "4panel/High School USA Sans.ttf";

/// A VIP collection whose unlocked items are animations: its sheets and each item's frame count.
struct AnimatedCollection {
    // Index of the collection in the VIP map's list of cities.
    int city;
    const char* sheetPattern;  ///< with the sheet's number in place of %d
    int sheets;
    const char* framePrefix;
    // Indexed by item number, so item 0 of the first collection has 51 frames.
    std::array<int, album::kItemsPerCity> frames;
};
constexpr std::array<AnimatedCollection, 2> kAnimated{{
    {0,
     "animationBurbelseuq/burlesque_animation-%d.png",
     8,
     "burlesque/",
     {51, 83, 104, 64, 50, 53, 35, 31, 24, 37, 41, 60}},
    {2,
     "animationAdultInUniform/adultInUniform_animation-%d.png",
     6,
     "adultInUniform/",
     {26, 33, 52, 59, 44, 37, 30, 42, 92, 25, 34, 45}},
}};

// Gives null on any map but VIP, and for VIP cities missing from the table. The pointer leads into
// a constant table, so it stays valid.
const AnimatedCollection* animatedCollection(int city) {
    if (CityDataManager::getInstance()->getSelectedInvontoryMapTag() != CityDataManager::MAP_VIP) {
        return nullptr;
    }
    for (const AnimatedCollection& c : kAnimated) {
        if (c.city == city) {
            return &c;
        }
    }
    return nullptr;
}

std::string sheetPicture(const AnimatedCollection& c, int n) {
    std::string pattern(c.sheetPattern);
    // The pattern must contain %d, or replace throws. Sheet 0 of the first collection becomes
    // "animationBurbelseuq/burlesque_animation-0.png".
    pattern.replace(pattern.find("%d"), 2, std::to_string(n));
    return pattern;
}

CityDataManager::MAPNAME albumMap() {
    return CityDataManager::getInstance()->getSelectedInvontoryMapTag();
}

void hideAndStill(engine::Node& node) {
    node.setVisible(false);
    // Plain nodes have no touch setting, so just widgets are switched off as well as hidden.
    if (auto* widget = dynamic_cast<engine::Widget*>(&node)) {
        widget->setTouchEnabled(false);
    }
}

}  // namespace

std::shared_ptr<ItemClicked> ItemClicked::initWthCityData(int city, int item) {
    return engine::make<ItemClicked>(city, item);
}

// The indices are stored unchecked; init tests them against the loaded records.
ItemClicked::ItemClicked(int city, int item) : cityIndex(city), itemIndex(item) {}

ItemClicked::~ItemClicked() {
    auto& frames = engine::FrameStore::shared();
    // Lists just the sheets this popup added, so any that were present beforehand stay for whoever
    // registered them.
    for (const std::string& plist : sheetsRegistered_) {
        frames.removeSheet(plist);
    }
    engine::TextureStore::shared().removeUnused();
}

// Refers into the popup's own copy of the city, and relies on init having accepted itemIndex.
const CitiesItems::INVENTORYITEMS& ItemClicked::item() const {
    return cityRecord.InventoryItems[static_cast<std::size_t>(itemIndex)];
}

engine::Sprite& ItemClicked::picture() {
    return layoutRoot->child(kPanel).child<engine::Sprite>(kPicture);
}

// The folder path is joined as it is, so it must bring its own separator. Item 3 gives the path
// followed by "3.png" when unlocked and "3_locked.png" when not.
std::string ItemClicked::stillFrame() const {
    return cityRecord.InventoryAssetsFolderPath + std::to_string(itemIndex) +
           (item().ItemUnlocked ? ".png" : "_locked.png");
}

bool ItemClicked::init() {
    setTag(kTag);
    const auto owner =
        Inventory::openFriendInventory ? CityDataManager::OWNER_FRIEND : CityDataManager::OWNER_SELF;
    CityDataManager::getInstance()->loadCitiesInventoryInfo(cityRecords, owner);
    // A city or item index outside the records makes init fail before anything is added to the
    // popup.
    if (cityIndex < 0 || cityIndex >= static_cast<int>(cityRecords.size())) {
        return false;
    }
    cityRecord = cityRecords[static_cast<std::size_t>(cityIndex)];
    if (itemIndex < 0 || itemIndex >= static_cast<int>(cityRecord.InventoryItems.size())) {
        return false;
    }

    // Has to be set before picture() is used, since that looks the sprite up below this root.
    layoutRoot = &engine::addLayout(*this, kLayout);
    engine::Node& panel = layoutRoot->child(kPanel);
    picture().setVisible(false);
    layoutRoot->child(kShade).setVisible(true);

    const AnimatedCollection* animated = animatedCollection(cityIndex);
    // An unlocked item of an animated collection waits for its animation; every other item shows
    // its still picture at once, the VIP collection without animations too.
    if (!(animated && item().ItemUnlocked)) {
        picture().setFrameName(stillFrame());
        picture().setVisible(true);
    }

    engine::Node& placeholder = panel.child(kNamePlaceholder);
    placeholder.setVisible(false);
    // The name is drawn by a new outlined label at the hidden placeholder's position.
    auto name = engine::Label::create(item().ItemName, kNameFont, 45);
    name->setTextColor({255, 255, 255, 255});
    name->enableOutline({65, 8, 8, 220}, 5);
    name->setAnchorPoint({0.5f, 0.5f});
    name->setPosition(placeholder.position());
    panel.addChild(name);

    for (int button : {kCloseButton, kRequestButton, kGiftButton}) {
        panel.child<engine::Button>(button).addTouchEventListener(
            [this](engine::Widget& w, engine::TouchPhase p) { buttonClicked(w, p); });
    }
    placeHints();
    const int level = PlayerProfileManager::getInstance()->getUserLevel();
    // Unique items, VIP items and a friend's album offer neither request nor gift, so both buttons
    // are hidden and stop taking touches.
    if (album::itemIsUnique(itemIndex, level) || albumMap() == CityDataManager::MAP_VIP ||
        Inventory::openFriendInventory) {
        hideAndStill(panel.child(kRequestButton));
        hideAndStill(panel.child(kGiftButton));
    }

    scheduleUpdate();
    // The circle stays until the first update finds it; the loading of the sheets has no say in
    // that.
    if (albumMap() == CityDataManager::MAP_VIP) {
        auto circle = ConnectingCircle::create();
        circle->spin(1.0f);
        addChild(circle, 1000, ConnectingCircle::kTag);
    }
    if (animated) {
        // Set before any load starts, because loadingComplete compares its count with this number.
        sheetsNeeded = animated->sheets;
        for (int n = 0; n < animated->sheets; ++n) {
            const std::string sheet = sheetPicture(*animated, n);
            // The sheet name is captured by value since the callback outlives this loop. It also
            // uses a bare this, which is why a weak pointer to the popup goes along with the
            // request.
            engine::TextureStore::shared().loadAsync(
                sheet, [this, sheet](engine::TexturePtr) { loadingComplete(sheet); }, weak_from_this());
        }
    }
    return true;
}

// On MAP_SLOTS the first and last items have one hint and those between have two. On the other
// maps items 0 and 1 have two and the rest have one. A lone hint is always the second, moved to x
// 750.
void ItemClicked::placeHints() {
    engine::Node& panel = layoutRoot->child(kPanel);
    auto& first = panel.child<engine::Sprite>(kFirstHint);
    auto& firstFigure = panel.child<engine::Sprite>(kFirstHintFigure);
    auto& second = panel.child<engine::Sprite>(kSecondHint);
    auto& secondFigure = panel.child<engine::Sprite>(kSecondHintFigure);
    if (albumMap() == CityDataManager::MAP_SLOTS) {
        first.setPicture("slotsItemClicked/scatter.png");
        second.setPicture("slotsItemClicked/slot.png");
        first.setPositionY(220);
        second.setPositionY(220);
        firstFigure.setPicture("slotsItemClicked/1.png");
        secondFigure.setPicture("slotsItemClicked/2.png");
        firstFigure.setPositionY(155);
        secondFigure.setPositionY(155);
        if (itemIndex == 0 || itemIndex == album::kItemsPerCity - 1) {
            first.setVisible(false);
            firstFigure.setVisible(false);
            second.setPosition(750, 220);
            secondFigure.setPosition(752, 150);
        }
        // Leaves here so that the rule for the other maps, which drops the first hint from item 2
        // on, doesn't touch the slots layout.
        return;
    }
    if (itemIndex >= 2) {
        first.setVisible(false);
        firstFigure.setVisible(false);
        second.setPosition(750, 234);
        secondFigure.setPosition(752, 173);
    }
}

// Removes the circle on the first call that finds it and then stops the updates.
void ItemClicked::update(float) {
    if (findChild(ConnectingCircle::kTag)) {
        removeChildByTag(ConnectingCircle::kTag);
        unscheduleUpdate();
    }
}

// Runs once for each sheet, in whatever order they arrive, since it goes by the count alone.
void ItemClicked::loadingComplete(const std::string& picturePath) {
    ++sheetsLoaded;
    const std::string plist = album::plistOf(picturePath);
    auto& frames = engine::FrameStore::shared();
    // A sheet that is already registered is used but not noted, so the destructor leaves it in
    // place.
    if (!frames.hasSheet(plist)) {
        frames.addSheet(plist);
        sheetsRegistered_.push_back(plist);
    }
    // Waits for the full set, as the animation's frames are spread over the sheets. With 8 sheets
    // the first seven calls end here and the eighth goes on.
    if (sheetsNeeded == 0 || sheetsLoaded != sheetsNeeded) {
        return;
    }
    if (item().ItemUnlocked) {
        engine::log::debug("{}", stillFrame());
        // The picture is still hidden at this point; runAnimation makes it visible a moment later.
        runAnimation();
        picture().setFrameName(stillFrame());
    } else {
        picture().setFrameName(stillFrame());
        picture().setVisible(true);
    }
}

void ItemClicked::runAnimation() {
    const AnimatedCollection* animated = animatedCollection(cityIndex);
    if (!animated) {
        return;
    }
    const int count = animated->frames[static_cast<std::size_t>(itemIndex)];
    std::vector<std::string> names;
    // Frame files are numbered from 1. Item 0 of the first collection runs from
    // "burlesque/0/1.png" to "burlesque/0/51.png", a loop of 5.1 seconds at 0.1 a frame.
    for (int n = 1; n <= count; ++n) {
        names.push_back(std::string(animated->framePrefix) + std::to_string(itemIndex) + "/" +
                        std::to_string(n) + ".png");
    }
    engine::Sprite& shown = picture();
    shown.runAction(engine::repeatForever(engine::animate(engine::Animation::fromFrameNames(names, 0.1f))));
    // Runs beside the endless loop and shows the sprite after the length of one frame.
    shown.runAction(engine::sequence({engine::delayTime(0.1f), engine::show()}));
}

// Looks in the running scene, not in this popup, because that is where openSocialPanel puts its
// panels. The tags must match the ones used there.
bool ItemClicked::panelOpen() const {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    if (!scene) {
        return false;
    }
    for (int tag : {Tags::TAG_GIFT_POPUP, Tags::TAG_REQUEST_ITEM_POPUP, Tags::TAG_FB_LOGIN_POPUP}) {
        if (scene->findChild(tag)) {
            return true;
        }
    }
    return false;
}

void ItemClicked::buttonClicked(engine::Widget& sender, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended || panelOpen()) {
        return;
    }
    const int tag = sender.tag();
    if (tag == kCloseButton) {
        // This may release the last reference to the popup, so nothing of it is touched
        // afterwards.
        removeFromParent();
        return;
    }
    // The close button is dealt with above, so a tap that isn't on gift means request.
    const bool gift = tag == kGiftButton;
    // The step itself runs after the bounce, 0.2 seconds after the tap.
    sender.runAction(
        engine::sequence({engine::scaleTo(0.1f, 0.8f), engine::scaleTo(0.1f, 1.0f),
                          engine::callFunc([this, gift] { gift ? giftStep() : requestStep(); })}));
}

namespace {

/// Opens a social panel over everything, or the prompt to sign in when there is no session.
void openSocialPanel(const std::function<engine::NodePtr(int, int)>& panel, int tag, int city, int item) {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    if (!scene) {
        return;
    }
    // Any of these links may be unset or return nothing, in which case no panel opens.
    const AlbumLinks& links = albumLinks();
    if (FacebookManager::isLoggedIntoFacebook()) {
        if (engine::NodePtr shown = panel ? panel(city, item) : nullptr) {
            scene->addChild(shown, 1, tag);
        }
    } else if (engine::NodePtr login = links.socialLogin ? links.socialLogin() : nullptr) {
        scene->addChild(login, Tags::Z_FB_LOGIN_POPUP, Tags::TAG_FB_LOGIN_POPUP);
    }
}

}  // namespace

void ItemClicked::requestStep() {
    openSocialPanel(albumLinks().requestItem, Tags::TAG_REQUEST_ITEM_POPUP, cityIndex, itemIndex);
}

void ItemClicked::giftStep() {
    const int level = PlayerProfileManager::getInstance()->getUserLevel();
    // The gift rules are checked before the session, so a player who can't give this item is told
    // why instead of being asked to sign in.
    if (auto refusal =
            album::giftRefusal(albumMap(), itemIndex, item().ItemUnlocked, item().ItemCount, level)) {
        engine::MessageBox::show(refusal->text, refusal->title);
        return;
    }
    openSocialPanel(albumLinks().sendGift, Tags::TAG_GIFT_POPUP, cityIndex, itemIndex);
}
