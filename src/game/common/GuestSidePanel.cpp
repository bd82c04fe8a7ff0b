/*
 * Slides a panel between two positions and shows a connect block on it once it is in. `open`
 * closes the screen's lock at once, and the lock opens again only when the slide of `close` has
 * finished. `moving_` is set for the length of either slide.
 */
#include "game/common/GuestSidePanel.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"

GuestSidePanel::GuestSidePanel(SidePanelParts parts, SidePanelHooks hooks)
    : parts_(parts), hooks_(std::move(hooks)) {}

bool GuestSidePanel::isOpen() const {
    // The block is still hidden while the panel slides in, and may be hidden already while it
    // slides out, so its visibility alone would miss both.
    return moving_ || parts_.facebookBlock->isVisible();
}

void GuestSidePanel::open() {
    hooks_.lock.close();
    if (hooks_.showCover) {
        hooks_.showCover();
    }
    parts_.friendsButton->setVisible(false);
    moving_ = true;
    // Stopping the other slide also drops its callback, so a half-finished close cannot unlock the
    // screen or hide the block after this call.
    parts_.friendsSidePanel->stopAllActions();
    parts_.friendsSidePanel->runAction(engine::sequence({
        engine::moveTo(kSlideSeconds, parts_.in),
        engine::callFunc([this] {
            moving_ = false;
            // The block is made transparent before it is shown, so that it fades in without a
            // flash.
            parts_.facebookBlock->setOpacity(0);
            parts_.facebookBlock->setCascadeOpacity(true);
            parts_.facebookBlock->setVisible(true);
            if (auto* caption = dynamic_cast<engine::Label*>(parts_.caption)) {
                caption->setString("Send & Receive");
            }
            parts_.facebookBlock->runAction(engine::fadeIn(kFadeSeconds));
        }),
    }));
}

void GuestSidePanel::close() {
    if (parts_.hideBlockAtOnce) {
        parts_.facebookBlock->setVisible(false);
    }
    moving_ = true;
    parts_.friendsSidePanel->stopAllActions();
    parts_.friendsSidePanel->runAction(engine::sequence({
        engine::moveTo(kSlideSeconds, parts_.out),
        engine::callFunc([this] {
            moving_ = false;
            hooks_.lock.open();
            parts_.friendsButton->setVisible(true);
            if (hooks_.hideCover) {
                hooks_.hideCover();
            }
            parts_.facebookBlock->setVisible(false);
            if (hooks_.afterClosed) {
                hooks_.afterClosed();
            }
        }),
    }));
}
