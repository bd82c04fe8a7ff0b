#include "game/common/Pictures.h"

#include "engine/render/FrameStore.h"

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

}  // namespace pictures
