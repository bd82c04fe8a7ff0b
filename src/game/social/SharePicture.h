#pragma once
// The pictures that players share: a popup's panel drawn on its own, exactly as the screen shows it,
// or the whole screen, saved as "screen.png" in the writable folder and handed to the social
// manager's share with a caption. Every sharing popup goes through here, so that what is shared
// always looks like what the player saw.
//
//     SharePicture::sharePanel(panel, SharePicture::wonItemCaption());

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace SharePicture {

constexpr const char* kFile = "screen.png";

/// "I just Won a item in This Amazing Vizir and Slots Game ", a line break and the game's page.
std::string wonItemCaption();

/// The rectangle on screen that a node and every visible node inside it draw on (plain nodes and
/// layers, which only hold others, count by what they hold).
engine::Rect coveredArea(const engine::Node& node, bool withoutButtons = false);

/// Draws the node with everything inside it, at the size and look it has on screen (a node that is
/// not on screen draws as if its parent stood at the origin), into a picture file of the writable
/// folder; `done` gets the file's full path, or "" when nothing could be drawn or written.
void savePanel(engine::Node& node, const std::string& fileName,
               std::function<void(const std::string& path)> done);

/// Saves the node as the share picture and shares it with the caption as its text. With
/// `withoutButtons`, the node's buttons are left out of the picture.
void sharePanel(engine::Node& node, const std::string& caption, bool withoutButtons = false);

/// What a popup's share button does: without a social session it opens the social-login prompt
/// (unless one is open) and answers false; otherwise it shares a picture of the card, its buttons
/// left out, greys the share button and disables it (a card is shared once), and answers true.
bool shareCardOnce(engine::Node& card, engine::Node& shareButton, const std::string& caption);

/// Captures the whole screen as the share picture and shares it with the caption as its text;
/// `done`, when given, hears whether the capture worked, before the share opens.
void shareScreen(const std::string& caption, std::function<void(bool ok)> done = {});

}  // namespace SharePicture
