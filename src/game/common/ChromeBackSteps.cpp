#include "game/common/ChromeBackSteps.h"

#include "game/common/FriendsPanelClosing.h"
#include "game/common/LoginPopup.h"
#include "game/common/RunningScene.h"
#include "game/common/Tags.h"

namespace backsteps {

BackCascade::Step giftPanel() {
    return {
        "send-gift panel",
        [] { return running::child(Tags::TAG_GIFT_POPUP) || running::child(Tags::TAG_REQUEST_ITEM_POPUP); },
        [] {}};
}

BackCascade::Step inviteScreen(std::string_view what) {
    return {what, [] { return running::child(Tags::TAG_INVITE_FRIENDS) != nullptr; },
            [] { running::child(Tags::TAG_INVITE_FRIENDS)->removeFromParent(); }};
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
    return {"album", [&closing] { return albumIsOpen(closing); }, std::move(close)};
}

BackCascade::Step childOf(std::string_view what, const engine::Node& host, int tag, bool whenShown) {
    const engine::Node* at = &host;
    return {what,
            [at, tag, whenShown] {
                const engine::Node* node = at->findChild(tag);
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
    std::vector<BackCascade::Step> steps{
        giftPanel(),
        {"gift centre", [giftCentre] { return giftCentre->isVisible(); },
         [giftCentre] { giftCentre->setVisible(false); }},
        childOf("rating popup", *parts.host, Tags::TAG_RATE_US_POPUP),
        // Opened from the menu, the prompt goes whether or not it is shown yet.
        {"login popup", [] { return loginPopup::isOpen(); }, [] { loginPopup::closeTopmost(); }},
        album(*parts.album, parts.closeAlbum),
    };
    if (parts.connectConfirmation) {
        steps.push_back(childOf("connect confirmation", *parts.host, Tags::TAG_FB_CONNECT_POPUP, true));
    }
    steps.push_back({"player menu", [] { return true; }, parts.closeMenu});
    return BackCascade(std::move(steps));
}

}  // namespace backsteps
