#pragma once
// What the popups share: the shade that dims the screen below and keeps its touches from it, and
// buttons that act, after the popup button's pulse, on a touch that ended on them.

#include "game/core/CitiesItems.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Label;
class Node;
class Widget;
}  // namespace engine

namespace popups {

/// Puts the dimming, touch-taking shade behind everything the popup holds.
void addShade(engine::Node& popup);

/// The player's collection of a city of the loaded map; an empty one for an index outside it.
CitiesItems::CITYINVENTORYDATA ownCollection(int city);
/// The name of an item of a collection, or "" for an index outside it.
std::string itemName(const CitiesItems::CITYINVENTORYDATA& collection, int item);
/// The item's name as the item popups write it: white, outlined, 45 points, centred on its place.
std::shared_ptr<engine::Label> itemNameLabel(std::string_view name);
/// What a popup does as it goes: it lets go of the pictures that nothing shows any more.
void emptyTextureCache();

/// Whether the social-login prompt is open on the running scene; many buttons wait for it to go.
bool socialLoginOpen();
/// Binds a widget so that a touch that ends on it plays the press and then runs `action`.
void onPress(engine::Widget& button, std::function<void()> action);

}  // namespace popups
