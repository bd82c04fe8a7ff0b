/*
 * Runs a three-reel machine from loading its sheet to paying the prize. Once the sheet is in,
 * loadingComplete has the popup built; the lever and the spin button then both lead to startSpin,
 * which takes one spin and starts a timer for each reel. The last reel's timer decides when to
 * stop, and retainPosition lines the icons up, reads the row, pays and reports. Each vector in
 * reelIcons is kept in order from the bottom up, so its front is the result. spinning_ and
 * closing_ keep a second spin or a second close from cutting in.
 */
#include "game/popups/DailySpin.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/Pictures.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/SchedClass.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kSheetPicture = "Daily_Spin/dailySpinUI.png";
constexpr const char* kLayout = "Daily_Spin/Scene.csb";
constexpr const char* kCloseCross = "misc/cross-hd.png";
constexpr int kCircleTag = 35641;
constexpr int kCircleZ = 1000;
/// An icon that has moved below this is carried round to the top of its reel.
constexpr float kWrapBelow = -40;
constexpr float kLeverReturnSeconds = 0.3f;
// Lets returnLever find and stop its own earlier move.
constexpr int kLeverActionTag = 5;

// Timer names, one for each reel in the order of reelIcons; startSpin uses them to schedule, and
// spinReel and finishSpin to unschedule.
const char* kReelKeys[] = {"reel1", "reel2", "reel3"};

std::string symbolFrame(int symbol) {
    return "Daily_Spin/icons/" + std::to_string(symbol) + ".png";
}

/// The "plist" of a sheet's picture: the picture's path with its ending replaced.
std::string plistOf(const std::string& picture) {
    // Drops the last two letters and adds "list": "Daily_Spin/dailySpinUI.png" is cut to
    // "Daily_Spin/dailySpinUI.p" and becomes "Daily_Spin/dailySpinUI.plist". This works only for
    // pictures that end in ".png".
    return picture.substr(0, picture.size() - 2) + "list";
}

}  // namespace

std::shared_ptr<DailySpin> DailySpin::create(std::function<void()> onClosed) {
    auto spin = engine::make<DailySpin>();
    if (spin) {
        // Set after make returns, so nothing that runs inside make can count on the callback.
        spin->onClosed_ = std::move(onClosed);
    }
    return spin;
}

DailySpin::DailySpin() : client(VizirClient::getInstance()) {}

DailySpin::~DailySpin() {
    // With the sheet removed, the next popup finds hasSheet false and loads the picture again.
    engine::FrameStore::shared().removeSheet(plistOf(kSheetPicture));
    engine::TextureStore::shared().removeUnused();
}

bool DailySpin::init() {
    auto circle = ConnectingCircle::create();
    circle->spin(1.0f);
    addChild(circle, kCircleZ, kCircleTag);
    // Until the popup is up, nothing under it takes a touch.
    addTouchListener({.began = [this](const engine::Touch& touch) { return touchBegan(touch); },
                      .moved = [this](const engine::Touch& touch) { touchMoved(touch); },
                      .ended = [this](const engine::Touch& touch) { touchEnded(touch); },
                      .cancelled = [this](const engine::Touch& touch) { touchEnded(touch); },
                      .swallow = true});
    // Loading may outlast the popup. The callback holds only this weak pointer, so if the popup is
    // gone, lock gives null and nothing is built.
    std::weak_ptr<engine::Node> alive = self();
    const std::string picture = kSheetPicture;
    if (engine::FrameStore::shared().hasSheet(plistOf(picture))) {
        // Even with the sheet at hand, building is left to the scheduler and does not run inside
        // init.
        scheduleOnce(
            "built", [this, picture](float) { loadingComplete(picture); }, 0);
    } else {
        engine::TextureStore::shared().loadAsync(
            picture,
            [alive, picture](engine::TexturePtr) {
                if (auto spin = std::static_pointer_cast<DailySpin>(alive.lock())) {
                    spin->loadingComplete(picture);
                }
            },
            alive);
    }
    return true;
}

void DailySpin::loadingComplete(std::string picture) {
    ++sheetsLoaded;
    // The frames are registered before build, which goes on to show the symbol pictures.
    engine::FrameStore::shared().addSheet(plistOf(picture));
    // Only the first sheet builds the popup; a later call would add its sheet without a second set
    // of icons and listeners.
    if (sheetsLoaded == 1) {
        build();
    }
}

void DailySpin::build() {
    if (auto watchdog = engine::make<SchedClass>()) {
        addChild(watchdog);
    }
    // From here isBuilt is true, which touchBegan requires before it looks at the lever.
    layoutRoot = &engine::addLayout(*this, kLayout);
    engine::Node& panel = layoutRoot->child(kPanel);
    panel.child<engine::Button>(kSpinButton)
        .addTouchEventListener(
            [this](engine::Widget& sender, engine::TouchPhase phase) { buttonClicked(sender, phase); });
    auto& closeButton = layoutRoot->child<engine::Button>(kCloseButton);
    closeButton.loadTextures(kCloseCross, kCloseCross, kCloseCross);
    closeButton.addTouchEventListener(
        [this](engine::Widget& sender, engine::TouchPhase phase) { buttonClicked(sender, phase); });

    lever = pictures::sprite("Daily_Spin/ball.png");
    lever->setPosition(kLeverRest);
    // The ball is a child of the popup and not of the layout, so the fades on layoutRoot leave it
    // alone.
    addChild(lever);

    for (int symbol = 0; symbol < dailyspin::kSymbolCount; ++symbol) {
        engine::Node& icon = panel.child(kPrizeIcons[static_cast<std::size_t>(symbol)]);
        // The name carries the symbol number, and payPrize finds the winning icon by it.
        icon.setName(std::to_string(symbol));
        prizeIcons.push_back(icon.self());
    }

    engine::Random& random = engine::Random::shared();
    random.seedWithTime();
    for (std::size_t r = 0; r < reelOrder.size(); ++r) {
        reelOrder[r].resize(dailyspin::kSymbolCount);
        for (int i = 0; i < dailyspin::kSymbolCount; ++i) {
            reelOrder[r][static_cast<std::size_t>(i)] = i;
        }
        // Each reel holds every symbol exactly once, in an order of its own, so shuffling changes
        // only which symbols stand side by side.
        random.shuffle(reelOrder[r].begin(), reelOrder[r].end());
        engine::Node& holder = panel.child(kReelHolders[r]);
        for (int i = 0; i < dailyspin::kSymbolCount; ++i) {
            engine::Node& node = holder.child(i);
            const int symbol = reelOrder[r][static_cast<std::size_t>(i)];
            if (auto* icon = dynamic_cast<engine::Sprite*>(&node)) {
                pictures::show(*icon, symbolFrame(symbol));
            }
            // The name moves with the icon as the reel turns, and resultRow reads the symbol back
            // from it.
            node.setName(std::to_string(symbol));
            // Rows go upwards from the bottom: row 0 stands at 73, row 1 at 186 and row 2 at 299.
            node.setPositionY(kBottomRowY + kRowSpacing * static_cast<float>(i));
            reelIcons[r].push_back(node.self());
        }
    }

    setVisible(false);
    setScale(0.3f);
    layoutRoot->setCascadeOpacity(true);
    layoutRoot->setOpacity(35);
    setVisible(true);
    layoutRoot->runAction(engine::fadeIn(0.2f));
    runAction(engine::easeBackInOut(engine::scaleTo(0.3f, 1.0f)));
    // Updates start only now, so the turning circle stays until the popup is built.
    scheduleUpdate();
}

void DailySpin::update(float /*dt*/) {
    // The first update removes the circle; later ones find none and do nothing.
    if (engine::Node* circle = findChild(kCircleTag)) {
        circle->removeFromParent();
    }
}

std::array<int, dailyspin::kReelCount> DailySpin::resultRow() const {
    // A reel without icons, as before build, keeps -1. Otherwise the front icon is the one on the
    // bottom row.
    std::array<int, dailyspin::kReelCount> row{-1, -1, -1};
    for (std::size_t r = 0; r < row.size(); ++r) {
        if (!reelIcons[r].empty()) {
            row[r] = std::stoi(reelIcons[r].front()->name());
        }
    }
    return row;
}

void DailySpin::buttonClicked(engine::Widget& sender, engine::TouchPhase phase) {
    // Taps during the closing animation are dropped as well, so no spin starts on a popup that is
    // on its way out.
    if (phase != engine::TouchPhase::Ended || closing_) {
        return;
    }
    if (sender.tag() == kSpinButton) {
        sender.runAction(engine::sequence(
            {engine::scaleTo(0.1f, 0.8f), engine::scaleTo(0.1f, 1.0f), engine::callFunc([this] {
                 // The count is read after the button's bounce, not at the tap. With one spin
                 // left, startSpin lowers it to 0, so a second press while the reels turn finds
                 // none; the spinning_ test then holds back the message.
                 if (client->getDailySpinAvailableCount() >= 1) {
                     startSpin();
                 } else if (!spinning_) {
                     engine::MessageBox::show("No Spins Available", "Daily Spin");
                 }
             })}));
    } else if (sender.tag() == kCloseButton) {
        close();
    }
}

void DailySpin::startSpin() {
    // A pull or a press while the reels turn would spend a spin that pays nothing: it is ignored.
    if (spinning_) {
        return;
    }
    spinning_ = true;
    // The spin is spent at the start and not with the result, which is why closing has to settle a
    // turning reel. Callers check beforehand that a spin is left.
    client->setDailySpinAvailableCount(client->getDailySpinAvailableCount() - 1);
    for (std::size_t r = 0; r < reelIcons.size(); ++r) {
        schedule(
            kReelKeys[r], [this, r](float) { spinReel(r); }, kTickSeconds);
    }
}

void DailySpin::spinReel(std::size_t reel) {
    std::vector<engine::NodePtr>& icons = reelIcons[reel];
    for (const engine::NodePtr& icon : icons) {
        // Each icon drops by its own height in a tick, while a wrap uses the fixed row spacing.
        const float height = icon->boundingBox().size.height;
        engine::Node* node = icon.get();
        icon->runAction(engine::sequence(
            {engine::moveBy(kTickSeconds, {0, -height}), engine::callFunc([this, reel, node] {
                 // An icon 120 high that starts at 73 ends at -47, below the limit of -40, and is
                 // carried round. With the last icon of the ring at 860, it goes to 973.
                 if (node->position().y >= kWrapBelow) {
                     return;
                 }
                 std::vector<engine::NodePtr>& ring = reelIcons[reel];
                 node->setPositionY(ring.back()->position().y + kRowSpacing);
                 auto at = std::find_if(ring.begin(), ring.end(),
                                        [node](const auto& p) { return p.get() == node; });
                 if (at != ring.end()) {
                     // The pointer is copied first because erase makes the iterator invalid.
                     // Moving the icon to the back keeps the vector in order from bottom to top.
                     engine::NodePtr moved = *at;
                     ring.erase(at);
                     ring.push_back(moved);
                 }
             })}));
    }
    // Only the last reel goes on to count, otherwise one round of three reels would count as three
    // ticks.
    if (reel + 1 != reelIcons.size()) {
        return;
    }
    ++tickCount;
    // Drawn afresh on every tick, so the length of a spin is not fixed when it starts.
    const int draw = engine::Random::shared().uniform(dailyspin::kFewestTicks, dailyspin::kMostTicks);
    if (dailyspin::stopsAfter(tickCount, draw)) {
        for (const char* key : kReelKeys) {
            unschedule(key);
        }
        // The wait of 0.1 seconds is twice the length of a tick, which gives the last moves time
        // to end.
        scheduleOnce(
            "result", [this](float dt) { retainPosition(dt); }, 0.1f);
    }
}

void DailySpin::retainPosition(float /*dt*/) {
    tickCount = 0;
    for (std::vector<engine::NodePtr>& icons : reelIcons) {
        for (std::size_t i = 0; i < icons.size(); ++i) {
            // Stopped before the icon is placed: a move still running would shift it again, and
            // its callback could change the order of the ring after the result is read.
            icons[i]->stopAllActions();
            icons[i]->setPositionY(kBottomRowY + kRowSpacing * static_cast<float>(i));
        }
    }
    if (const std::optional<int> symbol = dailyspin::winningSymbol(resultRow())) {
        payPrize(*symbol);
    }
    client->callAcceptedDaily_SpinByUser("DAILY_SPIN");
    // Cleared last, so isSpinning stays true until the prize is paid and the spin reported.
    spinning_ = false;
}

void DailySpin::payPrize(int symbol) {
    const std::string name = std::to_string(symbol);
    for (const engine::NodePtr& icon : prizeIcons) {
        if (icon->name() == name) {
            icon->runAction(
                engine::repeat(engine::sequence({engine::scaleTo(0.2f, 1.2f), engine::scaleTo(0.2f, 1.5f),
                                                 engine::scaleTo(0.2f, 1.2f), engine::scaleTo(0.2f, 1.0f)}),
                               5));
        }
    }
    // The symbol is the index into the prize table, so it must be one that winningSymbol returned.
    const dailyspin::Prize& prize = dailyspin::kPrizes[static_cast<std::size_t>(symbol)];
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    // The player's balance changes here at once, and the same prize goes to the server as a change
    // rather than a total.
    profile->setVizirCoins(profile->getVizirCoins() + prize.coins);
    profile->setVizirCredits(profile->getVizirCredits() + prize.chips);
    client->updatePlayerProfileDataToServer(dailyspin::prizeChange(symbol), client->statusTypes.gamePlay);
}

void DailySpin::finishSpin() {
    // With no spin running there is nothing to settle, so calling this twice cannot pay twice.
    if (!spinning_) {
        return;
    }
    for (const char* key : kReelKeys) {
        unschedule(key);
    }
    // The reels may have stopped already with the result still waiting. Left scheduled, it would
    // run retainPosition a second time and pay the same row again.
    unschedule("result");
    retainPosition(0);
}

void DailySpin::close() {
    if (closing_) {
        return;
    }
    // Set before the spin is settled and the callback runs, so a call that comes back here returns
    // at once.
    closing_ = true;
    finishSpin();
    if (onClosed_) {
        onClosed_();
    }
    if (layoutRoot) {
        layoutRoot->runAction(engine::fadeOut(0.3f));
    }
    // The popup removes itself only after shrinking, which leaves the layout's fade of the same
    // length time to finish.
    runAction(engine::sequence(
        {engine::easeOut(engine::scaleTo(0.3f, 0.2f), 0.2f), engine::hide(), engine::removeSelf()}));
}

bool DailySpin::leverHit(engine::Vec2 at) const {
    if (!lever) {
        return false;
    }
    // Only the ball's size is used, from a fixed corner, so the area to grab stays at the resting
    // place wherever the ball is. A ball 40 by 40 would give 720 to 760 across and 344 to 384 up.
    const engine::Size box = lever->boundingBox().size;
    return at.x >= kLeverHitCorner.x && at.y >= kLeverHitCorner.y && at.x <= kLeverHitCorner.x + box.width &&
           at.y <= kLeverHitCorner.y + box.height;
}

bool DailySpin::touchBegan(const engine::Touch& touch) {
    // Each path returns true, so this layer claims the touch even when it misses the lever, and
    // nothing below receives it.
    if (!isBuilt() || closing_ || !leverHit(touch.location)) {
        return true;
    }
    if (client->getDailySpinAvailableCount() >= 1) {
        if (!spinning_) {
            leverGrabbed = true;
            // Kept for touchEnded, which compares it with the height at release.
            touchStartY = touch.location.y;
        }
    } else if (client->getDailySpinAvailableCount() == 0 && !spinning_) {
        engine::MessageBox::show("No Spins Available", "Daily Spin");
    }
    return true;
}

void DailySpin::touchMoved(const engine::Touch& touch) {
    if (!leverGrabbed) {
        return;
    }
    const float y = touch.location.y;
    // The ball follows the finger only up and down. Above the top it stays where it last was.
    if (y >= dailyspin::kLeverBottom && y <= dailyspin::kLeverTop) {
        lever->setPosition({kLeverRest.x, y});
    } else if (y < dailyspin::kLeverBottom) {
        // Let go before spinning, so the end of this same touch neither starts another spin nor
        // sends the lever back a second time.
        leverGrabbed = false;
        lever->setPosition({kLeverRest.x, dailyspin::kLeverBottom});
        startSpin();
        returnLever(0.3f);
    }
}

void DailySpin::touchEnded(const engine::Touch& touch) {
    if (!leverGrabbed) {
        return;
    }
    leverGrabbed = false;
    // A release above the bottom can still spin, judged by the heights where the touch began and
    // ended. Cancelled touches come here too, so the lever does not stay grabbed.
    if (dailyspin::releaseSpins(touchStartY, touch.location.y)) {
        startSpin();
    }
    returnLever(0);
}

void DailySpin::returnLever(float wait) {
    // An earlier return may still be waiting or moving, and two at once would both pull at the
    // ball.
    lever->stopActionByTag(kLeverActionTag);
    lever
        ->runAction(
            engine::sequence({engine::delayTime(wait), engine::moveTo(kLeverReturnSeconds, kLeverRest)}))
        .setTag(kLeverActionTag);
}
