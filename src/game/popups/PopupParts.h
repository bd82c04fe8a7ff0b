#pragma once
// What the popups share: the shade that dims the screen below and keeps its touches from it, and
// buttons that act, after the popup button's pulse, on a touch that ended on them.

#include <functional>

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace popups {

/// Puts the dimming, touch-taking shade behind everything the popup holds.
void addShade(engine::Node& popup);

/// Whether the social-login prompt is open on the running scene; many buttons wait for it to go.
bool socialLoginOpen();
/// Binds a widget so that a touch that ends on it plays the press and then runs `action`.
void onPress(engine::Widget& button, std::function<void()> action);

}  // namespace popups
