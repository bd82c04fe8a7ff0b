/*
 * Lays labels and a level bar over placeholder nodes of a screen's layout and fills them from the
 * player profile. The constructor writes the first figures, but the bar stays at zero until
 * `fillBar`; later changes of the profile show only after a refresh. `makeTappable` stores the
 * screen's lock and puts tap listeners on the boxes. A tap starts a pulse under a fixed tag, and
 * `opening` and `callOpeningOff` look for that tag to find or cancel what the pulse leads to.
 */
#include "game/common/Hud.h"

#include "engine/render/Sprite.h"
#include "engine/ui/ProgressTo.h"
#include "game/common/Pictures.h"
#include "game/common/PressAnimation.h"
#include "game/common/TapRule.h"
#include "game/core/PlayerProfileManager.h"

#include <string>

namespace {

constexpr const char* kLabelFont = "fonts/arial.ttf";
constexpr float kLabelSize = 35;
constexpr engine::Color3 kBarTint{248, 162, 5};
/// The pulse of a tapped box, by which Back finds an opening under way.
constexpr int kOpeningPulse = 26;

}  // namespace

Hud::Hud(engine::Node& root, const HudLayout& layout) : root_(root), layout_(layout) {
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    if (!layout_.levelBar.empty()) {
        hudLevelBar_ = barOver(nodeAt(root_, layout_.levelBar), nodeAt(root_, layout_.barContainer),
                               layout_.barFrame, layout_.barScaleX);
        for (const TagPath& raised : layout_.raisedAboveBar) {
            // The bar is added at order 1, so these nodes at 2 are drawn over it.
            nodeAt(root_, raised).setZOrder(2);
        }
    }
    levelLabel_ = labelOver(nodeAt(root_, layout_.levelText), profile->getUserLevel(), kLevelBoxWidth);
    coinsLabel_ = labelOver(nodeAt(root_, layout_.coinsText), profile->getVizirCoins(), kCounterBoxWidth);
    chipsLabel_ = labelOver(nodeAt(root_, layout_.chipsText), profile->getVizirCredits(), kCounterBoxWidth);
    powerCountLabel_ =
        labelOver(nodeAt(root_, layout_.powersText), profile->getPowerUpCount(), kCounterBoxWidth);
}

// Takes over the placeholder's anchor, position, parent and drawing order. The placeholder is
// hidden and not removed, so its tag path still resolves. Without a parent the label is returned
// unattached.
engine::LabelPtr Hud::labelOver(engine::Node& placeholder, int value, float width) {
    auto label = engine::Label::create(std::to_string(value), kLabelFont, kLabelSize, {width, kBoxHeight},
                                       engine::TextAlign::Center, engine::TextVAlign::Center);
    label->setTextColor({0, 0, 0, 255});
    // A figure too long for the box, such as a large coin count, is drawn smaller instead of being
    // cut off.
    label->setOverflow(engine::TextOverflow::Shrink);
    label->setAnchorPoint(placeholder.anchorPoint());
    label->setPosition(placeholder.position());
    placeholder.setVisible(false);
    if (engine::Node* parent = placeholder.parent()) {
        parent->addChild(label, placeholder.zOrder());
    }
    return label;
}

engine::RadialProgressPtr Hud::barOver(engine::Node& placeholder, engine::Node& container, const char* frame,
                                       float scaleX) {
    placeholder.setVisible(false);
    auto sprite = pictures::sprite(frame);
    auto bar = engine::RadialProgress::create(sprite, engine::ProgressType::Bar);
    bar->setColor(kBarTint);
    sprite->setColor(kBarTint);
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(placeholder.position());
    bar->setScale(scaleX, 0.94f);
    // The bar grows along x only, and the midpoint at x = 0 makes it grow from the left end.
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint({0, 0.1f});
    bar->setPercentage(0);
    container.addChild(bar, 1);
    return bar;
}

void Hud::refresh() {
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    coinsLabel_->setString(std::to_string(profile->getVizirCoins()));
    chipsLabel_->setString(std::to_string(profile->getVizirCredits()));
    powerCountLabel_->setString(std::to_string(profile->getPowerUpCount()));
}

void Hud::refreshLevel() {
    levelLabel_->setString(std::to_string(PlayerProfileManager::getInstance()->getUserLevel()));
    refresh();
}

void Hud::fillBar() {
    // A layout without a bar leaves the pointer null, and there is nothing to fill.
    if (hudLevelBar_) {
        const float percent =
            static_cast<float>(PlayerProfileManager::getInstance()->getLevelCompletePercentage());
        hudLevelBar_->runAction(engine::ProgressTo::create(layout_.barFillSeconds, percent));
    }
}

void Hud::makeTappable(ScreenLock lock, std::function<void()> onLevel, std::function<void()> onPowers) {
    // The lock must be stored before the boxes are wired, because the listeners take their copy of
    // it from `lock_`.
    lock_ = std::move(lock);
    if (!layout_.levelBadge.empty() && onLevel) {
        statsButtonClicked(nodeAt(root_, layout_.levelBadge), layout_.levelPulse, std::move(onLevel));
    }
    if (onPowers) {
        statsButtonClicked(nodeAt(root_, layout_.powersBox), pulses::kHudBox, std::move(onPowers));
    }
}

void Hud::statsButtonClicked(engine::Node& target, const Pulse& pulse, std::function<void()> action) {
    // Weakly: a screen may rebuild its strip while the Hud lives on.
    hudTouchTargets.emplace_back(target.weak_from_this(), pulse.upScale);
    // The tap handler below captures the lock by value, so a later change of `lock_` does not
    // reach a box that is wired already.
    const ScreenLock& lock = lock_;
    tap::attach(target, {
                            .mayBegin = lock.isOpen,
                            .lockOpen = lock.isOpen,
                            .onTap =
                                [lock, pulse, action](engine::Node& node) {
                                    // The lock closes before the pulse starts, so a second tap
                                    // during the pulse finds it closed and cannot start another
                                    // opening.
                                    lock.close();
                                    playPulse(node, pulse, action).setTag(kOpeningPulse);
                                },
                        });
}

bool Hud::opening() const {
    for (const auto& [weak, scale] : hudTouchTargets) {
        // A box whose node is gone yields null here and is skipped.
        if (const engine::NodePtr target = weak.lock(); target && target->findActionByTag(kOpeningPulse)) {
            return true;
        }
    }
    return false;
}

void Hud::callOpeningOff() {
    for (const auto& [weak, scale] : hudTouchTargets) {
        if (const engine::NodePtr target = weak.lock(); target && target->findActionByTag(kOpeningPulse)) {
            // Stopping the pulse drops the action that was to follow it. The box may be at any
            // size of its squeeze at that moment, hence the stored scale, and the lock closed by
            // the tap has to be opened here because the opened screen will not do it.
            target->stopActionByTag(kOpeningPulse);
            target->setScale(scale);
            if (lock_.open) {
                lock_.open();
            }
        }
    }
}
