#pragma once
// The status strip of a screen: the level with its completion bar, the coins, the chips and the
// power-up count. The strip's nodes come from the screen's layout; where they are is the screen's
// `HudLayout`, so every screen shows the same strip in its own place. The level badge and the
// power-up box can be made tappable with the tap rule.

#include "engine/ui/Label.h"
#include "engine/ui/RadialProgress.h"
#include "game/common/NodePath.h"
#include "game/common/PressAnimation.h"
#include "game/common/ScreenLock.h"

#include <functional>
#include <utility>
#include <vector>

struct HudLayout {
    TagPath levelBadge;                   ///< what a tap on the level opens from; empty: no badge
    TagPath levelText;                    ///< placeholder of the level figure
    TagPath levelBar;                     ///< placeholder of the completion bar; empty: no bar
    TagPath barContainer;                 ///< where the bar goes (the badge)
    std::vector<TagPath> raisedAboveBar;  ///< nodes drawn over the bar
    TagPath coinsText;
    TagPath chipsText;
    TagPath powersBox;
    TagPath powersText;
    float barScaleX = 0.8f;
    float barFillSeconds = 0.2f;
    const char* barFrame = "scroll_scene/icon/bace.png";
    Pulse levelPulse = pulses::kHudBox;  ///< the badge's squeeze before it acts
};

/// The day map's strip, in "scroll_scene/Scene.csb".
inline const HudLayout kDayMapHud{
    .levelBadge = {33, 249},
    .levelText = {33, 249, 250, 251},
    .levelBar = {33, 249, 426},
    .barContainer = {33, 249},
    .raisedAboveBar = {{33, 249, 427}, {33, 249, 250}},
    .coinsText = {33, 52, 57},
    .chipsText = {33, 53, 58},
    .powersBox = {33, 54},
    .powersText = {33, 54, 59},
    .barFillSeconds = 0.2f,
};

/// The menu bar's strip, in "MenuUP/Scene.csb".
inline const HudLayout kMenuBarHud{
    .levelBadge = {303, 316},
    .levelText = {303, 316, 317, 318},
    .levelBar = {303, 316, 764},
    .barContainer = {303, 316},
    .raisedAboveBar = {{303, 316, 763}, {303, 316, 317}},
    .coinsText = {303, 304, 305},
    .chipsText = {303, 307, 308},
    .powersBox = {303, 313},
    .powersText = {303, 313, 314},
    .barFillSeconds = 2.0f,
    .levelPulse = pulses::kProfileNode,
};

class Hud {
  public:
    static constexpr float kLevelBoxWidth = 78;
    static constexpr float kCounterBoxWidth = 117;
    static constexpr float kBoxHeight = 40;

    /// Builds the bar and the four labels over the placeholders below `root`.
    Hud(engine::Node& root, const HudLayout& layout);

    /// Writes the coins, the chips and the power-up count from the profile.
    void refresh();
    /// Writes the level too.
    void refreshLevel();
    /// Fills the bar to the profile's completion percentage over the layout's time.
    void fillBar();

    /// Makes the level badge and the power-up box tappable: each tap closes the screen's lock,
    /// pulses the node and then runs its action.
    void makeTappable(ScreenLock lock, std::function<void()> onLevel, std::function<void()> onPowers);

    /// A tapped box is still pulsing: what it opens is not there yet.
    bool opening() const;
    /// Calls off what a pulsing box was about to open: the box stands still at its own size and
    /// the screen's lock opens again. Back does this, so that it leaves nothing open behind it.
    void callOpeningOff();

    engine::Label& levelLabel() { return *levelLabel_; }
    engine::Label& coinsLabel() { return *coinsLabel_; }
    engine::Label& chipsLabel() { return *chipsLabel_; }
    engine::Label& powerUpsLabel() { return *powerCountLabel_; }
    engine::RadialProgress* levelBar() { return hudLevelBar_.get(); }

    /// A label made like the strip's, over a placeholder, which is hidden (the player menu's level
    /// uses it too).
    static engine::LabelPtr labelOver(engine::Node& placeholder, int value, float width);
    /// A completion bar over a placeholder, added to `container` under the nodes it must not hide.
    static engine::RadialProgressPtr barOver(engine::Node& placeholder, engine::Node& container,
                                             const char* frame, float scaleX);

  private:
    /// Puts the tap listener on one box (one listener for every box).
    void statsButtonClicked(engine::Node& target, const Pulse& pulse, std::function<void()> action);

    engine::Node& root_;
    HudLayout layout_;
    engine::LabelPtr levelLabel_;
    engine::LabelPtr coinsLabel_;
    engine::LabelPtr chipsLabel_;
    engine::LabelPtr powerCountLabel_;
    engine::RadialProgressPtr hudLevelBar_;
    /// The boxes that carry the tap listener, with the size each settles to after its pulse.
    std::vector<std::pair<std::weak_ptr<engine::Node>, float>> hudTouchTargets;
    ScreenLock lock_;
};
