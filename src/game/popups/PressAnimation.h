#pragma once
// The press of a popup's button: it shrinks to 0.8 in 0.1 s and grows back in 0.1 s, and what the
// button does happens when that ends. The button acts on the end of a touch that ended on it.

#include <functional>

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace popups {

/// Plays the press on a node, then runs `then` (once, unless the node goes away first).
void pressThen(engine::Node& node, std::function<void()> then);
/// Binds a widget so that a touch that ends on it plays the press and then runs `action`.
void onPress(engine::Widget& button, std::function<void()> action);

}  // namespace popups
