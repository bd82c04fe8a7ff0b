/*
 * Closes the friends panel as a chain of actions, each stage started by the callback of the one
 * before: blink, hide the details, slide, run the ending, remove. The tag paths start at the panel
 * and must match its layout.
 */
#include "game/common/FriendsPanelClosing.h"

#include "engine/actions/Actions.h"
#include "game/common/NodePath.h"

namespace {

const TagPath kCloseButton{1211, 462, 463};
const TagPath kDetails{1211, 462, 569};
const TagPath kSlider{1211, 462};
constexpr engine::Vec2 kAway{-160, 280};
constexpr float kBlinkSeconds = 0.1f;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void slideFriendsPanelAway(engine::Node& panel, std::function<void()> ending) {
    engine::Node* self = &panel;
    nodeAt(panel, kCloseButton)
        .runAction(engine::sequence({
            engine::fadeOut(kBlinkSeconds),
            engine::fadeIn(kBlinkSeconds),
            engine::callFunc([self, ending = std::move(ending)] {
                nodeAt(*self, kDetails).setVisible(false);
                nodeAt(*self, kSlider)
                    .runAction(engine::sequence(
                        {engine::moveTo(kSlideSeconds, kAway), engine::callFunc([self, ending] {
                             if (ending) {
                                 ending();
                             }
                             // The removal comes last, so `ending` still finds the panel on the
                             // scene; `self` must not be used after it.
                             self->removeFromParent();
                         })}));
            }),
        }));
}
