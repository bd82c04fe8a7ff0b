// The first-run tutorial on the day map: which step this visit offers, and what the steps reach of
// the map: its cities, its buttons, its side menu and its list.

#include "engine/actions/Actions.h"
#include "game/client/VizirClient.h"
#include "game/common/PlayerMenu.h"
#include "game/common/Tags.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/TutorialLayer.h"
#include "game/popups/TutorialOffers.h"

namespace {

constexpr int kCityContainer = 101;
constexpr int kGiftButton = 201;
/// How often a step that waits for another offer (the daily spin) to close looks again.
constexpr float kSpinRecheckSeconds = 0.5f;

}  // namespace

void ScrollMap::offerTutorial() {
    // The daily coins button is shown before the step is chosen, as the step points at it.
    if (client->getIsDailyAvailable()) {
        createdailyCoinPannel();
    }
    const auto offer = tutorial::dayMapOffer(client->getIsDailyAvailable() && dailyIcon->isVisible());
    if (!offer) {
        return;
    }
    if (offer->madeLater) {
        // The map waits the delay itself; the overlay is made only then.
        const tutorial::Offer due = *offer;
        runAction(engine::sequence(
            {engine::delayTime(due.delay), engine::callFunc([this, due] { showTutorialOffer(due); })}));
    } else {
        showTutorialOffer(*offer);
    }
}

void ScrollMap::showTutorialOffer(const tutorial::Offer& due) {
    if (offerOpen()) {
        const tutorial::Offer later = due;
        runAction(engine::sequence({engine::delayTime(kSpinRecheckSeconds),
                                    engine::callFunc([this, later] { showTutorialOffer(later); })}));
        return;
    }
    auto overlay = engine::make<TutorialLayer>();
    addChild(overlay, Tags::Z_TUTORIAL, due.tagged ? Tags::TAG_TUTORIAL : engine::kNoTag);
    if (due.madeLater || due.delay <= 0) {
        overlay->showTutorialPopup(due.step);
        return;
    }
    // A delayed step belongs to its overlay, so it never shows once the map is gone.
    TutorialLayer* layer = overlay.get();
    const int step = due.step;
    overlay->runAction(engine::sequence(
        {engine::delayTime(due.delay), engine::callFunc([layer, step] { layer->showTutorialPopup(step); })}));
}

bool ScrollMap::tutorialUp() const {
    for (const engine::NodePtr& child : children()) {
        if (dynamic_cast<const TutorialLayer*>(child.get())) {
            return true;
        }
    }
    return false;
}

engine::Node* ScrollMap::tutorialControl(TutorialControl control) {
    switch (control) {
        case TutorialControl::FirstCity:
            return cityScrollView_->child(kCityContainer).findChild(0);
        case TutorialControl::DailyCoins:
            return dailyIcon;
        case TutorialControl::GiftBox:
            return layoutRoot->findChild(kGiftButton);
        case TutorialControl::SlotsMap:
            return layoutRoot->findChild(kToSlotsMap);
        case TutorialControl::HighRollerMap:
            return layoutRoot->findChild(kToHighRollerMap);
        case TutorialControl::AlbumEntry:
            return menu_->root().child(PlayerMenu::kContainer).findChild(PlayerMenu::kAlbum);
        case TutorialControl::FacebookEntry:
            return menu_->root().child(PlayerMenu::kContainer).findChild(PlayerMenu::kFacebook);
        case TutorialControl::Leaderboard:
            return leaderboardItem_;
        default:
            return nullptr;
    }
}

bool ScrollMap::tutorialPress(TutorialControl control, engine::Node& proxy) {
    switch (control) {
        case TutorialControl::FirstCity:
            if (!buttonclickAble) {
                return false;
            }
            cityTapped(proxy.tag());
            return true;
        case TutorialControl::SlotsMap:
        case TutorialControl::HighRollerMap:
            otherButtonsClick(proxy.tag());
            return true;
        case TutorialControl::Leaderboard:
            leaderBoardMenuClicked();
            return true;
        case TutorialControl::FacebookEntry:
            // The step slid the side menu out, which holds the map's input; a daily spin closed
            // meanwhile gives it back, and the entry would then take no notice.
            lockMap();
            onButtonClick(*tutorialControl(control));
            return true;
        default:
            // The real control rather than the stand-in, which goes with the overlay: what the
            // map's handler starts on its sender (the gift box's swing) must outlive the step.
            if (engine::Node* real = tutorialControl(control)) {
                onButtonClick(*real);
                return true;
            }
            return false;
    }
}

void ScrollMap::tutorialScroll(float percent, float seconds) {
    cityScrollView_->scrollToPercentVertical(percent, seconds, true);
}

void ScrollMap::tutorialOpenMenu() {
    popOutMenuLayer();
}
