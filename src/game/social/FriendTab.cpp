/*
 * Runs the friends panel: a paged list in two columns of the friends who play, with a details card
 * for joining one or seeing their collections. Opening it only hides the preset rows and starts
 * two timers; playerClicked() fills the rows after three seconds, and checkIfFriendsOnline()
 * refreshes levels and online dots and starts the picture tick. One index ties it together: the
 * place in installedFriends, the place in rows, and the tag of a row and its nested nodes. Joining
 * and collections turn that index into a game user id, send a request through the client and poll
 * for its answer.
 */
#include "game/social/FriendTab.h"
#include "game/common/Pictures.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/ScrollMap.h"
#include "game/slots/Slots.h"
#include "game/social/FacebookManager.h"
#include "game/social/FriendAlbum.h"
#include "game/social/Invitefriends.h"
#include "game/social/MapInput.h"
#include "game/social/SocialRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

constexpr const char* kLayout = "friendsTab/Scene.csb";
constexpr int kInvite = 464, kPrevious = 466, kNext = 467;
constexpr int kOnlineCount = 468, kFriendCount = 469;
constexpr int kJoin = 572, kCollections = 573;
constexpr int kDetailsHolder = 570, kDetailsPicture = 741, kDetailsBadge = 571, kDetailsLevel = 750;
constexpr int kRows = 852;
// The layout brings rows tagged 0 to 15; friends from index 16 on get rows built in code.
constexpr int kPresetRows = 16;
// The dot is a child of the row's picture, next to the badge that has the row's index as its tag,
// so its own tag must stay clear of the row indices.
constexpr int kOnlineDot = 5000;
constexpr float kEvenX = 43.78f, kOddX = 157.78f;
constexpr float kRowPitch = 89;
// Heights of a row inside its container between which it takes touches; page turns move rows out
// of this band.
constexpr float kLowestTappable = 33, kHighestTappable = 323;
// A finger that moves further than this up or down between press and release was not tapping.
constexpr float kTapSlack = 25;
constexpr float kMoveSeconds = 0.8f;

void setLevel(engine::Label& label, const std::string& level) {
    label.setString(level);
    label.setFontSize(SocialRules::levelFontSize(level));
}

// The whole text must be one number: "12" gives 12, while "", "12a" and " 3" give nothing. "-3"
// passes as -3, so callers have to check the range themselves.
std::optional<int> decimal(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool FriendTab::joiningFriendRoom = false;

std::shared_ptr<FriendTab> FriendTab::create() {
    return engine::make<FriendTab>();
}

FriendTab::FriendTab() : client(VizirClient::getInstance()), socialManager(FacebookManager::getInstance()) {}

FriendTab::~FriendTab() {
    engine::TextureStore::shared().removeUnused();
}

bool FriendTab::init() {
    joiningFriendRoom = false;
    setTag(kTag);
    picturesRequested = false;

    root = &engine::addLayout(*this, kLayout);
    root->setTag(kRoot);
    engine::Node& panel = root->child(kPanel);
    for (engine::Node* button :
         {&panel.child(kClose), &panel.child(kInvite), &panel.child(kPrevious), &panel.child(kNext),
          &panel.child(kDetails).child(kJoin), &panel.child(kDetails).child(kCollections)}) {
        // A node that is not a button is passed over and simply takes no presses.
        if (auto* b = dynamic_cast<engine::Button*>(button)) {
            b->addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    buttonClicked(sender);
                }
            });
        }
    }
    // The page buttons stay off until playerClicked() has rows for them to move.
    panel.child<engine::Button>(kPrevious).setEnabled(false);
    panel.child<engine::Button>(kNext).setEnabled(false);
    engine::Node& picture = panel.child(kDetails).child(kDetailsHolder).child(kDetailsPicture);
    detailsPicture = dynamic_cast<engine::Sprite*>(&picture);
    detailsLevel = &picture.child(kDetailsBadge).child<engine::Label>(kDetailsLevel);
    engine::Node& container = rowsContainer();
    container.setContentSize({container.contentSize().width + 11, container.contentSize().height});
    for (int i = 0; i < kPresetRows; ++i) {
        container.child(i).setVisible(false);
    }

    // No row exists during the first three seconds, so whatever reads rows has to cope with it
    // being empty.
    scheduleOnce(
        "rows", [this](float dt) { createPlayerImage(dt); }, 3.0f);
    // Asked once right away, so that the first check three seconds later may already find an
    // answer; after that each check asks again.
    client->getMyOnlineFriendsInfo();
    schedule(
        "online", [this](float dt) { checkIfFriendsOnline(dt); }, 3.0f, engine::kRepeatForever, 3.0f);
    pageCount = SocialRules::friendPageCount(static_cast<int>(socialManager->installedFriends.size()));
    panel.child(kFriendCount).setVisible(false);
    panel.child(kOnlineCount).setVisible(false);
    return true;
}

engine::Node& FriendTab::rowsContainer() {
    return root->child(kPanel).child(kRows);
}

// The picture inside row `index`, found by that same index as its tag; null for an index without a
// row.
engine::Sprite* FriendTab::rowPicture(int index) const {
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        return nullptr;
    }
    return rows[static_cast<std::size_t>(index)]->findChild<engine::Sprite>(index);
}

// Goes down row, picture, badge and label, where each nested node has the row's index as its tag.
// Null when any step is missing, so callers have to test it.
engine::Label* FriendTab::rowLevel(int index) const {
    engine::Sprite* picture = rowPicture(index);
    engine::Node* badge = picture ? picture->findChild(index) : nullptr;
    return badge ? badge->findChild<engine::Label>(index) : nullptr;
}

bool FriendTab::inviteOpen() const {
    return MapInput::sceneHas(Tags::TAG_INVITE_FRIENDS);
}

// Blinks the button for 0.2 seconds and then runs `then`. The action lives on the button, so a
// running action count above zero means that a press is still playing.
void FriendTab::playPress(engine::Node& button, std::function<void()> then) {
    using namespace engine;
    button.runAction(sequence({fadeOut(0.1f), fadeIn(0.1f), callFunc(std::move(then))}));
}

// ---- The rows -----------------------------------------------------------------------------------

void FriendTab::createPlayerImage(float /*dt*/) {
    playerClicked();
}

// Fills the rows from installedFriends, one row for each friend in the same order, and makes them
// tappable.
void FriendTab::playerClicked() {
    engine::Node& panel = root->child(kPanel);
    panel.child<engine::Button>(kPrevious).setEnabled(true);
    panel.child<engine::Button>(kNext).setEnabled(true);
    const int n = static_cast<int>(socialManager->installedFriends.size());
    auto& count = panel.child<engine::Label>(kFriendCount);
    count.setString(std::to_string(n) + " Friends");
    count.setVisible(true);
    engine::Node& container = rowsContainer();
    // The preset rows are hidden first, so those beyond the number of friends stay out of sight:
    // with 5 friends, rows 5 to 15.
    for (int i = 0; i < kPresetRows; ++i) {
        container.child(i).setVisible(false);
    }
    rows.clear();
    for (int i = 0; i < n; ++i) {
        engine::Node* row = nullptr;
        if (i < kPresetRows) {
            row = &container.child(i);
        } else {
            auto made = engine::Sprite::create("friendsTab/fbPlayers/4.png");
            auto picture = engine::Sprite::create("friendsTab/fbPlayers/user-silhouette.png");
            picture->setPosition(41.5f, 31.5f);
            auto badge = engine::Sprite::create("friendsTab/fbPlayers/5.png");
            badge->setPosition(68, 6);
            auto level = engine::Label::create("0", "fonts/arial.ttf", 18);
            level->setTextColor({0, 0, 0, 255});
            level->setAnchorPoint({0.5f, 0.5f});
            level->setPosition(17.5f, 15.5f);
            // Badge, picture and row below get the index as tag too; rowPicture(), rowLevel() and
            // the tap handler depend on it.
            badge->addChild(level, 0, i);
            picture->addChild(badge, 0, i);
            made->addChild(picture, 0, i);
            // Each pair stands a row below the pair before it.
            const engine::Node& above = *rows[static_cast<std::size_t>(i % 2 == 0 ? i - 1 : i - 2)];
            // Rows 16 and 17 both measure from row 15 and so stand side by side, 89 below it, at x
            // 43.78 and 157.78. This needs the earlier rows to be in `rows` already.
            made->setPosition(i % 2 == 0 ? kEvenX : kOddX, above.position().y - kRowPitch);
            container.addChild(made, 0, i);
            row = made.get();
        }
        row->setVisible(true);
        // Plain pointers: the container owns the nodes, and rows only remembers their order.
        rows.push_back(row);
        engine::TouchListener l;
        // Claims the touch only inside the row, with no invite screen open and the row within the
        // tappable band. The edges are tested in the row's own coordinates, the band by its height
        // in the container.
        l.began = [this, row](const engine::Touch& touch) {
            const engine::Vec2 p = row->convertToNodeSpace(touch.location);
            const engine::Size s = row->contentSize();
            const float height = row->position().y;
            if (p.x < 0 || p.y < 0 || p.x > s.width || p.y > s.height || inviteOpen() ||
                height < kLowestTappable || height > kHighestTappable || !row->isVisibleOnScreen()) {
                return false;
            }
            // Kept in screen coordinates for the test at release: from 200 to 220 is still a tap,
            // from 200 to 230 is not.
            touchStartHeight = touch.location.y;
            return true;
        };
        l.ended = [this, row](const engine::Touch& touch) {
            const engine::Vec2 p = row->convertToNodeSpace(touch.location);
            const engine::Size s = row->contentSize();
            // The invite screen is asked about again, since it may have opened between press and
            // release.
            if (p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height &&
                std::abs(touch.location.y - touchStartHeight) <= kTapSlack && !inviteOpen()) {
                rowTapped(row->tag());
            }
        };
        row->addTouchListener(std::move(l));
    }
}

// Works as a switch: while the card is open, a tap on any row only closes it and clears the
// selection, so going to another friend takes two taps.
void FriendTab::rowTapped(int index) {
    engine::Node& details = root->child(kPanel).child(kDetails);
    if (details.isVisible()) {
        details.setVisible(false);
        selectedFriend = -1;
        return;
    }
    details.setVisible(true);
    // Level and picture are copied from the row as it looks now; what arrives later changes the
    // row but not an open card.
    if (engine::Label* level = rowLevel(index)) {
        setLevel(*detailsLevel, level->string());
    }
    engine::Sprite* picture = rowPicture(index);
    if (picture && detailsPicture && picture->frame()) {
        pictures::showAtSize(*detailsPicture, picture->frame()->texture);
    }
    selectedFriend = index;
}

void FriendTab::checkIfFriendsOnline(float /*dt*/) {
    client->getMyOnlineFriendsInfo();
    engine::Node& panel = root->child(kPanel);
    int online = 0;
    // With nobody listed the existing dots are hidden and the count stays 0; levels already shown
    // remain.
    if (client->onlineFriends.empty()) {
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (engine::Sprite* picture = rowPicture(static_cast<int>(j))) {
                if (engine::Node* dot = picture->findChild(kOnlineDot)) {
                    dot->setVisible(false);
                }
            }
        }
    } else {
        // Loading of pictures waits for the first answer that lists somebody and is started only
        // once.
        if (!picturesWanted_) {
            picturesWanted_ = true;
            schedule("pictures", [this](float dt) { imagePopulating(dt); });
        }
        const auto& friends = socialManager->installedFriends;
        for (const auto& entry : client->onlineFriends) {
            // Friends are matched by social id. The bound on rows matters because friends may be
            // known before their rows are built.
            for (std::size_t j = 0; j < friends.size() && j < rows.size(); ++j) {
                if (friends[j].id != entry.facebookId) {
                    continue;
                }
                if (engine::Label* level = rowLevel(static_cast<int>(j))) {
                    // The level is refreshed for every match, online or not, since the list can
                    // also hold friends who are offline.
                    setLevel(*level, entry.experienceLevel);
                }
                engine::Sprite* picture = rowPicture(static_cast<int>(j));
                if (!picture) {
                    continue;
                }
                engine::Node* dot = picture->findChild(kOnlineDot);
                if (entry.online) {
                    // Counts only matched friends with the online flag: three entries of which two
                    // are online show "(2 Online)".
                    ++online;
                    // The dot is made the first time a friend is seen online and afterwards only
                    // shown or hidden.
                    if (!dot) {
                        auto made = engine::Sprite::create("misc/OnlineDot.png");
                        made->setPosition(0, 58);
                        picture->addChild(made, 20, kOnlineDot);
                        dot = made.get();
                    }
                    dot->setVisible(true);
                } else if (dot) {
                    dot->setVisible(false);
                }
            }
        }
    }
    auto& count = panel.child<engine::Label>(kOnlineCount);
    count.setString("(" + std::to_string(online) + " Online)");
    count.setVisible(true);
}

// A repeating tick that asks for the pictures once and then puts each one on its row as soon as
// its texture is there.
void FriendTab::imagePopulating(float /*dt*/) {
    auto& friends = socialManager->installedFriends;
    if (friends.empty()) {
        return;
    }
    if (!picturesRequested) {
        // Set before the requests go out, as the tick comes back while downloads are still running
        // and would ask for all of them again.
        picturesRequested = true;
        for (std::size_t i = 0; i < friends.size(); ++i) {
            socialManager->showFriendPicture(true, i);
        }
    }
    bool all = true;
    for (std::size_t i = 0; i < friends.size(); ++i) {
        if (!friends[i].texture) {
            all = false;
            continue;
        }
        if (engine::Sprite* picture = rowPicture(static_cast<int>(i))) {
            pictures::showAtSize(*picture, friends[i].texture);
        }
    }
    // Ends only when every friend has a texture and there are rows for all of them; textures can
    // be ready before the rows are, and stopping then would leave the rows without pictures.
    if (all && rows.size() >= friends.size()) {
        unschedule("pictures");
    }
}

// ---- Buttons ------------------------------------------------------------------------------------

void FriendTab::buttonClicked(engine::Node& sender) {
    if (closing_) {
        return;
    }
    const int tag = sender.tag();
    if (tag == kJoin) {
        // With the invite screen open the join starts at once, without the blink; the other
        // buttons, apart from collections, are ignored then.
        if (inviteOpen()) {
            joinSelectedFriendInGame();
        } else {
            playPress(sender, [this] { joinSelectedFriendInGame(); });
        }
        return;
    }
    if (tag == kCollections) {
        // Plays its own press and does its own check for the invite screen, so neither happens
        // here.
        showFriendCollections();
        return;
    }
    if (inviteOpen()) {
        return;
    }
    switch (tag) {
        case kClose:
            // From the press on the panel is going: nothing pressed meanwhile opens over it.
            closing_ = true;
            playPress(sender, [this] { close(); });
            return;
        case kInvite:
            playPress(sender, [this] {
                // A close pressed meanwhile wins, by the button or by Back (whose close blinks the
                // button too): the invitations would stay behind the panel.
                const bool going = closing_ || root->child(kPanel).child(kClose).runningActionCount() > 0;
                engine::Scene* scene = engine::Engine::stage().runningScene();
                // Two presses within one blink both get this far; the second finds the invite
                // screen by its tag and adds no other.
                if (!going && scene && !scene->findChild(Tags::TAG_INVITE_FRIENDS)) {
                    if (auto invite = Invitefriends::create()) {
                        scene->addChild(invite, 0, Tags::TAG_INVITE_FRIENDS);
                    }
                }
            });
            return;
        case kNext:
            nextPage();
            return;
        case kPrevious:
            previousPage();
            return;
        default:
            return;
    }
}

void FriendTab::nextPage() {
    // A page turn goes only once the last one has ended.
    if (pageCount < 2 || currentPage >= pageCount ||
        (!rows.empty() && rows.front()->runningActionCount() > 0)) {
        return;
    }
    ++currentPage;
    playPress(root->child(kPanel).child(kNext), [] {});
    for (engine::Node* row : rows) {
        // The target is counted from where the row stands now. A turn begun in the middle of
        // another would leave the rows between two pages, which is what the check above on the
        // first row prevents.
        row->runAction(engine::moveTo(kMoveSeconds, row->position() + engine::Vec2{0, kPageHeight}));
    }
}

void FriendTab::previousPage() {
    if (pageCount < 2 || currentPage == 1 || (!rows.empty() && rows.front()->runningActionCount() > 0)) {
        return;
    }
    --currentPage;
    engine::Node& panel = root->child(kPanel);
    playPress(panel.child(kPrevious), [] {});
    // The card is closed with the page turn, though selectedFriend keeps its value.
    panel.child(kDetails).setVisible(false);
    for (engine::Node* row : rows) {
        row->runAction(engine::moveTo(kMoveSeconds, row->position() - engine::Vec2{0, kPageHeight}));
    }
}

// Slides the panel out, lets MapInput restore what lies behind it, and then removes the tab.
// `keep` holds the tab alive until the callback is done.
void FriendTab::close() {
    closing_ = true;
    engine::Node& panel = root->child(kPanel);
    panel.child(kDetails).setVisible(false);
    using namespace engine;
    panel.runAction(sequence({moveTo(0.3f, {-160, 280}), callFunc([this] {
                                  MapInput::restoreAfterFriendsPanel();
                                  NodePtr keep = self();
                                  removeFromParent();
                              })}));
}

// Replaces a circle left from an earlier wait, so there is at most one. It starts hidden and
// still; the polling tick shows it and sets it turning.
void FriendTab::createConnectingCircle() {
    if (connectingCircle) {
        connectingCircle->removeFromParent();
    }
    connectingCircle = ConnectingCircle::create();
    connectingCircle->setVisible(false);
    addChild(connectingCircle, 1000);
}

// Goes from the row index to the social id and from there to the game's user id in the client's
// list. Empty for an index out of range or a friend not in that list; if a friend is listed twice,
// the last entry counts.
std::string FriendTab::gameUserIdOf(int index) const {
    const auto& friends = socialManager->installedFriends;
    if (index < 0 || index >= static_cast<int>(friends.size())) {
        return {};
    }
    std::string id;
    for (const auto& entry : client->onlineFriends) {
        if (entry.facebookId == friends[static_cast<std::size_t>(index)].id) {
            id = entry.userId;
        }
    }
    return id;
}

// ---- Joining a friend ---------------------------------------------------------------------------

void FriendTab::joinSelectedFriendInGame() {
    if (selectedFriend < 0) {
        engine::MessageBox::show("This User is not Available", "Unable to Find player");
        return;
    }
    if (client->onlineFriends.empty()) {
        engine::MessageBox::show("Friend is Not Online", "Can't Join friend's Game");
        return;
    }
    // The list can have entries without containing this friend, so an empty id is a case of its
    // own here.
    const std::string userId = gameUserIdOf(selectedFriend);
    if (userId.empty()) {
        engine::MessageBox::show("This user is not available!", "Unable to Join Game");
        return;
    }
    client->facebookFriendJoinRequest(userId);
    createConnectingCircle();
    schedule(
        "join", [this](float dt) { scheduleCheckFriendRoomJoinData(dt); }, 0.3f);
}

void FriendTab::scheduleCheckFriendRoomJoinData(float /*dt*/) {
    // An idle circle is started here, on the first tick and again whenever its action has run out.
    if (connectingCircle && connectingCircle->runningActionCount() == 0) {
        connectingCircle->setVisible(true);
        connectingCircle->spin();
    }
    if (selectedFriend < 0) {
        return;
    }
    auto& join = client->friendRoomJoinInfo;
    // Ends the wait without leaving the panel: no further ticks, and the circle is gone.
    auto stop = [this] {
        unschedule("join");
        if (connectingCircle) {
            connectingCircle->removeFromParent();
            connectingCircle.reset();
        }
    };
    // The answer has two flags: joined means there is a room to go to, answered alone means a
    // refusal with a message.
    if (join.joined) {
        CityDataManager* cityData = CityDataManager::getInstance();
        const std::optional<int> map = decimal(join.mapid);
        const std::optional<int> city = decimal(join.cityid);
        // The room must be one of a city the player has: anything else is no room to go to.
        std::vector<CitiesItems::CITYINVENTORYDATA> cities;
        // The ids come as text from outside. An unknown map leaves cities empty, and the check
        // below then fails. The map is loaded first because loadCitiesInventoryInfo() is not told
        // which map to read.
        if (map && city && !CityDataManager::mapKey(*map).empty()) {
            cityData->loadMapAssetsInfoData(*map, CityDataManager::OWNER_SELF);
            cityData->loadCitiesInventoryInfo(cities, CityDataManager::OWNER_SELF);
        }
        // The city is used further down as an index into cities and, for the slots map, into
        // kSlotCityNames, so it must fit both: with 5 cities, 4 passes and 5 is refused.
        const bool real =
            map && city && *city >= 0 && *city < static_cast<int>(cities.size()) &&
            (*map != CityDataManager::MAP_SLOTS || *city < static_cast<int>(kSlotCityNames.size()));
        // Cleared before either way out, so that a later tick or a new request does not take this
        // answer for its own.
        join.joined = false;
        join.answered = false;
        if (!real) {
            stop();
            // The check above may have loaded the friend's map; this loads the selected map's data
            // again. `own` is there only because the call needs a list to fill.
            cityData->loadMapAssetsInfoData(cityData->getSelectedInvontoryMapTag(),
                                            CityDataManager::OWNER_SELF);
            std::vector<CitiesItems::CITYINVENTORYDATA> own;
            cityData->loadCitiesInventoryInfo(own, CityDataManager::OWNER_SELF);
            engine::MessageBox::show("This user is not available!", "Unable to Join Game");
            return;
        }
        // Map and city are both chosen before refreshData() and before the scene is loaded.
        cityData->setSelectedMapTag(static_cast<CityDataManager::MAPNAME>(*map));
        PlayerProfileManager::getInstance()->setCurrentCityTag(*city);
        cityData->refreshData();
        // Only the tick is stopped here; the circle goes on turning while the next scene is
        // loaded.
        unschedule("join");
        ScrollMap::cityTag = *city;
        // Raised just before the change of scene; opening the panel again lowers it in init().
        joiningFriendRoom = true;
        auto* scenes = SceneManager::GameSceneManager::getInstance();
        if (*map == CityDataManager::MAP_SLOTS) {
            std::string file;
            // The picture file is named after the city without spaces and in small letters: "New
            // York" becomes "newyork.png". The casts are needed because the character functions
            // are undefined for negative values.
            for (char c : cities[static_cast<std::size_t>(*city)].CityName) {
                if (!std::isspace(static_cast<unsigned char>(c))) {
                    file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                }
            }
            Slots::slotsCity = file + ".png";
            Slots::slotCityTag = *city;
            Slots::slotsImages = std::string(kSlotCityNames[static_cast<std::size_t>(*city)]);
            scenes->loadScene(SceneManager::GameSceneManager::PLAY_SLOTS, false, 0, 0);
        } else {
            scenes->loadScene(SceneManager::GameSceneManager::PLAY_VIZIR, false, 0, 0);
        }
        return;
    }
    // Refused: the client's message and header are shown as they came, and the panel stays open
    // for another try.
    if (join.answered) {
        join.answered = false;
        stop();
        engine::MessageBox::show(join.message, join.messageHeader);
    }
}

// ---- A friend's collections ---------------------------------------------------------------------

void FriendTab::showFriendCollections() {
    // Covers both no selection and an index that has no row.
    if (selectedFriend < 0 || selectedFriend >= static_cast<int>(rows.size())) {
        engine::MessageBox::show("This User is not Available", "Unable to Find player");
        return;
    }
    if (inviteOpen()) {
        return;
    }
    playPress(root->child(kPanel).child(kDetails).child(kCollections), [this] {
        // Looked up when the blink has ended, so it follows the selection as it is then; if the
        // card was closed meanwhile, the index is -1 and the id comes back empty.
        const std::string userId = gameUserIdOf(selectedFriend);
        if (userId.empty()) {
            engine::MessageBox::show("This user is not available!", "Unable to fetch user inventory");
            return;
        }
        client->fetchCitiesInventoryPlayDataFromServer(userId);
        // The circle must exist before the first tick, which hands it to FriendAlbum.
        createConnectingCircle();
        schedule(
            "collections", [this](float dt) { schedulecheckIsFriendInventoryFetched(dt); }, 0.3f);
    });
}

void FriendTab::schedulecheckIsFriendInventoryFetched(float /*dt*/) {
    // openWhenArrived() hides the circle but does not remove it; the next createConnectingCircle()
    // replaces it. Without the unschedule the tick would go on and set it turning again.
    if (FriendAlbum::openWhenArrived(connectingCircle.get())) {
        unschedule("collections");
    }
}
