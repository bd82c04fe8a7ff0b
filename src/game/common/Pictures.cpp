/*
 * Shows pictures by one name for both sources, trying the loaded sheets before a file, and sets
 * sprites to a wanted size.
 */
#include "game/common/Pictures.h"

#include "engine/render/FrameStore.h"

#include <algorithm>

namespace pictures {

engine::SpritePtr sprite(std::string_view name) {
    auto made = engine::Sprite::create();
    show(*made, name);
    return made;
}

void show(engine::Sprite& sprite, std::string_view name) {
    if (engine::FramePtr frame = engine::FrameStore::shared().find(name)) {
        sprite.setFrame(frame);
    } else {
        sprite.setPicture(name);
    }
}

void showAtSize(engine::Sprite& sprite, const engine::TexturePtr& texture) {
    // A texture that has not arrived, or is shown already, leaves the sprite untouched.
    if (!texture || (sprite.frame() && sprite.frame()->texture == texture)) {
        return;
    }
    const engine::Size size = sprite.contentSize();
    sprite.setTexture(texture);
    // A sprite that had no size yet keeps the one the new texture gives it.
    if (size.width > 0 && size.height > 0) {
        sprite.setContentSize(size);
    }
}

void fitSide(engine::Sprite& sprite, float side) {
    const engine::Size size = sprite.contentSize();
    // A 200 by 100 picture with `side` 50 gets scale 0.25 and shows at 50 by 25. An empty picture
    // is skipped, which avoids a division by zero.
    if (const float longest = std::max(size.width, size.height); longest > 0) {
        sprite.setScale(side / longest);
    }
}

}  // namespace pictures
