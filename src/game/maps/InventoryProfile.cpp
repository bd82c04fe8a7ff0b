// The album's profile page (name, picture, level bar and four figures from the game server) and its
// awards page (one row a collection of the map, with the award it earns and what it pays).

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressTo.h"
#include "engine/ui/ScrollView.h"
#include "game/client/VizirClient.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/Inventory.h"
#include "game/social/FacebookManager.h"

#include <algorithm>

namespace {

constexpr int kPanel = 174;
constexpr int kProfilePage = 179;
constexpr int kCollectionsPage = 211, kCollectionsTitle = 90;
constexpr int kAchievementsPage = 385;
constexpr int kProfileTab = 206;
constexpr int kTabPortrait = 1;
constexpr int kPicture = 654;
constexpr int kPictureZ = 2000;

constexpr int kName = 208;
constexpr int kTotalBingos = 213;
constexpr int kItemsCollected = 214;
constexpr int kCollectionsCompleted = 215;
constexpr int kDailyChips = 216;
constexpr int kLevelGroup = 201;
constexpr int kBarPlaceholder = 1525;
constexpr int kLevelBadge = 203;
constexpr int kBadgeText = 204;
constexpr int kLevelLabel = 301;

constexpr const char* kBarPicture = "scroll_scene/icon/bace.png";
constexpr engine::Color3 kBarTint{248, 162, 5};
constexpr float kBarSeconds = 2.0f;

constexpr int kAwardsView = 472;
constexpr const char* kAward = "invantory/Inventry Data/award.png";
constexpr const char* kChipIcon = "scroll_scene/Vizir-icon.png";
constexpr const char* kCoinIcon = "misc/s.png";
constexpr const char* kRowFont = "invantory/city_compose/libel-suit-rg.ttf";
constexpr float kRowFontSize = 40;
constexpr engine::Color3 kAwardEarned{255, 165, 0};
constexpr engine::Color3 kAwardNotYet{0, 0, 0};
constexpr engine::Color4 kRowBackground{27, 100, 73, 46};
constexpr engine::Size kRowSize{650, 65};
// Rows are 65 high, so this step leaves a gap of 15 between them.
constexpr float kRowStep = 80;

/// How the awards page is laid out for a map: its view, and whether it scrolls.
struct AwardsView {
    engine::Size view;
    float innerHeight;  ///< 0: one row step for each city
    engine::Vec2 position;
    bool scrolls;
};

// The vertical position and the view height belong together: 36 + 305, 97 + 243 and 274 + 65 all
// come to about 340. Change one and the other has to follow if the sum is to hold.
AwardsView awardsViewFor(CityDataManager::MAPNAME map) {
    switch (map) {
        case CityDataManager::MAP_VIZIR:
            return {{650, 305}, 0, {84, 36}, true};
        case CityDataManager::MAP_SLOTS:
            return {{650, 305}, 800, {84, 36}, true};
        case CityDataManager::MAP_HIGHROLLER:
            return {{650, 305}, 640, {84, 36}, true};
        case CityDataManager::MAP_VIP:
            return {{650, 243}, 305, {84, 97}, false};
        case CityDataManager::MAP_LIMITED:
            return {{650, 65}, 65, {84, 274}, false};
    }
    // A map value outside the named cases gets the same layout as MAP_VIZIR.
    return {{650, 305}, 0, {84, 36}, true};
}

/// A row's text, shrunk to its box so that a long name or amount stays clear of its neighbours.
engine::LabelPtr rowLabel(const std::string& text, float x, int tag, float width, engine::TextAlign align) {
    // The meaning of x depends on the alignment: it is the left edge for left-aligned text and the
    // middle otherwise. An amount at 558 with width 88 thus ends at 646, inside the 650 row, and a
    // name centred on 288 with width 420 covers 78 to 498.
    auto label = engine::Label::create(text, kRowFont, kRowFontSize, {width, kRowSize.height}, align,
                                       engine::TextVAlign::Center);
    label->setOverflow(engine::TextOverflow::Shrink);
    label->setTextColor({0, 0, 0, 255});
    label->setAnchorPoint({align == engine::TextAlign::Left ? 0.0f : 0.5f, 0.5f});
    label->setPosition(x, kRowSize.height / 2);
    label->setTag(tag);
    return label;
}

}  // namespace

void Inventory::userProfileData() {
    createUserProgressBar();
}

// Builds the level bar and the badge text in code, at the positions of layout nodes that are then
// hidden. It must run before refreshProfile can update the level, because that method looks for
// the label made here.
void Inventory::createUserProgressBar() {
    engine::Node& group = page(kProfilePage).child(kLevelGroup);
    engine::Node& placeholder = group.child(kBarPlaceholder);
    placeholder.setVisible(false);

    auto bar = engine::RadialProgress::create(engine::Sprite::create(kBarPicture), engine::ProgressType::Bar);
    bar->setColor(kBarTint);
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(placeholder.position());
    bar->setScale(1.1f, 0.94f);
    // The bar grows across and not upwards, and the midpoint's x of 0 makes it fill from the left.
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint({0, 0.1f});
    // levelBar is a plain pointer to a node owned by the group, so it is good for as long as the
    // bar stays there.
    levelBar = &group.addChild(bar, 1);

    engine::Node& badge = group.child(kLevelBadge);
    // The bar was added at order 1, so the badge goes to 2 to be drawn over it.
    badge.setZOrder(2);
    auto& text = badge.child<engine::Label>(kBadgeText);
    const std::string level = std::to_string(profile->getUserLevel());
    text.setString(level);
    // This label replaces the layout's text so that a level with many digits shrinks into the 47
    // by 40 box. It takes the old text's anchor and position, and has its own tag by which it is
    // found again later.
    auto label = engine::Label::create(level, "fonts/arial.ttf", 35, {47, 40}, engine::TextAlign::Center,
                                       engine::TextVAlign::Center);
    label->setTextColor({0, 0, 0, 255});
    label->setOverflow(engine::TextOverflow::Shrink);
    label->setAnchorPoint(text.anchorPoint());
    label->setPosition(text.position());
    if (text.parent()) {
        text.parent()->addChild(label, text.zOrder(), kLevelLabel);
    }
    text.setVisible(false);

    // The bar sweeps from empty to the player's percentage in two seconds.
    levelBar->runAction(engine::ProgressFromTo::create(
        kBarSeconds, 0, static_cast<float>(profile->getLevelCompletePercentage())));
}

// Can be called again whenever newer data is in: the picture is added once and the texts are
// simply overwritten. The picture and the collections title are handled even while the profile
// page is hidden; the figures are not.
void Inventory::refreshProfile() {
    const VizirClient::USER_INVENTORY_PROFILE_ON_SERVER& shown = client->userInventoryProfile;
    const bool social = FacebookManager::isLoggedIntoFacebook();
    engine::Node& book = panel();
    if (!book.findChild(kPicture)) {
        // A friend's photo comes with the server profile, one's own from the Facebook session. If
        // neither is there yet, nothing is added under kPicture, so the next call tries again.
        engine::TexturePtr picture = openFriendInventory
                                         ? shown.photo
                                         : (social ? FacebookManager::getInstance()->ownPicture : nullptr);
        if (picture) {
            // The picture takes the place of the profile tab's portrait, at its size.
            auto sprite = engine::Sprite::createWithTexture(picture);
            engine::Node& tab = book.child(kProfileTab);
            // Without a portrait node the tab itself gives the frame.
            const engine::Node& portrait = tab.findChild(kTabPortrait) ? *tab.findChild(kTabPortrait) : tab;
            const engine::Rect frame = portrait.worldBoundingBox();
            // The picture is added to the book rather than the tab, so both corners of the frame
            // are converted to the book's coordinates before size and position are worked out.
            const engine::Vec2 bottomLeft = book.convertToNodeSpace(frame.origin);
            const engine::Vec2 topRight = book.convertToNodeSpace({frame.maxX(), frame.maxY()});
            const engine::Size own = sprite->contentSize();
            // An empty texture would mean dividing by zero. The smaller ratio keeps the
            // proportions and fits the whole picture: 100 by 200 in a frame of 50 by 50 gives
            // 0.25, so it is drawn 25 by 50.
            if (own.width > 0 && own.height > 0) {
                sprite->setScale(std::min((topRight.x - bottomLeft.x) / own.width,
                                          (topRight.y - bottomLeft.y) / own.height));
            }
            sprite->setPosition((bottomLeft.x + topRight.x) / 2, (bottomLeft.y + topRight.y) / 2);
            book.addChild(sprite, kPictureZ, kPicture);
        }
    }

    // The profile held by the client may not be that of the friend now being viewed, so the ids
    // must match before the name goes into the title.
    if (openFriendInventory && !shown.name.empty() && shown.userId == client->friendInventoryUserId) {
        page(kCollectionsPage)
            .child<engine::Label>(kCollectionsTitle)
            .setString(shown.name + "'s Collections");
    }

    engine::Node& profilePage = page(kProfilePage);
    if (!profilePage.isVisible()) {
        return;
    }
    std::string name;
    if (openFriendInventory) {
        name = shown.name;
    } else if (social) {
        name = FacebookManager::getInstance()->ownFirstName;
    } else {
        // With no Facebook session the name is made from the user id: "42" becomes "Guest_42".
        name = "Guest_" + shown.userId;
    }
    profilePage.child<engine::Label>(kName).setString(name);
    profilePage.child<engine::Label>(kDailyChips).setString(shown.dailyChips);
    profilePage.child<engine::Label>(kCollectionsCompleted).setString(shown.completionCount);
    profilePage.child<engine::Label>(kItemsCollected).setString(shown.achievement);
    profilePage.child<engine::Label>(kTotalBingos).setString(shown.totalVizir);
    // Until the game profile has come, the level is the one the player's own profile holds.
    if (!shown.userId.empty()) {
        // The label is missing until createUserProgressBar has run; the level is then skipped.
        if (auto* badge =
                profilePage.child(kLevelGroup).child(kLevelBadge).findChild<engine::Label>(kLevelLabel)) {
            badge->setString(std::to_string(shown.experienceLevel));
        }
    }
}

// Rebuilds the awards page from nothing for the map shown, so it also serves when a map tab is
// tapped while this page is open.
void Inventory::achievementsNow() {
    auto& view = page(kAchievementsPage).child<engine::ScrollView>(kAwardsView);
    view.removeAllChildren();
    view.setTouchEnabled(true);

    // Comes before the row count, which is taken from cities.
    loadData();
    const CityDataManager::MAPNAME map = shownMap();
    const AwardsView look = awardsViewFor(map);
    // The limited map shows a single row, or none when it has no cities.
    const int rows = map == CityDataManager::MAP_LIMITED ? std::min<int>(1, static_cast<int>(cities.size()))
                                                         : static_cast<int>(cities.size());
    // A fixed height from the layout wins; otherwise the content is as tall as its rows, so ten
    // rows make 800.
    const float inner = look.innerHeight > 0 ? look.innerHeight : kRowStep * static_cast<float>(rows);
    view.setContentSize(look.view);
    view.setInnerContainerSize({look.view.width, inner});
    view.setPosition(look.position);
    view.setTouchEnabled(look.scrolls);
    view.setScrollBarEnabled(look.scrolls);
    // Called after the sizes are set, since the top depends on the inner height.
    view.jumpToTop();

    CitiesItems::CITYDATA groupRules;
    // A map without a group key keeps default group rules. The load is done once, ahead of the
    // loop, because all rows share it.
    if (const std::string key = album::groupRulesKey(map); !key.empty()) {
        cityData->loadCityGamePlayData(key, groupRules);
    }
    const float topGap = map == CityDataManager::MAP_VIZIR ? 66 : 65;
    for (int i = 0; i < rows; ++i) {
        const CitiesItems::CITYINVENTORYDATA& city = cities[static_cast<std::size_t>(i)];
        auto row = engine::Panel::create(kRowSize);
        row->setBackgroundColorType(engine::PanelBackground::Solid);
        row->setBackgroundColor(kRowBackground);
        row->setTag(i);
        // Heights count from the bottom, so the first row gets the largest y. On MAP_VIZIR with
        // ten rows the first sits at 800 - 66 = 734 and the last at 734 - 9 × 80 = 14.
        row->setPosition(
            0, map == CityDataManager::MAP_LIMITED ? 0 : inner - topGap - kRowStep * static_cast<float>(i));

        auto award = engine::Sprite::create(kAward);
        award->setPosition(32, kRowSize.height / 2);
        award->setScale(0.8f);
        award->setColor(album::collectionComplete(city) ? kAwardEarned : kAwardNotYet);
        row->addChild(award, 0, 0);

        row->addChild(rowLabel(album::achievementName(map, i), 288, 1, 420, engine::TextAlign::Center));

        CitiesItems::CITYDATA cityRules;
        // Per-city rules are loaded for this map alone; on the others achievementReward gets
        // default city rules beside the group's.
        if (map == CityDataManager::MAP_VIZIR) {
            cityData->loadCityGamePlayData(city.CityName, cityRules);
        }
        const album::CompletionPay pay = album::achievementReward(map, cityRules, groupRules);
        auto icon = engine::Sprite::create(pay.inCoins ? kCoinIcon : kChipIcon);
        icon->setPosition(536, kRowSize.height / 2);
        icon->setScale(0.58f);
        row->addChild(icon, 0, 2);
        // The amount starts beside its icon rather than centred on a point, so that a long one does not
        // run over the icon.
        row->addChild(rowLabel(std::to_string(pay.amount), 558, 3, 88, engine::TextAlign::Left));

        view.addChild(row);
    }
}
