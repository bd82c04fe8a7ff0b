/*
 * Builds the steps of a BackCascade, each made of a name, a test for whether its target is open
 * and an action that closes it. Tests and actions run later than the call that builds them, so
 * popups are looked up again by tag instead of being kept. What the steps do keep is a bare
 * pointer or reference to a gift button, a Hud, a host node or an AlbumClosing, and these must
 * outlive the steps. The swing and its Back step are tied together by one action tag.
 */
#include "game/common/ChromeBackSteps.h"

#include "engine/actions/Actions.h"
#include "game/common/FriendsPanelClosing.h"
#include "game/common/Hud.h"
#include "game/common/LoginPopup.h"
#include "game/common/RunningScene.h"
#include "game/common/Tags.h"

namespace backsteps {

namespace {

constexpr int kSwingAction = 25;
constexpr float kSwingSeconds = 0.8f;
constexpr float kSwingOut = 25;
constexpr float kSwingBack = -15;

}  // namespace

void swingGiftButton(engine::Node& button, std::function<void()> open) {
    using namespace engine;
    // The call to `open` is the last part of the tagged sequence, so stopping the action by its
    // tag during the swing also drops the opening.
    button
        .runAction(sequence({rotateTo(kSwingSeconds, kSwingOut), rotateTo(kSwingSeconds, kSwingBack),
                             callFunc(std::move(open))}))
        .setTag(kSwingAction);
}

BackCascade::Step giftSwing(engine::Node& button, std::function<void()> giveBack) {
    engine::Node* swinging = &button;
    return {"gift centre", [swinging] { return swinging->findActionByTag(kSwingAction) != nullptr; },
            [swinging, giveBack = std::move(giveBack)] {
                swinging->stopActionByTag(kSwingAction);
                // The swing would have ended at this angle, so a button stopped halfway, say at 10
                // degrees, comes to rest where a finished swing leaves it.
                swinging->setRotation(kSwingBack);
                giveBack();
            }};
}

BackCascade::Step hudPulse(Hud& hud) {
    Hud* strip = &hud;
    return {"press pulse", [strip] { return strip->opening(); }, [strip] { strip->callOpeningOff(); }};
}

BackCascade::Step giftPanel() {
    return {
        "send-gift panel",
        [] { return running::child(Tags::TAG_GIFT_POPUP) || running::child(Tags::TAG_REQUEST_ITEM_POPUP); },
        [] {}};
}

BackCascade::Step sceneChild(std::string_view what, int tag) {
    // The action uses the lookup unchecked, so it may run only while the test still holds.
    return {what, [tag] { return running::child(tag) != nullptr; },
            [tag] { running::child(tag)->removeFromParent(); }};
}

BackCascade::Step friendsPanel(std::function<void()> ending) {
    return {"friends panel", [] { return running::shows(Tags::TAG_FRIENDS_PANEL); },
            [ending = std::move(ending)] {
                slideFriendsPanelAway(*running::child(Tags::TAG_FRIENDS_PANEL), ending);
            }};
}

BackCascade::Step loginPopup(std::function<void()> beforeClose) {
    return {"login popup", [] { return running::shows(Tags::TAG_FB_LOGIN_POPUP); },
            [beforeClose = std::move(beforeClose)] {
                if (beforeClose) {
                    beforeClose();
                }
                loginPopup::closeTopmost();
            }};
}

BackCascade::Step album(const AlbumClosing& closing, std::function<void()> close) {
    // Only a reference to `closing` is captured, so each test reads its state at that moment.
    return {"album", [&closing] { return albumIsOpen(closing); }, std::move(close)};
}

BackCascade::Step childOf(std::string_view what, const engine::Node& host, int tag, bool whenShown) {
    const engine::Node* at = &host;
    return {what,
            [at, tag, whenShown] {
                const engine::Node* node = at->findChild(tag);
                // With `whenShown`, a child that exists but is hidden does not count as open, and
                // the press can go on to a later step.
                return node && (!whenShown || node->isVisible());
            },
            [at, tag] {
                if (engine::Node* node = at->findChild(tag)) {
                    node->removeFromParent();
                }
            }};
}

BackCascade overPlayerMenu(const OverPlayerMenu& parts) {
    engine::Node* giftCentre = parts.giftCentre;
    // The order is the priority: what lies on top must stand before what it covers.
    std::vector<BackCascade::Step> steps{
        giftPanel(),
        {"gift centre", [giftCentre] { return giftCentre && giftCentre->isVisible(); },
         [giftCentre] { giftCentre->setVisible(false); }},
        childOf("rating popup", *parts.host, Tags::TAG_RATE_US_POPUP),
        // Opened from the menu, the prompt goes whether or not it is shown yet.
        {"login popup", [] { return loginPopup::isOpen(); }, [] { loginPopup::closeTopmost(); }},
        album(*parts.album, parts.closeAlbum),
    };
    if (parts.connectConfirmation) {
        steps.push_back(childOf("connect confirmation", *parts.host, Tags::TAG_FB_CONNECT_POPUP, true));
    }
    // This test is true whatever is open, so the step must stay last; a step placed after it would
    // never get its turn.
    steps.push_back({"player menu", [] { return true; }, parts.closeMenu});
    return BackCascade(std::move(steps));
}

}  // namespace backsteps
