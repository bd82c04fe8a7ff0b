/*
 * Fills a rectangle of the node's size with one colour. Creation splits the colour into tint and
 * opacity, and drawing joins the two again from the draw state.
 */
#include "engine/render/ColorLayer.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"

namespace engine {

std::shared_ptr<ColorLayer> ColorLayer::create(Color4 color) {
    // The visible size is read once, at creation; the layer does not follow later changes.
    return create(color, Engine::stage().visibleSize());
}

std::shared_ptr<ColorLayer> ColorLayer::create(Color4 color, Size size) {
    auto layer = make<ColorLayer>();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    Size size = contentSize();
    renderer.fillRect(state.world, {0, 0, size.width, size.height}, Color4(state.color, state.opacity),
                      blend_);
}

NodePtr ColorLayer::clone() const {
    // A copy made here would lose a subclass's own part, so subclasses get null.
    if (typeid(*this) != typeid(ColorLayer)) {
        return nullptr;
    }
    auto copy = std::make_shared<ColorLayer>();
    copyPropertiesTo(*copy);
    copy->blend_ = blend_;
    cloneChildrenTo(*copy);
    return copy;
}

}  // namespace engine
