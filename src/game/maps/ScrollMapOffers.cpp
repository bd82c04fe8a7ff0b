// What the day map offers while it is shown: the half-second status tick, the daily coins, the daily
// spin, the rewards of shared links, and the server's marketing pictures one at a time.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Settings.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/common/ButtonTaps.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/VizirNativeUtils.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/DailySpin.h"
#include "game/social/FacebookManager.h"

#include <string>

namespace {

constexpr int kDailyBadge = 59;
constexpr engine::Vec2 kDailyPanelAt{568, 287};
constexpr float kDailyOpenScale = 1.08f;
constexpr float kDailyShrinkSeconds = 0.5f;
constexpr float kIconTilt = -40;

// These names are the timers' handles: schedule, unschedule and isScheduled find a timer by its
// name, so both ends of a timer's life must use the same constant.
constexpr const char* kWallPoll = "wallRewards";
constexpr const char* kMarketingDownloads = "marketingDownloads";
constexpr const char* kMarketingPopups = "marketingPopups";
constexpr float kPollInterval = 0.5f;
// Must stay longer than the 0.3 seconds a picture takes to open, because its ad is marked as shown
// only at the end of that animation.
constexpr float kMarketingInterval = 2.0f;
constexpr int kMarketingZ = 9000000;
constexpr int kMarketingClosing = 7;

void setText(engine::Node& node, int value) {
    if (auto* label = dynamic_cast<engine::Label*>(&node)) {
        label->setString(std::to_string(value));
    }
}

engine::Scene* runningScene() {
    return engine::Engine::stage().runningScene();
}

}  // namespace

// Everything of the daily offer starts hidden; checkScrollStatus brings out the icon once the
// client reports the daily coins as available. All three buttons end in onButtonClick, which tells
// them apart by tag.
void ScrollMap::wireDailyOffer() {
    dailyIcon = &layoutRoot->child(kDailyIcon);
    dailyCoinsPanel = &layoutRoot->child(kDailyCoinsPanel);
    dailyCoinsPanel->setVisible(false);
    dailyIcon->setVisible(false);
    layoutRoot->child(kDailyBadge).setVisible(false);
    for (engine::Node* button :
         {dailyIcon, &dailyCoinsPanel->child(kDailyCollect), &dailyCoinsPanel->child(kDailyClose)}) {
        buttons::onEnded(*button, [this](engine::Widget& sender) { onButtonClick(sender); });
    }
}

// Both client flags are read once, at this call: a flag that turns true later starts nothing until
// startOffers runs again.
void ScrollMap::startOffers() {
    if (client->popupCheckPending) {
        schedule(
            kWallPoll, [this](float dt) { checkForFacebookPopups(dt); }, kPollInterval);
    }
    if (client->marketingAdsReceived) {
        FacebookManager* facebook = FacebookManager::getInstance();
        for (std::size_t i = 0; i < client->marketingAds.size(); ++i) {
            engine::log::debug("MARKETING URL TO FETCH {} ", client->marketingAds[i].imageUrl);
            // The ad's index goes into the request's name, for example MARKETING_URLS_2 for the
            // third ad. scheduleMarketingPopupsCleanup rebuilds the same name to drop the texture,
            // so the two must change together.
            facebook->requestDataFromServer(client->marketingAds[i].imageUrl,
                                            "MARKETING_URLS_" + std::to_string(i));
        }
        schedule(
            kMarketingDownloads, [this](float dt) { checkIfMarketingImagesFetched(dt); }, kPollInterval);
    }
    scheduleOnce(
        "openingLink", [this](float dt) { checkUrlOpenStatus(dt); }, 2.0f);
}

void ScrollMap::checkScrollStatus(float /*dt*/) {
    engine::log::debug("prince sheet loaded: {}",
                       engine::FrameStore::shared().hasSheet("princeResources/prince_bg.plist"));
    createTopButtonsPannel();
    if (engine::Node* circle = findChild(ConnectingCircle::kTag)) {
        circle->removeFromParent();
    }
    hud_->refresh();
    if (dailyCoinsPanel->isVisible()) {
        setText(dailyCoinsPanel->child(kDailyCoinsText), profile->getDailyVizirCoinCount());
        setText(dailyCoinsPanel->child(kDailyChipsText), profile->getDailyCreditCount());
    }
    // The hidden icon serves as the "not offered yet" mark. Once the coins are collected the icon
    // stays hidden, so this may run on each tick, and createdailyCoinPannel then hides it again.
    if (client->getIsDailyAvailable() && !dailyIcon->isVisible()) {
        engine::log::debug("SHJOULD SHOW DAILY");
        createdailyCoinPannel();
    }
    // The spin waits until nothing else is open over the map, so that closing it gives back a map
    // with nothing left open under it.
    if (client->getIsDailySpinAvailable() && !dailySpinDismissed && buttonclickAble && !offerOpen() &&
        !isScheduled("dailySpin")) {
        engine::log::debug("SHOWING DAILY SPIN----");
        // The short delay leaves time for something else to open, which is why dailyFreeSlots
        // repeats the checks before it shows the spin.
        scheduleOnce(
            "dailySpin", [this](float dt) { dailyFreeSlots(dt); }, 0.1f);
    }
    menu_->refreshPicture();
    shop_->refreshCounts();
    hud_->chipsLabel().setString(std::to_string(profile->getVizirCredits()));
    updateArrows();
}

// ---- The daily coins ----------------------------------------------------------------------------

void ScrollMap::createdailyCoinPannel() {
    dailyIcon->setRotation(kIconTilt);
    dailyIcon->setVisible(true);
    if (profile->getIsDailyCollected()) {
        dailyIcon->setVisible(false);
        layoutRoot->child(kDailyBadge).setVisible(false);
    } else {
        layoutRoot->child(kDailyBadge).setVisible(true);
    }
    // Flattened only while hidden, so that openDailyCoins has a width to grow from and a panel
    // already on screen does not collapse.
    if (!dailyCoinsPanel->isVisible()) {
        dailyCoinsPanel->setScaleX(0);
    }
    setText(dailyCoinsPanel->child(kDailyCoinsText), profile->getDailyVizirCoinCount());
    setText(dailyCoinsPanel->child(kDailyChipsText), profile->getDailyCreditCount());
}

void ScrollMap::openDailyCoins() {
    // Stops any scaling still under way so that two actions do not pull at the same scale. It must
    // not be called during a close: that would also drop the callback that clears dailyClosing_
    // and unlocks the map. The buttonclickAble check in onButtonClick keeps the icon from doing
    // so.
    dailyCoinsPanel->stopAllActions();
    dailyCoinsPanel->setPosition(kDailyPanelAt);
    dailyCoinsPanel->setVisible(true);
    dailyCoinsPanel->runAction(engine::scaleTo(kDailyShrinkSeconds, kDailyOpenScale));
    lockMap();
    dimLayer->setVisible(true);
}

void ScrollMap::closeDailyCoins(bool collect) {
    // The panel's buttons stay pressable while it shrinks; only the first press counts, so the
    // daily coins are paid once.
    if (dailyClosing_ || !dailyCoinsPanel->isVisible()) {
        return;
    }
    dailyClosing_ = true;
    // Pays before the animation starts, so the coins do not depend on the shrink running to its
    // end. The profile's own flag is a second guard beside dailyClosing_, and covers a panel
    // opened again after collecting.
    if (collect && !profile->getIsDailyCollected()) {
        profile->provideDailyCredits();
        engine::log::debug("Daily Addition CHIPS {} ", profile->getDailyCreditCount());
        engine::log::debug("Daily Addition Coins {} ", profile->getDailyVizirCoinCount());
        client->callAcceptedDaily_SpinByUser("DAILY_COINS");
        hud_->refresh();
    }
    dailyCoinsPanel->runAction(engine::sequence({
        engine::scaleTo(kDailyShrinkSeconds, 0.1f),
        engine::callFunc([this, collect] {
            dailyClosing_ = false;
            // Closing without collecting leaves the icon up, so the next opening starts from this
            // shape: the width grows from 0.1 to 1.08 while the height only goes from 0.8 to 1.08,
            // and the panel seems to unfold sideways.
            dailyCoinsPanel->setScale(0.1f, 0.8f);
            dailyCoinsPanel->setVisible(false);
            dimLayer->setVisible(false);
            unlockMap();
            if (collect) {
                dailyIcon->setVisible(false);
                layoutRoot->child(kDailyBadge).setVisible(false);
            }
        }),
    }));
}

// ---- The daily spin -----------------------------------------------------------------------------

bool ScrollMap::offerOpen() const {
    // A login prompt counts too: a guest who is asked to connect, and leaves the prompt open while
    // the network comes back, must not find the spin opened beside it.
    return tutorialUp() || hasOnMap(Tags::TAG_MARKETING_POPUP) || hasOnScene(Tags::TAG_DAILY_SPIN) ||
           hasOnScene(Tags::TAG_FB_LOGIN_POPUP);
}

// Runs 0.1 seconds after checkScrollStatus asked for it and gives up quietly if a panel, the
// tutorial or another offer has come up meanwhile. dailySpinDismissed is still false then, so a
// later tick can try again.
void ScrollMap::dailyFreeSlots(float /*dt*/) {
    engine::log::debug("dailyFreeSlots call");
    if (tutorialUp()) {
        engine::log::debug("dailyFreeSlots call else");
        return;
    }
    if (!buttonclickAble || offerOpen()) {
        return;
    }
    lockMap();
    dimLayer->setVisible(true);
    // The spin hangs on the running scene, not on this map, so its callback may come after the map
    // is gone. The weak pointer turns such a late call into nothing, where a captured this would
    // dangle.
    std::weak_ptr<engine::Node> map = self();
    auto spin = DailySpin::create([map] {
        if (auto alive = std::static_pointer_cast<ScrollMap>(map.lock())) {
            alive->dailySpinClosed();
        }
    });
    runningScene()->addChild(spin, 1, Tags::TAG_DAILY_SPIN);
}

void ScrollMap::dailySpinClosed() {
    unlockMap();
    dimLayer->setVisible(false);
    // Stops checkScrollStatus from opening the spin again on this map, even if the client still
    // reports it as available.
    dailySpinDismissed = true;
}

// ---- Rewards of shared links ---------------------------------------------------------------------

void ScrollMap::checkForFacebookPopups(float /*dt*/) {
    engine::log::debug("Loop Running");
    if (!client->wallGiftAnswered) {
        return;
    }
    // Taken back before anything is paid, so the next poll half a second later does not pay the
    // same answer twice.
    client->wallGiftAnswered = false;
    if (!client->wallGiftGranted) {
        engine::MessageBox::show("This Item has Expired for You", "Unable to Dispense this Item");
        unschedule(kWallPoll);
        return;
    }
    // Shared by both currencies: a gift holding coins and chips is paid in full and shows two
    // messages. Stopping the poll a second time is then merely repeated.
    auto reward = [this](int amount) {
        engine::MessageBox::show("You Get " + std::to_string(amount) + "  as a Reward", "Congratulation !!!");
        unschedule(kWallPoll);
    };
    if (client->wallGiftCoins != 0) {
        profile->setVizirCoins(profile->getVizirCoins() + client->wallGiftCoins);
        reward(client->wallGiftCoins);
    }
    if (client->wallGiftChips != 0) {
        profile->setVizirCredits(profile->getVizirCredits() + client->wallGiftChips);
        reward(client->wallGiftChips);
    }
}

void ScrollMap::checkUrlOpenStatus(float /*dt*/) {
    engine::log::debug("TRYING URL");
    const std::string link = VizirNativeUtils::getInstance()->fetchCallingUrl();
    engine::log::debug("URL IS THIS ONE {} ", link);
    if (link.empty() || !FacebookManager::isLoggedIntoFacebook()) {
        return;
    }
    const engine::Settings& settings = engine::Settings::shared();
    // The link must equal one of the two configured links exactly; anything else leaves kind null
    // and the method does nothing.
    const char* kind = link == settings.get("free_chips_link")   ? "FreeChips"
                       : link == settings.get("free_coins_link") ? "FreeCoins"
                                                                 : nullptr;
    if (kind) {
        client->callFBWallFreeGiftPostDataFecth(kind);
        engine::MessageBox::show("Congratulations You get Free reward", "Congratulations");
    }
}

// ---- Marketing pictures --------------------------------------------------------------------------

void ScrollMap::checkIfMarketingImagesFetched(float /*dt*/) {
    std::size_t downloaded = 0;
    for (const VizirClient::addDetails& ad : client->marketingAds) {
        if (ad.downloaded) {
            ++downloaded;
            engine::log::debug("Total Downloaded Images : {},   Texture Count : {}", downloaded,
                               client->marketingAds.size());
        }
    }
    // The count starts from zero on each poll, and the first picture waits until the last one has
    // arrived. With no ads at all, 0 equals 0 and the wait ends at once.
    if (downloaded == client->marketingAds.size()) {
        schedule(
            kMarketingPopups, [this](float dt) { showMarketingPopus(dt); }, kMarketingInterval);
        unschedule(kMarketingDownloads);
    }
}

// Each tick looks for the first ad that is downloaded and still has its status set, and puts up at
// most one. If the first of three ads has been shown and closed, index 0 is passed over, index 1
// is shown, and index 2 waits for a later tick.
void ScrollMap::showMarketingPopus(float /*dt*/) {
    std::vector<VizirClient::addDetails>& ads = client->marketingAds;
    engine::log::debug("POPUPS FETCHED AND SHOWN TO USER {} ", ads.size());
    for (std::size_t i = 0; i < ads.size(); ++i) {
        if (!ads[i].status) {
            ++marketingSkipCount;
            if (marketingSkipCount >= ads.size()) {
                unschedule(kMarketingPopups);
            }
        }
        engine::log::debug("POPUPS FETCHED  IIndEX {} ", i);
        if (!ads[i].downloaded || !ads[i].status) {
            continue;
        }
        // Leaves the ad's status untouched, so it gets its turn on a later tick. This also ends
        // the loop after a popup was added in this same pass, because that popup's tag already
        // makes offerOpen true.
        if (offerOpen()) {
            return;
        }
        auto popup = engine::Sprite::create("GameOverScene/1st-Congratulation_13.png");
        popup->setPosition({560, 320});
        auto button = engine::Button::create("GameOverScene/came-winning-(new)_17.png",
                                             "GameOverScene/came-winning-(new)_17.png");
        button->setPosition({300, 50});
        // The listener belongs to a button inside the popup, so it holds the popup by raw pointer;
        // an owning one would make the popup keep itself alive.
        button->addTouchEventListener(
            [this, i, popup = popup.get()](engine::Widget&, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    engine::log::debug("button Clicked on Marketing IMage");
                    closeMarketingPopup(*popup, i);
                }
            });
        popup->addChild(button);
        popup->setScale(0.3f);
        popup->setOpacity(0);
        popup->setCascadeOpacity(true);
        // Without a picture the popup keeps the sprite it was created with.
        if (ads[i].image) {
            popup->setTexture(ads[i].image);
        }
        addChild(popup, kMarketingZ, Tags::TAG_MARKETING_POPUP);
        shownMarketingIndex = i;
        // The status is cleared only when the popup has reached full size; from then on the ad is
        // not picked again.
        popup->runAction(engine::spawn({
            engine::fadeIn(0.3f),
            engine::sequence({engine::easeBackInOut(engine::scaleTo(0.3f, 1.0f)),
                              engine::callFunc([this, i] { client->marketingAds[i].status = false; })}),
        }));
    }
}

void ScrollMap::closeMarketingPopup(engine::Node& popup, std::size_t index) {
    // The closing action carries this tag while it runs, so further presses on the button during
    // the shrink do not start a second close.
    if (popup.findActionByTag(kMarketingClosing)) {
        return;
    }
    engine::Node* shown = &popup;
    popup
        .runAction(engine::sequence(
            {engine::easeOut(engine::scaleTo(0.3f, 0.3f), 0.2f), engine::callFunc([this, shown, index] {
                 // This callback runs inside the popup's own action, so the popup is only hidden
                 // here and removed 0.1 seconds later by a timer on the map. closingMarketingPopup
                 // and closingMarketingIndex carry the popup and its ad over to that timer.
                 shown->setVisible(false);
                 closingMarketingPopup = shown->self();
                 closingMarketingIndex = index;
                 scheduleOnce(
                     "marketingCleanup", [this](float dt) { scheduleMarketingPopupsCleanup(dt); }, 0.1f);
             })}))
        .setTag(kMarketingClosing);
}

void ScrollMap::scheduleMarketingPopupsCleanup(float /*dt*/) {
    // Until the popup leaves the map its tag keeps offerOpen true, so neither the next picture nor
    // the daily spin can appear before this step.
    if (closingMarketingPopup) {
        closingMarketingPopup->removeAllChildren();
        closingMarketingPopup->removeFromParent();
        closingMarketingPopup.reset();
    }
    engine::log::debug("button Clicked on Marketing IMage  TExture clearing");
    if (closingMarketingIndex < client->marketingAds.size()) {
        VizirClient::addDetails& ad = client->marketingAds[closingMarketingIndex];
        // The store's key is the request's name with "download:" in front, so index 2 gives
        // download:MARKETING_URLS_2. The ad's own reference has to go as well, or the texture
        // would stay in memory after leaving the store.
        engine::TextureStore::shared().remove("download:MARKETING_URLS_" +
                                              std::to_string(closingMarketingIndex));
        ad.image.reset();
    }
    engine::log::debug("button Clicked on Marketing IMage  TExture cleaned");
}
