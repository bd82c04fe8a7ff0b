#pragma once
// What the popups share: the shade that dims the screen below and keeps its touches from it, and
// the press of a button, which shrinks to 0.8 in 0.1 s and grows back in 0.1 s before the button
// acts on a touch that ended on it.

#include <functional>

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace popups {

/// Puts the dimming, touch-taking shade behind everything the popup holds.
void addShade(engine::Node& popup);

/// Plays the press on a node, then runs `then` (once, unless the node goes away first).
void pressThen(engine::Node& node, std::function<void()> then);
/// Binds a widget so that a touch that ends on it plays the press and then runs `action`.
void onPress(engine::Widget& button, std::function<void()> action);

}  // namespace popups
