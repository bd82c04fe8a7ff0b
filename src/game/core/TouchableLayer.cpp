/*
 * Builds a layer of the stage's visible size in the given colour, whose touch listener is added in
 * init.
 */
#include "game/core/TouchableLayer.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

std::shared_ptr<TouchableLayer> TouchableLayer::createLayer(engine::Color4 color) {
    auto layer = engine::make<TouchableLayer>();
    if (layer) {
        layer->setColor(color.rgb());
        layer->setOpacity(color.a);
        layer->setContentSize(engine::Engine::stage().visibleSize());
    }
    return layer;
}

bool TouchableLayer::init() {
    // Returning true claims the touch, and swallow then keeps it from the listeners behind this
    // one; both are needed to block.
    addTouchListener({.began =
                          [](const engine::Touch&) {
                              engine::log::debug("a touch stops at the blocking layer");
                              return true;
                          },
                      .swallow = true});
    return true;
}
