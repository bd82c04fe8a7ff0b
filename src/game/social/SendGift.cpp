/*
 * Sends credits, power-ups or an inventory item to friends picked from a paged list. A repeating
 * tick requests the pictures of the current page and repaints it until they are all there. The
 * selection holds panel slots, not friends, and friendAt turns a slot into a friend through the
 * current page, so ticks must be cleared whenever the page changes. Sending maps the slots to ids,
 * then makes one joint request for credits and power-ups, or one request per friend for an item.
 */
#include "game/social/SendGift.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Random.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/client/VizirClient.h"
#include "game/common/Pictures.h"
#include "game/common/PressAnimation.h"
#include "game/core/CityDataManager.h"
#include "game/social/FacebookManager.h"
#include "game/social/SocialRules.h"

#include <algorithm>

namespace {

constexpr const char* kLayout = "SendGift/Scene.csb";
constexpr int kShade = 1173;
constexpr int kBody = 0;
constexpr int kIconHolder = 3708, kIcon = 3719;
/// The points an item's picture stands in, as large as the credit and power-up pictures.
constexpr float kItemIconSide = 110;
constexpr int kKindTextPlace = 995;
constexpr int kFriends = 679;
constexpr int kPanelName = 0, kPanelBox = 1;
constexpr int kSelectAllState = 3720;
constexpr int kFieldHolder = 3712, kField = 3713;
constexpr int kClose = 1068, kSend = 3715, kSelectAll = 3714, kViewMore = 154;
constexpr const char* kBlankPanel = "misc/04.png";
constexpr const char* kSelectAllPicture = "misc/select_all.png";
constexpr const char* kUnselectPicture = "misc/unselect.png";
constexpr std::size_t kLongestName = 10;
constexpr std::size_t kNameKept = 7;

// Items 0 and 1 of this map are sent without looking at the stock or lowering it; send() asks here
// for each receiver.
bool isDayMapGiftItem(int map, int item) {
    return map == CityDataManager::MAP_VIZIR && (item == 0 || item == 1);
}

}  // namespace

std::shared_ptr<SendGift> SendGift::initWthCityData(int cityIndex, int itemIndex, GIFT_IDENTIFIER kind) {
    return engine::make<SendGift>(cityIndex, itemIndex, kind);
}

SendGift::SendGift(int cityIndex, int itemIndex, GIFT_IDENTIFIER kind)
    : socialManager(FacebookManager::getInstance()),
      client(VizirClient::getInstance()),
      cityData(CityDataManager::getInstance()),
      cityIndex(cityIndex),
      itemIndex(itemIndex),
      giftKind(kind) {}

SendGift::~SendGift() {
    engine::TextureStore::shared().removeUnused();
}

// Gives the caption of the panel. An item is captioned with its own name, and a value outside the
// four kinds gives an empty string.
std::string SendGift::kindText(GIFT_IDENTIFIER kind, const std::string& itemName) {
    switch (kind) {
        case GIFT_ONE_CREDIT:
            return "Send 1 Free Credit every 6 hours";
        case GIFT_TWO_CREDITS:
            return "Send 2 Free Credits every 12 hours";
        case GIFT_POWERUPS:
            return "Send 3 Free PowerUp to Friends";
        case GIFT_ITEM:
            return itemName;
    }
    return {};
}

bool SendGift::init() {
    std::string itemName;
    if (giftKind == GIFT_ITEM) {
        cityData->loadCitiesInventoryInfo(cityRecords, CityDataManager::OWNER_SELF);
        // Both indices are checked before use. A wrong city index leaves an empty record, so the
        // item check fails as well, and name and stock are not filled in.
        if (cityIndex >= 0 && cityIndex < static_cast<int>(cityRecords.size())) {
            cityRecord = cityRecords[static_cast<std::size_t>(cityIndex)];
        }
        if (itemIndex >= 0 && itemIndex < static_cast<int>(cityRecord.InventoryItems.size())) {
            const auto& item = cityRecord.InventoryItems[static_cast<std::size_t>(itemIndex)];
            itemName = item.ItemName;
            // A negative count is taken as 0, so the stock can be counted down to nothing without
            // further checks.
            stock_ = std::max(0, item.ItemCount);
        }
    }

    root = &engine::addLayout(*this, kLayout);
    client->getMyOnlineFriendsInfo();
    root->child(kShade).setVisible(true);
    engine::TouchListener modal;
    modal.swallow = true;
    modal.began = [](const engine::Touch&) { return true; };
    // The listener hangs on the shade and claims the touches that reach it, so the screen
    // underneath stays still while the panel is open.
    root->child(kShade).addTouchListener(std::move(modal));

    engine::Node& body = root->child(kBody);
    auto& icon = body.child(kIconHolder).child<engine::Sprite>(kIcon);
    if (giftKind == GIFT_ITEM) {
        icon.setFrameName(cityRecord.InventoryAssetsFolderPath + std::to_string(itemIndex) + ".png");
        // An item's picture is drawn for the album's large cards: here it fits the gift box.
        pictures::fitSide(icon, kItemIconSide);
    } else {
        icon.setPicture(giftKind == GIFT_POWERUPS ? "misc/red_powerup.png" : "misc/Vizir-icon.png");
        icon.setScale(2.5f);
    }

    engine::Node& place = body.child(kKindTextPlace);
    // The layout's node only marks the spot: it is hidden, and a new wrapped and outlined label is
    // put 15 points to its left.
    place.setVisible(false);
    auto text = engine::Label::create(kindText(giftKind, itemName), "4panel/High School USA Sans.ttf", 25,
                                      {200, 0}, engine::TextAlign::Center);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(place.position().x - 15, place.position().y);
    text->setTextColor({255, 255, 255, 255});
    text->enableOutline({65, 8, 8, 220}, 5);
    body.addChild(text);

    engine::Node& friends = body.child(kFriends);
    selectAllBox = &body.child<engine::CheckBox>(kSelectAllState);
    // This box is never seen or touched. It merely remembers whether the select-all button will
    // tick or untick at its next press.
    selectAllBox->setTouchEnabled(false);
    selectAllBox->setSwallowTouches(false);
    selectAllBox->setSelected(false);
    selectAllBox->setVisible(false);
    body.child(kFieldHolder)
        .child<engine::TextField>(kField)
        .addEventListener([](engine::TextField&, engine::TextFieldEvent) {});

    for (int tag : {kClose, kSend, kSelectAll, kViewMore}) {
        body.child<engine::Button>(tag).addTouchEventListener(
            [this](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    buttonClicked(sender);
                }
            });
    }
    body.child(kViewMore).setScale(2.8f, 2.0f);

    // `j` is the panel's tag in the layout and its index in both vectors, which therefore must be
    // filled in the same order.
    for (int j = 0; j < panelsPerPage; ++j) {
        auto& panel = friends.child<engine::Sprite>(j);
        auto& box = panel.child<engine::CheckBox>(kPanelBox);
        box.setSelected(false);
        // The boxes take no touches themselves. A tap on the panel goes through panelTapped, which
        // changes the tick and the selection together.
        box.setTouchEnabled(false);
        checkBoxes.push_back(&box);
        panel.setPicture(kBlankPanel);
        panels.push_back(&panel);
    }
    // This has to follow the loop, as it attaches a listener to each panel collected there.
    imagesClicked();

    // The list may still be empty when the panel opens. The tick below then finds nothing and
    // tries again every tenth of a second until friends have arrived.
    if (socialManager->installedFriends.empty()) {
        socialManager->fetchInstalledFriends();
    }
    schedule(
        "page", [this](float dt) { imagePopulating(dt); }, 0.1f);
    // Back closes the panel alone: it goes at the next frame, so that the screen under it, which
    // hears the same key, still finds it open and leaves its own panels be.
    addKeyListener({.released = [this](engine::Key key) {
        if (key == engine::Key::Back) {
            runAction(engine::removeSelf());
        }
    }});
    return true;
}

// ---- The page of friends ------------------------------------------------------------------------

int SendGift::friendAt(int j) const {
    // Pages and slots count from 0: with six panels to a page, slot 2 of page 1 is friend 6 * 1 +
    // 2 = 8. A slot outside the page or past the last friend gives -1, which callers treat as an
    // empty panel.
    const int f = panelsPerPage * page + j;
    return j >= 0 && j < panelsPerPage && f < static_cast<int>(socialManager->installedFriends.size()) ? f
                                                                                                       : -1;
}

void SendGift::imagePopulating(float /*dt*/) {
    const auto& friends = socialManager->installedFriends;
    // Returning here leaves the tick scheduled, so the page fills once the list is no longer
    // empty.
    if (friends.empty()) {
        return;
    }
    // A list of another length may hold other friends at the same indices, so the record of
    // requested pictures starts afresh with one entry per friend.
    if (pictureRequested_.size() != friends.size()) {
        pictureRequested_.assign(friends.size(), false);
    }
    firstPictureRequested = true;
    bool complete = true;
    for (int j = 0; j < panelsPerPage; ++j) {
        const int f = friendAt(j);
        if (f < 0) {
            continue;
        }
        if (!friends[static_cast<std::size_t>(f)].texture) {
            complete = false;
            if (!pictureRequested_[static_cast<std::size_t>(f)]) {
                // The tick comes back while the picture is on its way; the mark keeps it from
                // being asked for again each time.
                pictureRequested_[static_cast<std::size_t>(f)] = true;
                socialManager->showFriendPicture(true, static_cast<std::size_t>(f));
            }
        }
    }
    // Painting comes before the tick is stopped, otherwise the last picture to arrive would not be
    // shown.
    paintPage();
    if (complete) {
        unschedule("page");
    }
}

void SendGift::paintPage() {
    const auto& friends = socialManager->installedFriends;
    for (int j = 0; j < panelsPerPage; ++j) {
        engine::Sprite& panel = *panels[static_cast<std::size_t>(j)];
        auto& name = panel.child<engine::Label>(kPanelName);
        engine::CheckBox& box = *checkBoxes[static_cast<std::size_t>(j)];
        const int f = friendAt(j);
        // The page reaches past the last friend. The hidden box keeps the empty panel from being
        // ticked, and the flag tells viewMore that there is no further page.
        if (f < 0) {
            name.setString("");
            panel.setPicture(kBlankPanel);
            box.setVisible(false);
            allFriendsShown = true;
            continue;
        }
        const auto& info = friends[static_cast<std::size_t>(f)];
        // A friend whose picture has not come yet is shown on the blank panel, and can be ticked.
        pictures::showAtSize(panel, info.texture);
        name.setString(SocialRules::shortened(info.name, kLongestName, kNameKept));
        box.setVisible(true);
    }
}

void SendGift::imagesClicked() {
    for (int j = 0; j < panelsPerPage; ++j) {
        engine::Sprite* panel = panels[static_cast<std::size_t>(j)];
        engine::TouchListener l;
        l.began = [panel](const engine::Touch& touch) {
            // The touch is converted to the panel's own space, so the test against its plain size
            // holds wherever the panel stands and however it is scaled.
            const engine::Vec2 p = panel->convertToNodeSpace(touch.location);
            const engine::Size s = panel->contentSize();
            return panel->isVisibleOnScreen() && p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
        };
        l.ended = [this, panel, j](const engine::Touch& touch) {
            const engine::Vec2 p = panel->convertToNodeSpace(touch.location);
            const engine::Size s = panel->contentSize();
            // The place is tested again on release, so a finger that slides off the panel ticks
            // nothing.
            if (p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height) {
                panelTapped(j);
            }
        };
        panel->addTouchListener(std::move(l));
    }
}

void SendGift::panelTapped(int j) {
    if (j < 0 || j >= panelsPerPage) {
        return;
    }
    engine::CheckBox& box = *checkBoxes[static_cast<std::size_t>(j)];
    // Neither a hidden box nor a slot without a friend can enter the selection.
    if (!box.isVisible() || friendAt(j) < 0) {
        return;
    }
    if (box.isSelected()) {
        box.setSelected(false);
        std::erase(selection, j);
    } else {
        box.setSelected(true);
        selection.push_back(j);
    }
}

void SendGift::clearTicks() {
    // Selection and ticks are emptied together, since send() reads the first and the player sees
    // the second.
    selection.clear();
    selectAllBox->setSelected(false);
    for (engine::CheckBox* box : checkBoxes) {
        box->setSelected(false);
    }
}

// ---- Buttons ------------------------------------------------------------------------------------

void SendGift::buttonClicked(engine::Node& sender) {
    switch (sender.tag()) {
        case kClose: {
            // Removing the panel may release its last owner, so it is held until the method has
            // returned.
            engine::NodePtr keep = self();
            removeFromParent();
            return;
        }
        case kViewMore:
            viewMore();
            return;
        case kSelectAll:
            // The box is read when the callback runs, not at the press, so the choice follows the
            // state at that moment.
            playPulse(sender, pulses::kPopupButton, [this] { selectedEvent(!selectAllBox->isSelected()); });
            return;
        case kSend:
            playPulse(sender, pulses::kPopupButton, [this] { send(); });
            return;
        default:
            return;
    }
}

void SendGift::viewMore() {
    // The flag is set only when a page has empty slots. A last page that is exactly full is caught
    // by the sum: with 12 friends and six panels, page 1 gives 6 * 2 = 12, and there is nothing
    // beyond.
    if (allFriendsShown ||
        panelsPerPage * (page + 1) >= static_cast<int>(socialManager->installedFriends.size())) {
        engine::MessageBox::show("Showing All Friends.", "No More Friends Found!");
        return;
    }
    ++page;
    // A tick stands for the friend its panel showed; on the new page it would stand for another.
    clearTicks();
    auto& selectAll = root->child(kBody).child<engine::Button>(kSelectAll);
    selectAll.loadTextures(kSelectAllPicture, kSelectAllPicture, kSelectAllPicture);
    // The old pictures go at once, and the tick is scheduled again because it stops itself when a
    // page is complete.
    for (engine::Sprite* panel : panels) {
        panel->setPicture(kBlankPanel);
    }
    schedule(
        "page", [this](float dt) { imagePopulating(dt); }, 0.1f);
}

void SendGift::selectedEvent(bool selectAll) {
    auto& button = root->child(kBody).child<engine::Button>(kSelectAll);
    if (selectAll) {
        for (int j = 0; j < panelsPerPage; ++j) {
            engine::CheckBox& box = *checkBoxes[static_cast<std::size_t>(j)];
            if (panels[static_cast<std::size_t>(j)]->isVisible() && box.isVisible() && friendAt(j) >= 0) {
                box.setSelected(true);
                // A slot the player ticked by hand is already in the selection; adding it twice
                // would send that friend two gifts.
                if (std::find(selection.begin(), selection.end(), j) == selection.end()) {
                    selection.push_back(j);
                }
            }
        }
        button.loadTextures(kUnselectPicture, kUnselectPicture, kUnselectPicture);
    } else {
        for (engine::CheckBox* box : checkBoxes) {
            box->setSelected(false);
        }
        selection.clear();
        button.loadTextures(kSelectAllPicture, kSelectAllPicture, kSelectAllPicture);
    }
    // The new state is stored for the next press, which asks for its opposite.
    selectAllBox->setSelected(selectAll);
}

void SendGift::send() {
    if (selection.empty()) {
        engine::MessageBox::show("Please select Friends to send Item", "No Friends Selected");
        return;
    }
    const std::string sender = socialManager->socialUserId;
    std::vector<std::string> receivers;
    for (int j : selection) {
        // Slots become friends only here, through the page now shown. A slot that no longer has a
        // friend is passed over.
        const int f = friendAt(j);
        if (f >= 0) {
            receivers.push_back(socialManager->installedFriends[static_cast<std::size_t>(f)].id);
        }
    }
    if (giftKind != GIFT_ITEM) {
        std::string joined;
        for (const std::string& id : receivers) {
            // The ids are joined with commas and none at the ends, as in "a,b,c", so that one
            // request serves all the friends.
            joined += (joined.empty() ? "" : ",") + id;
        }
        // Power-ups carry no chips: their count is 0 and the drawn powers go along as text. The
        // draw is made once, so all receivers of the request get the same ones.
        const int chips = giftKind == GIFT_ONE_CREDIT ? 1 : giftKind == GIFT_TWO_CREDITS ? 2 : 0;
        std::string powers;
        if (giftKind == GIFT_POWERUPS) {
            powers = SocialRules::drawnPowerUps([] { return engine::Random::shared().uniform(0, 7); });
        }
        if (!joined.empty()) {
            client->giftSentNoticeShown = false;
            client->giftFailedNoticeShown = false;
            client->callUserSendGiftToFriends(sender, joined, 0, 0, 0, 0, "FreeReward", chips, powers);
        }
    } else {
        const int map = cityData->getSelectedInvontoryMapTag();
        int served = 0;
        // Items go out one friend at a time because each one sent uses up a piece of the stock.
        for (const std::string& id : receivers) {
            if (isDayMapGiftItem(map, itemIndex)) {
                client->giftSentNoticeShown = false;
                client->giftFailedNoticeShown = false;
                client->callUserSendGiftToFriends(sender, id, map, cityIndex, itemIndex, 1, "GIFT", 0, "");
            } else if (stock_ > 0) {
                client->giftSentNoticeShown = false;
                client->giftFailedNoticeShown = false;
                // The cached count and `stock_` fall by one for each friend, which keeps the
                // panel's own count in step without reloading. With 2 in stock and three friends
                // ticked, two are served and the third brings up "Sent to 2 Friends only".
                cityData->saveItemsIntoCache(map, cityIndex, itemIndex, -1);
                client->callUserSendGiftToFriends(sender, id, map, cityIndex, itemIndex, 1, "SHARE", 0, "");
                --stock_;
                ++served;
            } else if (!stockMessageShown) {
                // The flag is set before the message so that the remaining friends in the loop do
                // not raise it again.
                stockMessageShown = true;
                engine::MessageBox::show("Sent to " + std::to_string(served) + " Friends only",
                                         "No More items left");
            }
        }
    }
    // With the selection emptied, pressing Send again asks for friends to be picked instead of
    // repeating the gift.
    clearTicks();
}
