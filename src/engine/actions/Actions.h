#pragma once
// The actions a screen runs on its nodes, made by short free functions:
//
//     tile.runAction(repeatForever(sequence({fadeIn(0.5f), fadeOut(0.5f)}))).setTag(kBlinkTag);
//     label.runAction(sequence({moveBy(0.5f, {0, 50}), fadeOut(0.2f), removeSelf()}));
//     popup.runAction(easeBounceOut(scaleTo(0.5f, 1)));
//     button.runAction(sequence({scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1), callFunc([this] { act(); })}));
//
// Times are in seconds, angles in degrees clockwise. Moves track the node between frames, so two
// moves that run at once add up and a node dragged while it moves keeps the drag. Instant actions
// inside a sequence or repeat fire exactly once each, in order, even when one long frame passes over
// several of them. A callback may remove its node or stop its actions; nothing runs after that.
// Inside a class with a member of the same name (show, hide), write engine::show().

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Easing.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

// ---- Motion ------------------------------------------------------------------------------------

FiniteActionPtr moveTo(float seconds, Vec2 to);
FiniteActionPtr moveBy(float seconds, Vec2 by);
/// A cubic curve from the node's position through two control points to the end.
FiniteActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// The same with the points relative to the start.
FiniteActionPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
FiniteActionPtr scaleTo(float seconds, float scale);
FiniteActionPtr scaleTo(float seconds, float scaleX, float scaleY);
/// Multiplies the scale.
FiniteActionPtr scaleBy(float seconds, float factor);
FiniteActionPtr scaleBy(float seconds, float factorX, float factorY);
/// Turns the short way round to an angle.
FiniteActionPtr rotateTo(float seconds, float degrees);
FiniteActionPtr rotateBy(float seconds, float degrees);

// ---- Look --------------------------------------------------------------------------------------

/// From the node's opacity to 255.
FiniteActionPtr fadeIn(float seconds);
/// From the node's opacity to 0.
FiniteActionPtr fadeOut(float seconds);
FiniteActionPtr fadeTo(float seconds, std::uint8_t opacity);
FiniteActionPtr tintTo(float seconds, Color3 color);
/// Adds to each channel of the tint.
FiniteActionPtr tintBy(float seconds, int red, int green, int blue);
/// Hides and shows the node `times` times, then restores its visibility.
FiniteActionPtr blink(float seconds, int times);

// ---- Instant -----------------------------------------------------------------------------------

FiniteActionPtr show();
FiniteActionPtr hide();
FiniteActionPtr toggleVisibility();
FiniteActionPtr place(Vec2 position);
/// Removes the node from its parent, stopping what runs on it.
FiniteActionPtr removeSelf();
FiniteActionPtr callFunc(std::function<void()> fn);
/// Mirrors a sprite; other nodes are left alone.
FiniteActionPtr flipX(bool flipped);
FiniteActionPtr flipY(bool flipped);

// ---- Time --------------------------------------------------------------------------------------

FiniteActionPtr delayTime(float seconds);
/// One after the other. Empty entries (a reverse that does not exist) are left out.
FiniteActionPtr sequence(std::vector<FiniteActionPtr> actions);
/// All at once; lasts as long as the longest.
FiniteActionPtr spawn(std::vector<FiniteActionPtr> actions);
FiniteActionPtr repeat(FiniteActionPtr action, unsigned times);
/// Never done; stop it by tag or with the node.
ActionPtr repeatForever(FiniteActionPtr action);

// ---- Easing ------------------------------------------------------------------------------------

FiniteActionPtr ease(FiniteActionPtr action, Easing easing);
FiniteActionPtr easeIn(FiniteActionPtr action, float rate);
FiniteActionPtr easeOut(FiniteActionPtr action, float rate);
FiniteActionPtr easeInOut(FiniteActionPtr action, float rate);
FiniteActionPtr easeSineIn(FiniteActionPtr action);
FiniteActionPtr easeSineOut(FiniteActionPtr action);
FiniteActionPtr easeSineInOut(FiniteActionPtr action);
FiniteActionPtr easeExponentialIn(FiniteActionPtr action);
FiniteActionPtr easeExponentialOut(FiniteActionPtr action);
FiniteActionPtr easeExponentialInOut(FiniteActionPtr action);
FiniteActionPtr easeBackIn(FiniteActionPtr action);
FiniteActionPtr easeBackOut(FiniteActionPtr action);
FiniteActionPtr easeBackInOut(FiniteActionPtr action);
FiniteActionPtr easeBounceIn(FiniteActionPtr action);
FiniteActionPtr easeBounceOut(FiniteActionPtr action);
FiniteActionPtr easeBounceInOut(FiniteActionPtr action);
FiniteActionPtr easeElasticIn(FiniteActionPtr action, float period = 0.3f);
FiniteActionPtr easeElasticOut(FiniteActionPtr action, float period = 0.3f);
FiniteActionPtr easeElasticInOut(FiniteActionPtr action, float period = 0.45f);

// ---- Frames ------------------------------------------------------------------------------------

/// Shows the frames of an animation on a sprite, one after the other.
FiniteActionPtr animate(Animation animation);

/// The action played backwards, or nullptr where none exists (moves to a point, fades to a value).
inline FiniteActionPtr reverse(const FiniteActionPtr& action) {
    return action ? action->reverse() : nullptr;
}

}  // namespace engine
