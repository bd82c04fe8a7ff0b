/*
 * Runs a gift panel with two tabs: an inbox with a row of icons per sender, and a page whose
 * buttons open the send and request panels. initiateGiftCenterView needs init first; it wires the
 * buttons once and rebuilds the inbox from the client's received gifts. An accept press sends a
 * request and keeps a copy of that sender's gifts in pendingAccepts; a scheduled check then reads
 * the client's answers, credits the gifts and removes the row. The ids in credited_ are shared by
 * all panels, so a new panel neither shows nor credits those gifts again. City data is read one
 * map at a time, so code that loads other maps goes back to the selected one.
 */
#include "game/social/GiftCenter.h"
#include "game/common/Pictures.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/client/VizirClient.h"
#include "game/common/PressAnimation.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/social/FacebookManager.h"
#include "game/social/MapInput.h"
#include "game/social/RequestItem.h"
#include "game/social/SendGift.h"
#include "game/social/SocialRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kLayout = "gift_center/Scene.csb";
constexpr int kTabs = 360, kInboxTab = 1046, kSendTab = 4;
constexpr int kInboxPage = 1117, kInboxList = 363, kRowTemplate = 366;
constexpr int kPicturePlace = 43, kAcceptPlace = 45, kStripTemplate = 46;
constexpr int kSendPage = 1118;
constexpr int kSendOneChip = 1122, kSendTwoChips = 1124, kSendPowers = 1125;
constexpr int kAskOneChip = 1127, kAskTwoChips = 1123, kAskPowers = 1126;
// All sender rows carry the same kRowTag and are told apart by their node name, which is the
// sender's id.
constexpr int kRowTag = 50, kRowPicture = 100, kRowStrip = 101, kRowAccept = 200;
constexpr int kNothingTag = 9876;
// Row i has its centre at inner height - kRowTop - kRowPitch * i. With an inner height of 514, row
// 0 sits at 454 and row 1 at 358.
constexpr float kRowPitch = 96;
constexpr float kRowTop = 60;
constexpr float kIconPitch = 78;
// Centre of the first icon in a strip; the next ones follow at 115.5 and 193.5, one kIconPitch
// apart.
constexpr float kIconStart = 37.5f;
constexpr float kIconY = 45;

constexpr const char* kTabSelected = "gift_center/images/collect.png";
constexpr const char* kTabUnselected = "gift_center/images/collect_09.png";
constexpr const char* kGiftIcon = "gift_center/send request/gift-re-compose_17.png";
constexpr const char* kAcceptButton = "gift_center/send request/gift-re-compose_28.png";
constexpr const char* kSenderPlaceholder = "menu/Re size/Menu-copy-2_42.png";
constexpr const char* kSenderSilhouette = "friendsTab/fbPlayers/user-silhouette.png";
constexpr const char* kChipIcon = "misc/Vizir-icon.png";

// The order matters: entry k names the picture for powerUps[k] of a gift, so a name moved here
// puts the wrong icon on a gift.
constexpr std::array<const char*, SocialRules::kGiftPowerKinds> kPowerNames{
    "DoubleXp",   "DoubleWinning", "PresentBox",   "SingleDaub",
    "DoubleDaub", "MoneySquare",   "SuperCharger", "InstantWin"};

/// Every icon of a strip is drawn this size, whatever its picture's.
constexpr float kIconSize = 62;

/// Scales a picture to fit a square of the icon size.
void fitIcon(engine::Sprite& icon) {
    pictures::fitSide(icon, kIconSize);
}

}  // namespace

// Ids of gifts already credited. Being static, it outlives a panel, so a sync that still lists
// such a gift cannot bring it back to the inbox. Id 0 is never stored, because it does not tell
// one gift from another.
std::set<int> GiftCenter::credited_;

std::shared_ptr<GiftCenter> GiftCenter::create() {
    return engine::make<GiftCenter>();
}

GiftCenter::GiftCenter()
    : socialManager(FacebookManager::getInstance()),
      client(VizirClient::getInstance()),
      cityData(CityDataManager::getInstance()) {}

GiftCenter::~GiftCenter() {
    engine::TextureStore::shared().removeUnused();
}

// Once the set is empty, nothing holds back a gift that the client still lists: it shows in the
// inbox again and can be accepted again.
void GiftCenter::forgetCredited() {
    credited_.clear();
}

bool GiftCenter::init() {
    root_ = &engine::addLayout(*this, kLayout);
    root_->setTag(kRootTag);
    // Nothing under the open panel takes a touch.
    engine::TouchListener modal;
    modal.swallow = true;
    // The touch is claimed only while the panel is visible, so a hidden panel still in the scene
    // leaves the touches to what lies below.
    modal.began = [this](const engine::Touch&) { return isVisibleOnScreen(); };
    addTouchListener(std::move(modal));
    return true;
}

// Walks down from the layout root, so init must have run. No listener is attached to the button
// here.
engine::Node& GiftCenter::closeButton() {
    return root_->child(kBody).child(kCloseButton);
}

// An index below 0 or past the last name gives an empty string instead of reading outside the
// table.
std::string GiftCenter::getPowerString(int index) {
    return index >= 0 && index < static_cast<int>(kPowerNames.size())
               ? kPowerNames[static_cast<std::size_t>(index)]
               : "";
}

// Senders whose accept request has not been settled yet, returned as a copy that does not change
// when later answers arrive.
std::vector<std::string> GiftCenter::pendingSenders() const {
    std::vector<std::string> senders;
    for (const auto& [sender, gifts] : pendingAccepts) {
        senders.push_back(sender);
    }
    return senders;
}

void GiftCenter::initiateGiftCenterView() {
    engine::Node& body = root_->child(kBody);
    // This method may run at each showing, while a button keeps its listeners. Without the flag a
    // second showing would add a second listener, and one tap would then run buttonClicked twice.
    if (!wired_) {
        wired_ = true;
        engine::Node& tabs = body.child(kTabs);
        for (engine::Node* button : {&tabs.child(kInboxTab), &tabs.child(kSendTab)}) {
            static_cast<engine::Button&>(*button).addTouchEventListener(
                [this](engine::Widget& sender, engine::TouchPhase phase) {
                    if (phase == engine::TouchPhase::Ended) {
                        buttonClicked(sender);
                    }
                });
        }
        engine::Node& page = body.child(kSendPage);
        for (int tag : {kSendOneChip, kSendTwoChips, kSendPowers, kAskOneChip, kAskTwoChips, kAskPowers}) {
            page.child<engine::Button>(tag).addTouchEventListener(
                [this](engine::Widget& sender, engine::TouchPhase phase) {
                    if (phase == engine::TouchPhase::Ended) {
                        buttonClicked(sender);
                    }
                });
        }
    }
    // Outside the wired_ check on purpose: the inbox has to be rebuilt from the current gifts at
    // each call.
    initScrollViews();
}

// ---- Tabs and the send page ---------------------------------------------------------------------

void GiftCenter::buttonClicked(engine::Node& sender) {
    if (MapInput::sceneHas(Tags::TAG_GIFT_POPUP)) {
        return;  // a send-gift or request panel is open over the centre
    }
    engine::Node& body = root_->child(kBody);
    engine::Node& tabs = body.child(kTabs);
    auto& inboxTab = tabs.child<engine::Button>(kInboxTab);
    auto& sendTab = tabs.child<engine::Button>(kSendTab);
    // Puts the panel on the running scene under the same tag the check at the top looks for, so a
    // second panel cannot be opened over the first. A null panel or no running scene does nothing.
    auto openPanel = [](engine::NodePtr panel) {
        engine::Scene* scene = engine::Engine::stage().runningScene();
        if (panel && scene) {
            scene->addChild(panel, 1, Tags::TAG_GIFT_POPUP);
        }
    };
    auto notYet = [](const char* hours) {
        engine::MessageBox::show(std::string("Only can be gifted every ") + hours + " Hours !!",
                                 "Not avaiable to gift");
    };
    const int tag = sender.tag();
    // Tabs are left out of the squeeze; they show the press by swapping their pictures and title
    // colours.
    if (tag != kInboxTab && tag != kSendTab) {
        // The press squeezes the button, and the action goes at once.
        playPulse(sender, Pulse{0.8f, 0.2f, 1.0f, 0.2f});
    }
    switch (tag) {
        case kInboxTab:
        case kSendTab: {
            // Both tabs are set from this one flag, so exactly one looks selected and exactly one
            // page is visible. The inbox is only shown here, not rebuilt.
            const bool inbox = tag == kInboxTab;
            inboxTab.loadTextureNormal(inbox ? kTabSelected : kTabUnselected);
            sendTab.loadTextureNormal(inbox ? kTabUnselected : kTabSelected);
            inboxTab.setTitleColor(inbox ? engine::Color4{42, 20, 99} : engine::Color4{255, 246, 229});
            sendTab.setTitleColor(inbox ? engine::Color4{255, 246, 229} : engine::Color4{42, 20, 99});
            body.child(kInboxPage).setVisible(inbox);
            body.child(kSendPage).setVisible(!inbox);
            return;
        }
        case kSendOneChip:
            // The client alone decides whether the gift may be sent. The hours passed to notYet
            // are just message text, so changing them does not change the wait.
            client->getCoin1AvailableToGift()
                ? openPanel(SendGift::initWthCityData(0, 0, SendGift::GIFT_ONE_CREDIT))
                : notYet("6");
            return;
        case kSendTwoChips:
            client->getCoin2AvailableToGift()
                ? openPanel(SendGift::initWthCityData(0, 0, SendGift::GIFT_TWO_CREDITS))
                : notYet("12");
            return;
        case kSendPowers:
            client->getPowersAvailableToGift()
                ? openPanel(SendGift::initWthCityData(0, 0, SendGift::GIFT_POWERUPS))
                : notYet("6");
            return;
        // Requests open without an availability check, unlike the three send buttons above.
        case kAskOneChip:
            openPanel(RequestItem::initWthCityData(0, 0, SendGift::GIFT_ONE_CREDIT));
            return;
        case kAskTwoChips:
            openPanel(RequestItem::initWthCityData(0, 0, SendGift::GIFT_TWO_CREDITS));
            return;
        case kAskPowers:
            openPanel(RequestItem::initWthCityData(0, 0, SendGift::GIFT_POWERUPS));
            return;
        default:
            return;
    }
}

// ---- The inbox ----------------------------------------------------------------------------------

std::vector<ClientRecords::GIFT_DATA_TYPE> GiftCenter::shownGifts() const {
    // How many cities each map has, read once; a map that does not exist has none.
    std::map<int, int> cities;
    // Passed to isRealGift, which can ask for the city count of a map. Each existing map is loaded
    // at most once per call, however many gifts belong to it.
    auto cityCount = [this, &cities](int map) {
        // Returns before anything is loaded or remembered, so an unknown map leaves both the city
        // data and the cities map untouched.
        if (CityDataManager::mapKey(map).empty()) {
            return 0;
        }
        auto known = cities.find(map);
        if (known == cities.end()) {
            // The order is fixed: loadCitiesInventoryInfo takes no map, so it depends on the map
            // loaded just before it.
            cityData->loadMapAssetsInfoData(map, CityDataManager::OWNER_SELF);
            std::vector<CitiesItems::CITYINVENTORYDATA> list;
            cityData->loadCitiesInventoryInfo(list, CityDataManager::OWNER_SELF);
            known = cities.emplace(map, static_cast<int>(list.size())).first;
        }
        return known->second;
    };
    std::vector<ClientRecords::GIFT_DATA_TYPE> gifts;
    for (const auto& gift : client->receivedGifts) {
        // Only a gift with an id can be recognised as credited; one with id 0 goes on to the next
        // test.
        if (gift.id != 0 && credited_.contains(gift.id)) {
            continue;
        }
        if (SocialRules::isRealGift(gift, cityCount)) {
            gifts.push_back(gift);
        }
    }
    // An entry in cities means that some map was loaded above, so the selected map is loaded again
    // for the rest of the game. With no entry there is nothing to undo. The list read here is
    // thrown away.
    if (!cities.empty()) {
        cityData->loadMapAssetsInfoData(cityData->getSelectedInvontoryMapTag(), CityDataManager::OWNER_SELF);
        std::vector<CitiesItems::CITYINVENTORYDATA> list;
        cityData->loadCitiesInventoryInfo(list, CityDataManager::OWNER_SELF);
    }
    return gifts;
}

// Uses inboxList, so initScrollViews must have set it. The label hangs on the inbox page, not on
// the list, because the list is hidden here and would hide the label with it.
void GiftCenter::showNothingToCollect() {
    inboxList->setVisible(false);
    engine::Node& page = root_->child(kBody).child(kInboxPage);
    // The label is found by its tag, so repeated calls do not stack several on top of each other.
    if (page.findChild(kNothingTag)) {
        return;
    }
    auto label = engine::Label::create("Nothing to Collect", "daily_slots/MAXWELL BOLD.ttf", 60);
    label->enableOutline({65, 8, 8, 220}, 5);
    label->setTextColor({255, 165, 0, 255});
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(422, 161);
    page.addChild(label, 1, kNothingTag);
}

void GiftCenter::hideNothingToCollect() {
    engine::Node& page = root_->child(kBody).child(kInboxPage);
    // Looks the label up again after each removal and ends when none is left, so it also does
    // nothing on a page without one.
    while (engine::Node* label = page.findChild(kNothingTag)) {
        page.removeChild(*label);
    }
}

// Finds the icon strip of a sender's row by the row's tag and name. Gives null when the sender has
// no row or the row has already been emptied, so callers must check the result.
engine::ScrollView* GiftCenter::stripOf(const std::string& senderId) {
    for (const engine::NodePtr& row : inboxList->lookupChildren()) {
        if (row.get() != rowTemplate && row->tag() == kRowTag && row->name() == senderId) {
            return row->findChild<engine::ScrollView>(kRowStrip);
        }
    }
    return nullptr;
}

void GiftCenter::addIcon(engine::ScrollView& strip, const engine::SpritePtr& icon) {
    // Fit before measuring: the bounding box below must be that of the scaled icon, or the
    // scrolling width would come from the raw picture.
    fitIcon(*icon);
    // The place follows from the number of icons already in the strip, so it must be worked out
    // before addChild. With two icons present, x = 78 * 2 + 37.5 = 193.5.
    const float x = kIconPitch * static_cast<float>(strip.lookupChildren().size()) + kIconStart;
    icon->setPosition(x, kIconY);
    strip.addChild(icon);
    const engine::Rect box = icon->boundingBox();
    // Widens the scrolling area to the right edge of the new icon, but never below the visible
    // width. An icon 62 wide at 193.5 needs 193.5 + 31 = 224.5.
    strip.setInnerContainerSize(
        {std::max(strip.contentSize().width, x + box.size.width / 2), strip.innerContainerSize().height});
}

// Rebuilds the whole inbox. The layout's template row only lends its size and the places of its
// parts; the real rows are made in code. Rows are created first, then item icons, then the icons
// of free rewards, since addIcon needs the strips to exist.
void GiftCenter::initScrollViews() {
    engine::Node& page = root_->child(kBody).child(kInboxPage);
    inboxList = &page.child<engine::ScrollView>(kInboxList);
    rowTemplate = &inboxList->child(kRowTemplate);
    stripTemplate = &rowTemplate->child(kStripTemplate);
    pictureTemplate = &rowTemplate->child(kPicturePlace);

    const std::vector<ClientRecords::GIFT_DATA_TYPE> gifts = shownGifts();
    // Rows of the last showing go; the template stays, hidden.
    std::vector<engine::Node*> old;
    // The rows are collected first and removed afterwards, because removing a child while walking
    // the child list would change the list under the loop.
    for (const engine::NodePtr& child : inboxList->lookupChildren()) {
        if (child.get() != rowTemplate) {
            old.push_back(child.get());
        }
    }
    for (engine::Node* row : old) {
        row->removeFromParent();
    }
    rowTemplate->setVisible(false);
    if (gifts.empty()) {
        showNothingToCollect();
        return;
    }
    hideNothingToCollect();
    // Friend pictures may arrive long after the rows are built, so the rows are checked again at
    // this interval instead of waiting for them here.
    schedule(
        "senderPictures", [this](float dt) { updateSenderImage(dt); }, 2.0f);
    inboxList->setVisible(true);
    inboxList->setEnabled(true);
    inboxList->setClippingEnabled(true);
    inboxList->setScrollBarEnabled(false);

    // One entry per sender, in the order of their first gift. Gifts from A, B, A give two rows, A
    // then B.
    std::vector<std::string> senders;
    for (const auto& gift : gifts) {
        if (std::find(senders.begin(), senders.end(), gift.senderId) == senders.end()) {
            senders.push_back(gift.senderId);
        }
    }
    const engine::Size view = inboxList->contentSize();
    // Five senders need 96 * 5 + 34 = 514, which puts the last row's centre at 514 - 60 - 384 =
    // 70. A short list takes the height of the view instead, so its rows still start at the top.
    const float height = std::max(view.height, kRowPitch * static_cast<float>(senders.size()) + 34);
    inboxList->setInnerContainerSize({view.width, height});
    inboxList->jumpToTop();

    // A sender who is a friend shows the friend's picture, fetched once.
    for (const std::string& sender : senders) {
        const auto& friends = socialManager->installedFriends;
        for (std::size_t f = 0; f < friends.size(); ++f) {
            if (friends[f].id == sender && !friends[f].texture) {
                socialManager->showFriendPicture(true, f);
            }
        }
    }
    const engine::Size rowSize = rowTemplate->contentSize();
    for (std::size_t i = 0; i < senders.size(); ++i) {
        auto row = engine::Panel::create(rowSize);
        row->setBackgroundImage("gift_center/row.png");
        // The name is the row's key: stripOf, updateSenderImage and checkGiftAcceptStatus all find
        // the row by it.
        row->setName(senders[i]);
        row->setTag(kRowTag);
        row->setAnchorPoint({0.5f, 0.5f});
        // Lets the fade run on an accepted row reach its picture, button and icons too.
        row->setCascadeOpacity(true);
        row->setPosition(rowTemplate->position().x, height - kRowTop - kRowPitch * static_cast<float>(i));

        auto frame = engine::Sprite::create(kSenderPlaceholder);
        frame->setPosition(pictureTemplate->position());
        frame->setScale(0.8f);
        row->addChild(frame);
        auto picture = engine::Sprite::create(kSenderSilhouette);
        picture->setPosition(pictureTemplate->position());
        picture->setScale(0.95f);
        row->addChild(picture, 1, kRowPicture);

        auto accept = engine::Button::create(kAcceptButton);
        accept->setPosition(rowTemplate->child(kAcceptPlace).position());
        // acceptClicked learns whose gifts to take from the button's name alone.
        accept->setName(senders[i]);
        accept->setScale(0.9f);
        accept->addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                acceptClicked(sender);
            }
        });
        row->addChild(accept, 0, kRowAccept);

        auto strip =
            engine::ScrollView::create(stripTemplate->contentSize(), engine::ScrollDirection::Horizontal);
        strip->setAnchorPoint(stripTemplate->anchorPoint());
        strip->setPosition(stripTemplate->position());
        strip->setOpacity(stripTemplate->opacity());
        strip->setBounceEnabled(true);
        strip->setInertiaEnabled(true);
        strip->setClippingEnabled(true);
        strip->setScrollBarEnabled(false);
        row->addChild(strip, 0, kRowStrip);
        inboxList->addChild(row);
    }

    // The item icons come first, the sheet of each city loaded before its pictures show.
    std::vector<std::string> sheets;
    // Bindings left from an earlier build point at icons of rows that were just removed.
    imageBindings.clear();
    std::vector<int> maps;
    for (const auto& gift : gifts) {
        // Free rewards have no city item to draw, so their maps need no loading.
        if (!gift.isFreeReward && std::find(maps.begin(), maps.end(), gift.mapId) == maps.end()) {
            maps.push_back(gift.mapId);
        }
    }
    // The gifts are walked once per map, so a strip groups its item icons by map. Gifts of one
    // sender on maps 2, 1, 2 show as 2, 2, 1.
    for (int map : maps) {
        cityData->loadMapAssetsInfoData(map, CityDataManager::OWNER_SELF);
        std::vector<CitiesItems::CITYINVENTORYDATA> list;
        cityData->loadCitiesInventoryInfo(list, CityDataManager::OWNER_SELF);
        for (const auto& gift : gifts) {
            // A city index past the end of this map's list is skipped, as there is no city to take
            // a picture from.
            if (gift.isFreeReward || gift.mapId != map || gift.cityId >= static_cast<int>(list.size())) {
                continue;
            }
            engine::ScrollView* strip = stripOf(gift.senderId);
            if (!strip) {
                continue;
            }
            const auto& city = list[static_cast<std::size_t>(gift.cityId)];
            sheets.push_back(city.CityName);
            // A general gift picture holds the place until the city's sheet is loaded;
            // populateGiftImages then swaps it.
            auto icon = engine::Sprite::create(kGiftIcon);
            addIcon(*strip, icon);
            imageBindings.push_back(
                {city.InventoryAssetsFolderPath + std::to_string(gift.itemId) + ".png", icon});
        }
    }
    // As in shownGifts, the selected map is put back once other maps have been loaded.
    if (!maps.empty()) {
        cityData->loadMapAssetsInfoData(cityData->getSelectedInvontoryMapTag(), CityDataManager::OWNER_SELF);
        std::vector<CitiesItems::CITYINVENTORYDATA> list;
        cityData->loadCitiesInventoryInfo(list, CityDataManager::OWNER_SELF);
    }
    // Called after all bindings are filled, so populateGiftImages finds them even if the callback
    // runs at once.
    SceneManager::GameSceneManager::getInstance()->giftCenterLazyLoadTexture(
        sheets, [this] { populateGiftImages(); }, self());

    for (const auto& gift : gifts) {
        if (!gift.isFreeReward) {
            continue;
        }
        engine::ScrollView* strip = stripOf(gift.senderId);
        if (!strip) {
            continue;
        }
        auto freeIcon = [&](const std::string& picture) {
            auto icon = engine::Sprite::create(picture);
            addIcon(*strip, icon);
        };
        // One chip icon for each coin field that is not zero, whatever the amount. A gift with
        // both fields set shows two.
        if (gift.coins1 != 0) {
            freeIcon(kChipIcon);
        }
        if (gift.coins2 != 0) {
            freeIcon(kChipIcon);
        }
        // One icon per kind of power, not per piece: powerUps of {0, 2, 0, 1} shows DoubleWinning
        // once and SingleDaub once. The double bound keeps k inside both the gift's list and the
        // name table.
        for (std::size_t k = 0; k < gift.powerUps.size() && k < SocialRules::kGiftPowerKinds; ++k) {
            if (gift.powerUps[k] != 0) {
                freeIcon("powerUp/" + getPowerString(static_cast<int>(k)) + ".png");
            }
        }
    }
}

void GiftCenter::populateGiftImages() {
    for (const GIFT_IMAGE_BINDING& binding : imageBindings) {
        if (engine::FramePtr frame = engine::FrameStore::shared().find(binding.frameName)) {
            binding.icon->setFrame(frame);
        } else {
            binding.icon->setFrameName(binding.frameName);  // reported as missing
        }
        // The new frame may differ in size from the placeholder, so the icon is scaled again. Its
        // place in the strip stays as addIcon set it.
        fitIcon(*binding.icon);
    }
    // Each binding serves one load; a later call without a rebuild has nothing to do.
    imageBindings.clear();
}

void GiftCenter::updateSenderImage(float /*dt*/) {
    // The list is not known until initScrollViews has run.
    if (!inboxList) {
        return;
    }
    for (const engine::NodePtr& row : inboxList->lookupChildren()) {
        if (row.get() == rowTemplate) {
            continue;
        }
        auto* picture = row->findChild<engine::Sprite>(kRowPicture);
        if (!picture) {
            continue;
        }
        for (const auto& friendInfo : socialManager->installedFriends) {
            // A friend whose picture has not arrived is passed over and tried again on the next
            // run; until then the silhouette stays.
            if (friendInfo.id == row->name() && friendInfo.texture) {
                pictures::showAtSize(*picture, friendInfo.texture);
            }
        }
    }
}

// ---- Accepting ----------------------------------------------------------------------------------

void GiftCenter::acceptClicked(engine::Node& sender) {
    // Starts the acceptance of all gifts shown for one sender. Nothing is credited here; that
    // waits for the answer read by checkGiftAcceptStatus.
    const std::string senderId = sender.name();
    if (senderId.empty() || pendingAccepts.contains(senderId)) {
        return;  // already asked; the answer credits it once
    }
    // A copy of what the row stands for now. A sync before the answer may replace receivedGifts,
    // and the credit must still cover what the player accepted.
    std::vector<ClientRecords::GIFT_DATA_TYPE> shown;
    for (const auto& gift : shownGifts()) {
        if (gift.senderId == senderId) {
            shown.push_back(gift);
        }
    }
    // Nothing is left to take from this sender, so no request is sent.
    if (shown.empty()) {
        return;
    }
    client->callUserAcceptGiftAPI(senderId);
    pendingAccepts.emplace(senderId, std::move(shown));
    if (auto* button = dynamic_cast<engine::Button*>(&sender)) {
        button->setEnabled(false);
        button->setOpacity(160);
    }
    schedule("acceptStatus", [this](float dt) { checkGiftAcceptStatus(dt); });
}

// Settles each answer in one of three ways: ignored, refused with the button given back, or
// accepted with the gifts credited and the row removed.
void GiftCenter::checkGiftAcceptStatus(float /*dt*/) {
    // The check ends itself on the first run that finds nothing pending; the next accept press
    // schedules it again.
    if (pendingAccepts.empty()) {
        unschedule("acceptStatus");
        return;
    }
    auto& answers = client->giftAcceptAnswers;
    while (!answers.empty()) {
        // Copied and taken off the queue before it is looked at, so each continue below still
        // moves on to the next answer and the loop ends.
        const ClientRecords::GIFT_ACCEPT_ANSWER answer = answers.front();
        answers.erase(answers.begin());
        if (!pendingAccepts.contains(answer.senderId)) {
            continue;  // an answer to another panel, or one already taken
        }
        if (answer.accepted && answer.listed && !namesAny(answer)) {
            continue;  // an answer to an earlier press, of a screen that has gone: nothing here
        }
        if (!answer.accepted) {
            // Nothing was taken on the server: the row stays and may be tried again.
            pendingAccepts.erase(answer.senderId);
            if (engine::ScrollView* strip = stripOf(answer.senderId)) {
                if (auto* button = strip->parent()->findChild<engine::Button>(kRowAccept)) {
                    button->setEnabled(true);
                    button->setOpacity(255);
                }
            }
            continue;
        }
        // Must come before the erase below, because the credit reads the copy kept in
        // pendingAccepts. A null list means the server did not say what it took, and then all of
        // the sender's gifts count.
        saveGiftItemsInLocalCache(answer.senderId, answer.listed ? &answer.giftIds : nullptr);
        pendingAccepts.erase(answer.senderId);
        engine::Node* row = nullptr;
        for (const engine::NodePtr& child : inboxList->lookupChildren()) {
            if (child.get() != rowTemplate && child->tag() == kRowTag && child->name() == answer.senderId) {
                row = child.get();
            }
        }
        // The credit is already done, so a sender without a row simply has nothing to animate.
        if (row) {
            using namespace engine;
            row->runAction(fadeOut(0.3f));
            row->runAction(
                sequence({easeBackInOut(scaleTo(0.1f, 0.3f)), callFunc([this, row] {
                              row->removeAllChildren();
                              row->removeFromParent();
                              const Size inner = inboxList->innerContainerSize();
                              // Takes out the height of one row, for example 514 to 418. The
                              // remaining rows are placed from this new height a moment later.
                              inboxList->setInnerContainerSize({inner.width, inner.height - kRowPitch});
                              scheduleOnce(
                                  "closeUp", [this](float dt) { re_adjustParentScrollView(dt); }, 0.3f);
                          })}));
        }
    }
    // A request that ended without an answer (no connection) leaves its sender free to try again.
    const std::vector<std::string> flying = client->pendingRequestTags();
    // By now the loop above has emptied the answers, so with no accept request in flight none of
    // the pending senders can still be answered. While a single one is in flight, all of them go
    // on waiting.
    if (std::find(flying.begin(), flying.end(), "USER_ACCEPTED_GIFT_API") == flying.end() &&
        answers.empty()) {
        for (const auto& [sender, gifts] : pendingAccepts) {
            if (engine::ScrollView* strip = stripOf(sender)) {
                if (auto* button = strip->parent()->findChild<engine::Button>(kRowAccept)) {
                    button->setEnabled(true);
                    button->setOpacity(255);
                }
            }
        }
        // Without this, acceptClicked would keep turning these senders away as already asked.
        pendingAccepts.clear();
    }
}

// True if at least one id in the answer belongs to a gift of that sender, either in the copy taken
// at the press or in the client's current list. An answer with an empty id list names nothing and
// gives false.
bool GiftCenter::namesAny(const ClientRecords::GIFT_ACCEPT_ANSWER& answer) const {
    auto named = [&](const ClientRecords::GIFT_DATA_TYPE& gift) {
        return gift.senderId == answer.senderId &&
               std::find(answer.giftIds.begin(), answer.giftIds.end(), gift.id) != answer.giftIds.end();
    };
    if (auto pending = pendingAccepts.find(answer.senderId); pending != pendingAccepts.end()) {
        if (std::any_of(pending->second.begin(), pending->second.end(), named)) {
            return true;
        }
    }
    const auto& gifts = client->receivedGifts;
    return std::any_of(gifts.begin(), gifts.end(), named);
}

void GiftCenter::saveGiftItemsInLocalCache(const std::string& senderId, const std::vector<int>* taken) {
    // What the row showed, and what a sync since then added for the sender: each gift once, and
    // when the server named what it took, only that (a gift sent after the acceptance waits).
    std::vector<ClientRecords::GIFT_DATA_TYPE> gifts;
    std::set<int> ids;
    // Filters by sender, by ids already credited or already gathered in this call, and by the
    // server's list when there is one.
    auto take = [&](const ClientRecords::GIFT_DATA_TYPE& gift) {
        if (gift.senderId != senderId ||
            (gift.id != 0 && (credited_.contains(gift.id) || ids.contains(gift.id)))) {
            return;
        }
        if (taken && std::find(taken->begin(), taken->end(), gift.id) == taken->end()) {
            return;
        }
        if (gift.id != 0) {
            ids.insert(gift.id);
        }
        gifts.push_back(gift);
    };
    // The copy from the press goes first, then the current inbox, which adds what a sync has
    // brought since.
    if (auto pending = pendingAccepts.find(senderId); pending != pendingAccepts.end()) {
        for (const auto& gift : pending->second) {
            take(gift);
        }
    }
    for (const auto& gift : shownGifts()) {
        take(gift);
    }
    const SocialRules::Credit credit = SocialRules::creditOf(gifts);
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    profile->setVizirCredits(profile->getVizirCredits() + credit.chips);
    const std::vector<PowerEntry> pool = PowerManager::getInstance()->getAvailablePowerUps();
    // Powers and pool are matched by position, and an empty pool entry is skipped. If
    // credit.powers is {0, 2} and the second power stands at 3, it goes to 5.
    for (std::size_t k = 0; k < credit.powers.size() && k < pool.size(); ++k) {
        if (credit.powers[k] != 0 && pool[k]) {
            pool[k]->setTotalAvailableCount(pool[k]->getTotalAvailableCount() + credit.powers[k]);
        }
    }
    if (credit.powerTotal() != 0) {
        profile->setPowerUpCount(profile->getPowerUpCount() + credit.powerTotal());
    }
    for (const auto& item : credit.items) {
        cityData->saveItemsIntoCache(item.map, item.city, item.item, item.quantity);
    }
    // Must come before the erase below, which looks up credited_ to decide what leaves the list.
    credited_.insert(ids.begin(), ids.end());
    // Until the next sync says so itself, the credited gifts are gone from the inbox.
    std::erase_if(client->receivedGifts, [&](const ClientRecords::GIFT_DATA_TYPE& gift) {
        // A gift with id 0 goes only when the server gave no list, since a list cannot vouch for
        // it. Gifts of other senders stay.
        return gift.senderId == senderId && ((gift.id == 0 && !taken) || credited_.contains(gift.id));
    });
}

// Closes the gap after a row has gone, or shows the empty message when it was the last. It relies
// on the inner height having been reduced already.
void GiftCenter::re_adjustParentScrollView(float /*dt*/) {
    std::size_t rows = 0;
    for (const engine::NodePtr& child : inboxList->lookupChildren()) {
        rows += child.get() != rowTemplate ? 1 : 0;
    }
    if (rows == 0) {
        showNothingToCollect();
        return;
    }
    const float height = inboxList->innerContainerSize().height;
    int k = 0;
    for (const engine::NodePtr& child : inboxList->lookupChildren()) {
        if (child.get() == rowTemplate) {
            continue;
        }
        // If row 1 of five goes, the height falls from 514 to 418: row 0 slides from 454 to 358,
        // while the old row 2 becomes k = 1 and stays at 262. The floor keeps rows on whole units.
        const float y = std::floor(height - kRowTop - kRowPitch * static_cast<float>(k));
        child->runAction(engine::easeBackOut(engine::moveTo(0.3f, {child->position().x, y})));
        ++k;
    }
}
