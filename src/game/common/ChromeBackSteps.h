#pragma once
// The Back steps that the maps' chrome shares: the popups that other screens put on the running
// scene (the send-gift and request panels, the invite screen, the friends panel, the social-login
// prompt), the album the chrome opened, and what may lie over an open player menu. Each screen
// puts them in its own order with its own endings.

#include "game/common/AlbumClosing.h"
#include "game/common/BackCascade.h"

#include <functional>
#include <string_view>

class Hud;

namespace engine {
class Node;
}

namespace backsteps {

/// A send-gift or item-request panel: it closes itself on Back, so the press stops there.
BackCascade::Step giftPanel();
/// A popup on the running scene with `tag`, removed: the invite-friends screen, the prizes.
BackCascade::Step sceneChild(std::string_view what, int tag);
/// The friends panel slides away; `ending` gives the screen back what the panel took.
BackCascade::Step friendsPanel(std::function<void()> ending);
/// The social-login prompt loses its connect confirmation first; `beforeClose` runs first.
BackCascade::Step loginPopup(std::function<void()> beforeClose = {});
/// The album, or the top-most of its popups.
BackCascade::Step album(const AlbumClosing& closing, std::function<void()> close);
/// A child of `host` with `tag`, removed; with `whenShown`, only while it is shown.
BackCascade::Step childOf(std::string_view what, const engine::Node& host, int tag, bool whenShown = false);

/// A status-strip box pulses before the album or the shop opens: Back calls the opening off.
BackCascade::Step hudPulse(Hud& hud);

/// The gift button swings before the gift centre opens; `open` runs when the swing ends.
void swingGiftButton(engine::Node& button, std::function<void()> open);
/// Back while the gift button swings calls the gift centre off; `giveBack` opens the screen again.
BackCascade::Step giftSwing(engine::Node& button, std::function<void()> giveBack);

/// What an open player menu may carry over it, top-most first, and then the menu itself. The
/// nodes must stand already: the screen builds its gift centre before its Back list.
struct OverPlayerMenu {
    engine::Node* host;        ///< where the rating popup and the connect confirmation sit
    engine::Node* giftCentre;  ///< hidden, not removed; may be null
    const AlbumClosing* album;
    std::function<void()> closeAlbum;
    std::function<void()> closeMenu;
    /// The connect confirmation on the host closes here (on the menu bar it has a step of its own).
    bool connectConfirmation = true;
};
BackCascade overPlayerMenu(const OverPlayerMenu& parts);

}  // namespace backsteps
