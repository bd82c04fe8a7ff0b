#include "game/common/GuestSidePanel.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"

GuestSidePanel::GuestSidePanel(SidePanelParts parts, SidePanelHooks hooks)
    : parts_(parts), hooks_(std::move(hooks)) {}

bool GuestSidePanel::isOpen() const {
    return moving_ || parts_.block->isVisible();
}

void GuestSidePanel::open() {
    hooks_.lock.close();
    if (hooks_.showCover) {
        hooks_.showCover();
    }
    parts_.friendsButton->setVisible(false);
    moving_ = true;
    parts_.panel->stopAllActions();
    parts_.panel->runAction(engine::sequence({
        engine::moveTo(kSlideSeconds, parts_.in),
        engine::callFunc([this] {
            moving_ = false;
            parts_.block->setOpacity(0);
            parts_.block->setCascadeOpacity(true);
            parts_.block->setVisible(true);
            if (auto* caption = dynamic_cast<engine::Label*>(parts_.caption)) {
                caption->setString("Send & Receive");
            }
            parts_.block->runAction(engine::fadeIn(kFadeSeconds));
        }),
    }));
}

void GuestSidePanel::close() {
    if (parts_.hideBlockAtOnce) {
        parts_.block->setVisible(false);
    }
    moving_ = true;
    parts_.panel->stopAllActions();
    parts_.panel->runAction(engine::sequence({
        engine::moveTo(kSlideSeconds, parts_.out),
        engine::callFunc([this] {
            moving_ = false;
            hooks_.lock.open();
            parts_.friendsButton->setVisible(true);
            if (hooks_.hideCover) {
                hooks_.hideCover();
            }
            parts_.block->setVisible(false);
            if (hooks_.afterClosed) {
                hooks_.afterClosed();
            }
        }),
    }));
}
