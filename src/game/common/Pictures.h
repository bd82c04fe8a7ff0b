#pragma once
// Pictures that may be a frame of a loaded sheet or a file of their own: the same name serves both,
// as the layouts' widgets do it.

#include "engine/render/Sprite.h"

#include <string_view>

namespace pictures {

/// A sprite of the frame when a loaded sheet has it, else of the file.
engine::SpritePtr sprite(std::string_view name);
/// Shows the frame when a loaded sheet has it, else the file.
void show(engine::Sprite& sprite, std::string_view name);
/// Shows a downloaded picture (a player's face) at the size the sprite is drawn at now.
void showAtSize(engine::Sprite& sprite, const engine::TexturePtr& texture);
/// Scales the sprite so that its longer side is `side` points, whatever its picture's size.
void fitSide(engine::Sprite& sprite, float side);

}  // namespace pictures
