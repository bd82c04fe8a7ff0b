/*
 * Creates gradient layers, copies them, and draws each as one gradient fill over its content size.
 * Tint and opacity are applied to the colours at drawing time, so the stored ones stay as set.
 */
#include "engine/render/GradientLayer.h"

#include "engine/base/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

std::shared_ptr<GradientLayer> GradientLayer::create(Color4 start, Color4 end, Vec2 along) {
    // The stage's size is read once, at creation.
    return create(start, end, Engine::stage().visibleSize(), along);
}

std::shared_ptr<GradientLayer> GradientLayer::create(Color4 start, Color4 end, Size size, Vec2 along) {
    auto layer = make<GradientLayer>();
    layer->start_ = start;
    layer->end_ = end;
    layer->along_ = along;
    layer->setContentSize(size);
    return layer;
}

void GradientLayer::draw(Renderer& renderer, const DrawState& state) {
    Size size = contentSize();
    renderer.fillGradient(state.world, {0, 0, size.width, size.height},
                          tinted(start_, state.color, state.opacity),
                          tinted(end_, state.color, state.opacity), along_);
}

NodePtr GradientLayer::clone() const {
    // A subclass without its own clone() gets nullptr, not a plain GradientLayer that lacks what
    // the subclass adds.
    if (typeid(*this) != typeid(GradientLayer)) {
        return nullptr;
    }
    auto copy = std::make_shared<GradientLayer>();
    copyPropertiesTo(*copy);
    copy->start_ = start_;
    copy->end_ = end_;
    copy->along_ = along_;
    cloneChildrenTo(*copy);
    return copy;
}

}  // namespace engine
