/*
 * Shows the winners of one event at a time, picked by three kind tabs and two period tabs from the
 * events the client holds. The picture sheet is loaded in the background first; when it is ready
 * the layout is built and the lists are asked for, and root_ stays null until then. The client's
 * answer is noticed by polling its flags, after which changeList finds the event for the chosen
 * tabs and builds the rows. Winner pictures, the player's own picture, the clock and another
 * player's collections are also followed by named repeating jobs. Rows, row pictures and winners
 * share one index, so they have to be rebuilt together.
 */
#include "game/social/LeaderBoardClass.h"
#include "game/common/Pictures.h"

#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/ScrollMap.h"
#include "game/social/FriendAlbum.h"
#include "game/social/PrizeScreen.h"
#include "game/social/SocialRules.h"

#include <cmath>

namespace {

constexpr const char* kLayout = "leaderBoard/Scene.csb";
constexpr int kHidden = 353, kList = 149, kFrame = 120;
// The three kind tabs must keep consecutive tags in this order, because buttonClicked gets the
// kind by subtracting kBingoTab.
constexpr int kBingoTab = 124, kCoinsTab = 125, kExperienceTab = 126;
constexpr int kWeeklyTab = 136, kMonthlyTab = 137;
constexpr int kPrizes = 140, kPrizesText = 141, kClose = 35;
constexpr int kClockHolder = 121, kClockInner = 122, kClock = 49;
constexpr int kOwnPanel = 169, kOwnRank = 170, kOwnPicture = 171;
constexpr int kRowPicture = 0, kRowProfile = 1;
constexpr int kDayMapShade = 95;
constexpr const char* kSelected = "leaderBoardUi/half-sle.png";
constexpr const char* kUnselected = "leaderBoardUi/Slice/half.png";
constexpr const char* kSilhouette = "friendsTab/fbPlayers/user-silhouette.png";
constexpr const char* kFont = "leaderBoard/UI/impact.ttf";
constexpr float kListWidth = 750;
constexpr int kVisibleRows = 3;

// Null when no scene is running or the running scene has no map layer, so callers have to check.
ScrollMap* dayMap() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild<ScrollMap>(Tags::TAG_MAP_LAYER) : nullptr;
}

// While the prize popup is in the running scene, the board's buttons and the profile buttons
// ignore presses.
bool prizesOpen() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene && scene->findChild(Tags::TAG_PRIZE_POPUP);
}

}  // namespace

engine::ScenePtr LeaderBoardClass::createScene() {
    auto scene = engine::Scene::create();
    // If the board cannot be made, the scene is still returned, but empty.
    if (auto board = engine::make<LeaderBoardClass>()) {
        scene->addChild(board);
    }
    return scene;
}

LeaderBoardClass::LeaderBoardClass() : client_(VizirClient::getInstance()) {}

LeaderBoardClass::~LeaderBoardClass() {
    // The events live in the client and would outlast the board, so they are dropped here along
    // with the sheet's frames.
    client_->leaderboardEvents.clear();
    engine::FrameStore::shared().removeSheet(kSheet);
    engine::TextureStore::shared().removeUnused();
}

bool LeaderBoardClass::init() {
    // Nothing under the board takes a touch.
    engine::TouchListener modal;
    modal.swallow = true;
    modal.began = [](const engine::Touch&) { return true; };
    addTouchListener(std::move(modal));
    createConnectingCircle();
    // The board may be closed before the picture has loaded. A weak reference does not keep it
    // alive, and the callback does nothing if it is gone.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    engine::TextureStore::shared().loadAsync(kSheetPicture, [weak](engine::TexturePtr) {
        if (auto self = std::static_pointer_cast<LeaderBoardClass>(weak.lock())) {
            self->loadingCompleted(kSheetPicture);
        }
    });
    // The circle turns through both waits, for the sheet and for the lists; checkDatFeched stops
    // it.
    circle_->setVisible(true);
    circle_->spin();
    schedule(
        "time", [this](float dt) { updateTime(dt); }, 1.0f);
    schedule("lists", [this](float dt) { checkDatFeched(dt); });
    return true;
}

void LeaderBoardClass::createConnectingCircle() {
    circle_ = ConnectingCircle::create();
    circle_->setVisible(false);
    addChild(circle_, 1000);
}

// Goes through root_ unchecked, so it may be called only after loadingCompleted has built the
// layout.
engine::Node& LeaderBoardClass::frame() {
    return root_->child(kFrame);
}

void LeaderBoardClass::select(engine::Node& tab, bool on) {
    // A node that is not a button is left as it is. The same picture is given for the button's
    // three states, so a press does not alter the look of a tab.
    if (auto* button = dynamic_cast<engine::Button*>(&tab)) {
        const char* picture = on ? kSelected : kUnselected;
        button->loadTextures(picture, picture, picture, engine::PictureSource::Frame);
        button->setTitleColor(on ? engine::Color4{42, 20, 99} : engine::Color4{255, 255, 255});
    }
}

void LeaderBoardClass::loadingCompleted(const std::string& path) {
    ++loaded_;
    // The frame list has the picture's name with another ending: "board.png" loses its last three
    // letters and becomes "board.plist". The path must therefore end in a three-letter extension.
    engine::FrameStore::shared().addSheet(path.substr(0, path.size() - 3) + "plist");
    // The first sheet builds the board; a later one would add its frames and stop here, so that
    // the layout is not built twice.
    if (loaded_ != 1) {
        return;
    }
    client_->callLeaderBoardWinnerListStatusAPI();
    root_ = &engine::addLayout(*this, kLayout);
    root_->child(kHidden).setVisible(false);
    list_ = &root_->child<engine::ScrollView>(kList);
    // Anchored at the top left, so that when changeList changes the height the top edge stays put
    // and the list grows downward.
    list_->setAnchorPoint({0, 1});
    list_->setPosition(195, 429);
    for (int tag : {kBingoTab, kCoinsTab, kExperienceTab, kWeeklyTab, kMonthlyTab, kPrizes, kClose}) {
        frame().child<engine::Button>(tag).addTouchEventListener(
            [this](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    buttonClicked(sender);
                }
            });
    }
    frame().child(kPrizes).child<engine::Label>(kPrizesText).setString("Prizes");
    for (int tag : {kBingoTab, kCoinsTab, kExperienceTab, kWeeklyTab, kMonthlyTab}) {
        // The board opens on bingo and weekly, which matches kind_ and period_ being 0 below.
        select(frame().child(tag), tag == kBingoTab || tag == kWeeklyTab);
    }
    kind_ = 0;
    period_ = 0;
    changeRemainingTime();
    schedule(
        "pictures", [this](float dt) { updatePlayerImages(dt); }, 1.0f);
}

void LeaderBoardClass::checkDatFeched(float /*dt*/) {
    // An answer that comes before the layout exists is not lost: its flag stays set until root_ is
    // there.
    if (!client_->leaderboardRequested || !client_->leaderboardAnswered || !root_) {
        return;
    }
    // Cleared so that one answer is handled once. The job itself keeps running, so a later answer
    // rebuilds the list again.
    client_->leaderboardAnswered = false;
    circle_->stop();
    circle_->setVisible(false);
    changeList();
    changePlayerLevel();
}

// ---- Tabs and the list --------------------------------------------------------------------------

void LeaderBoardClass::buttonClicked(engine::Node& sender) {
    if (prizesOpen()) {
        return;
    }
    // Each press may show the no-data message once more.
    noDataShown_ = false;
    switch (sender.tag()) {
        case kBingoTab:
        case kCoinsTab:
        case kExperienceTab:
            // Tags 124, 125 and 126 give kinds 0, 1 and 2. Changing the kind also goes back to the
            // weekly period.
            kind_ = sender.tag() - kBingoTab;
            period_ = 0;
            changeButtonsTexture();
            // Comes last, because changeButtonsTexture has just switched the three kind tabs off.
            select(sender, true);
            return;
        case kWeeklyTab:
        case kMonthlyTab:
            period_ = sender.tag() == kWeeklyTab ? 0 : 1;
            changeAccToMonWeek();
            select(sender, true);
            return;
        case kPrizes: {
            engine::Scene* scene = engine::Engine::stage().runningScene();
            // Opens the prizes of the event type that changeList last looked for, whether or not
            // it had winners.
            if (auto prizes = PrizeScreen::initWthEventName(currentEventType_); prizes && scene) {
                scene->addChild(prizes, 1, Tags::TAG_PRIZE_POPUP);
            }
            return;
        }
        case kClose:
            close();
            return;
        default:
            return;
    }
}

void LeaderBoardClass::close() {
    removeRows();
    // Gives the map back to the player: its buttons, its scrolling and the shade over it. The last
    // two are skipped when the running scene has no map.
    ScrollMap::buttonclickAble = true;
    client_->leaderboardPictureRequested.clear();
    if (ScrollMap* map = dayMap()) {
        map->cityScrollView().setTouchEnabled(true);
        map->layoutRootChild(kDayMapShade).setVisible(false);
    }
    // Removing the board or its scene may drop the last reference to it, so one is held until the
    // function ends.
    engine::NodePtr keep = self();
    // A board from createScene sits in a scene of its own. If that scene was added under another
    // node, the whole scene is removed; otherwise just the board is.
    if (Node* holder = parent(); holder && dynamic_cast<engine::Scene*>(holder) && holder->parent()) {
        holder->removeFromParent();  // the scene that holds the board goes with it
    } else {
        removeFromParent();
    }
}

void LeaderBoardClass::removeRows() {
    for (const engine::NodePtr& row : rowBackgrounds_) {
        row->removeFromParent();
    }
    rowBackgrounds_.clear();
    // These are plain pointers to sprites owned by the rows, so they are cleared with them;
    // otherwise updatePlayerImages would write to sprites that no longer exist.
    rowPictures_.clear();
}

void LeaderBoardClass::changeButtonsTexture() {
    removeRows();
    for (int tag : {kBingoTab, kCoinsTab, kExperienceTab}) {
        select(frame().child(tag), false);
    }
    changeAccToMonWeek();
    // Must follow changeAccToMonWeek, which leaves both period tabs dark. The caller then lights
    // the kind tab.
    select(frame().child(kWeeklyTab), true);
}

// Builds the list for the current kind_ and period_ and switches both period tabs off; the caller
// lights the right one.
void LeaderBoardClass::changeAccToMonWeek() {
    removeRows();
    changeList();
    select(frame().child(kWeeklyTab), false);
    select(frame().child(kMonthlyTab), false);
}

void LeaderBoardClass::changeList() {
    if (!root_) {
        return;
    }
    removeRows();
    // Emptied first, so that when no event matches the board shows nobody instead of the last
    // tab's winners.
    current_ = {};
    // Each pair of tabs has its own number from 0 to 5: coins (1) with monthly (1) is 1 * 2 + 1 =
    // 3, and experience (2) with weekly (0) is 4. The first event of that type is taken.
    const int wanted = kind_ * 2 + period_;
    for (const auto& [type, event] : client_->leaderboardEvents) {
        if (type == wanted) {
            current_ = event;
            break;
        }
    }
    currentEventType_ = wanted;
    // The new event has its own end, and the clock job may have stopped itself at zero, so the
    // time is worked out anew and the job started again.
    changeRemainingTime();
    // The flag keeps a repeated rebuild from showing the message again before the next press. The
    // rows are already gone, so returning here leaves the list empty.
    if (current_.winners.empty() && !noDataShown_) {
        noDataShown_ = true;
        engine::MessageBox::show("No data for this event", "No active event running");
        select(frame().child(period_ == 0 ? kWeeklyTab : kMonthlyTab), true);
        return;
    }
    const int n = std::min(static_cast<int>(current_.winners.size()), kMostRows);
    const float contentHeight = kRowHeight * static_cast<float>(n);
    // Up to three rows the view is just as high as its content; from four on it shows three and
    // the rest scroll. Ten winners give ten rows of content in a window three rows high.
    const float viewHeight = n < 4 ? contentHeight : kRowHeight * kVisibleRows;
    list_->setContentSize({kListWidth, viewHeight});
    list_->setInnerContainerSize({kListWidth, std::max(contentHeight, viewHeight)});
    list_->jumpToTop();
    for (int j = 0; j < n; ++j) {
        const auto& winner = current_.winners[static_cast<std::size_t>(j)];
        auto row = engine::Sprite::createWithFrame("leaderBoardUi/Slice/k1.png");
        // Heights count up from the bottom, so the first row is placed 47 below the top of the
        // content and each later one a row height lower.
        row->setPosition(377, contentHeight - 47 - kRowHeight * static_cast<float>(j));
        auto line = engine::Sprite::createWithFrame("leaderBoardUi/line.png");
        line->setPosition(375.5f, 0);
        row->addChild(line);
        auto frameSprite = engine::Sprite::createWithFrame("leaderBoardUi/Slice/select.png");
        frameSprite->setPosition(175, 47);
        row->addChild(frameSprite);
        auto picture = engine::Sprite::create(kSilhouette);
        picture->setPosition(175, 47);
        row->addChild(picture, 1, kRowPicture);
        auto profile = engine::Button::create("leaderBoardUi/but2.png", "leaderBoardUi/but2.png",
                                              "leaderBoardUi/but2.png", engine::PictureSource::Frame);
        profile->setPosition(645, 47);
        profile->setTitleText("Profile");
        profile->setTitleFontName(kFont);
        profile->setTitleFontSize(30);
        profile->setTitleColor({255, 255, 255, 255});
        // The handler is told only which button was pressed; playerProfileClicked finds the winner
        // through the tag of the row that holds it.
        profile->addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                playerProfileClicked(sender);
            }
        });
        row->addChild(profile, 1, kRowProfile);
        static constexpr const char* kMedals[] = {"leaderBoardUi/Slice/gold.png",
                                                  "leaderBoardUi/Slice/silver.png",
                                                  "leaderBoardUi/Slice/bronge.png"};
        // The check also keeps the index inside the three medal pictures.
        if (j < 3) {
            auto medal = engine::Sprite::createWithFrame(kMedals[j]);
            medal->setPosition(71, 47);
            row->addChild(medal);
        }
        auto rank = engine::Label::create(std::to_string(j + 1), kFont, 30);
        rank->setAnchorPoint({0.5f, 0.5f});
        rank->setPosition(71, j < 3 ? 40 : 47);
        // Over a medal the figure is white; on the light row it is dark, to be read.
        rank->setTextColor(j < 3 ? engine::Color4{255, 255, 255, 255} : engine::Color4{42, 20, 99, 255});
        if (j < 3) {
            rank->enableOutline({42, 20, 99, 255}, 2);
        }
        row->addChild(rank, 2);
        (void)winner;
        // The row's tag is the winner's index in current_.winners, on which playerProfileClicked
        // relies.
        list_->addChild(row, 0, j);
        rowBackgrounds_.push_back(row);
        // Pushed in winner order, so that place j here and in current_.winners mean the same
        // player.
        rowPictures_.push_back(picture.get());
    }
    changePlayerLevel();
}

void LeaderBoardClass::changeRemainingTime() {
    schedule(
        "time", [this](float dt) { updateTime(dt); }, 1.0f);
    // The event's time is a text as it was received, so the seconds counted by this board are
    // passed along with it.
    remainingSeconds_ = SocialRules::remainingSeconds(current_.remainingTime, secondsOpen_);
}

void LeaderBoardClass::updateTime(float dt) {
    // The job runs about once a second and the step is rounded to whole seconds: 1.02 counts as 1.
    // This is counted even while there is no event or layout to show a clock for.
    secondsOpen_ += static_cast<int>(std::lround(dt));
    if (current_.remainingTime.empty() || !root_) {
        return;
    }
    if (remainingSeconds_ > 0) {
        remainingSeconds_ -= static_cast<int>(std::lround(dt));
    }
    auto& clock = frame().child(kClockHolder).child(kClockInner).child<engine::Label>(kClock);
    clock.setScale(1.3f);
    clock.setString(SocialRules::countdownText(remainingSeconds_));
    // The final text has been written by now, so the job ends; changeRemainingTime starts it again
    // for the next list.
    if (remainingSeconds_ <= 0) {
        unschedule("time");
    }
}

void LeaderBoardClass::changePlayerLevel() {
    if (!root_) {
        return;
    }
    engine::Node& own = root_->child(kOwnPanel);
    // Set back first, so that a player who is not among the winners sees 0 and the silhouette, not
    // what the last tab showed.
    own.child<engine::Label>(kOwnRank).setString("0");
    auto& picture = own.child<engine::Sprite>(kOwnPicture);
    picture.setPicture(kSilhouette);
    // Winners carry their ids as text, so the player's number is turned into text to compare.
    const std::string me = std::to_string(PlayerProfileManager::getInstance()->getPlayerUserID());
    for (const auto& row : current_.winners) {
        if (row.userId != me) {
            continue;
        }
        // The rank in the data counts from zero: a rank of 4 is shown as 5.
        own.child<engine::Label>(kOwnRank).setString(std::to_string(row.rank + 1));
        // An entry in this map means that the picture was asked for; its texture is null until it
        // arrives. The job looks twice a second and stops itself once the picture has been shown.
        if (client_->leaderboardPictureRequested.contains(me)) {
            schedule(
                "updateMyPic",
                [this, me](float) {
                    auto found = client_->leaderboardPictureRequested.find(me);
                    if (found != client_->leaderboardPictureRequested.end() && found->second) {
                        pictures::showAtSize(root_->child(kOwnPanel).child<engine::Sprite>(kOwnPicture),
                                             found->second);
                        unschedule("updateMyPic");
                    }
                },
                0.5f);
        }
    }
}

void LeaderBoardClass::updatePlayerImages(float /*dt*/) {
    // Both bounds matter: the rows stop at kMostRows while the winners may be more, and the
    // winners may be fewer than the rows.
    for (std::size_t j = 0; j < rowPictures_.size() && j < current_.winners.size(); ++j) {
        auto found = client_->leaderboardPictureRequested.find(current_.winners[j].userId);
        // A picture still on its way leaves the silhouette in place. The job does not stop when
        // pictures are found, so rows rebuilt by a tab get theirs within about a second.
        if (found != client_->leaderboardPictureRequested.end() && found->second) {
            pictures::showAtSize(*rowPictures_[j], found->second);
        }
    }
}

// ---- A winner's collections ---------------------------------------------------------------------

void LeaderBoardClass::playerProfileClicked(engine::Node& sender) {
    if (current_.winners.empty() || prizesOpen() || !sender.parent()) {
        return;
    }
    // The button's parent is the row, whose tag is the winner's index. It is checked against the
    // list before use.
    const int j = sender.parent()->tag();
    if (j < 0 || j >= static_cast<int>(current_.winners.size())) {
        return;
    }
    client_->fetchCitiesInventoryPlayDataFromServer(current_.winners[static_cast<std::size_t>(j)].userId);
    // The old circle is taken out before a new one is made, so that two never lie on the board.
    // The new one starts hidden and is handed to FriendAlbum by the job below.
    if (circle_) {
        circle_->removeFromParent();
    }
    createConnectingCircle();
    schedule(
        "collections", [this](float dt) { schedulecheckIsFriendInventoryFetched(dt); }, 0.3f);
}

void LeaderBoardClass::schedulecheckIsFriendInventoryFetched(float /*dt*/) {
    // Asked again every 0.3 seconds until it returns true, and then the job ends.
    if (FriendAlbum::openWhenArrived(circle_.get())) {
        unschedule("collections");
    }
}
