// The engine's own kinds of layout node.

#include "engine/assets/LayoutFactory.h"
#include "engine/base/Log.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// An unknown blend is reported and then drawn as normal.
BlendMode blendOf(LayoutElement& e) {
    std::string blend = e.text("blend", "normal");
    if (blend == "additive") {
        return BlendMode::Additive;
    }
    if (blend != "normal") {
        e.problem(fmt::format("blend=\"{}\" is neither normal nor additive", blend));
    }
    return BlendMode::Normal;
}

NodePtr buildSprite(LayoutElement& e) {
    auto sprite = Sprite::create();
    // Both attributes are read before one is chosen, so that the one not used is not listed as
    // unread as well.
    auto frame = e.text("frame");
    auto file = e.text("file");
    if (frame && file) {
        e.problem("names both a frame and a file; the frame is shown");
    }
    if (frame) {
        sprite->setFrameName(*frame);
    } else if (file) {
        sprite->setPicture(*file);
    }
    sprite->setFlippedX(e.flag("flipX", false));
    sprite->setFlippedY(e.flag("flipY", false));
    sprite->setBlendMode(blendOf(e));
    return sprite;
}

// The layer starts opaque white, and blend is the only attribute read here.
NodePtr buildColorLayer(LayoutElement& e) {
    auto layer = ColorLayer::create(Color4{255, 255, 255, 255});
    layer->setBlendMode(blendOf(e));
    return layer;
}

// A colour or direction that cannot be read is reported by the element and replaced by its
// default, so a gradient is built in any case.
NodePtr buildGradient(LayoutElement& e) {
    return GradientLayer::create(e.color("start", {255, 255, 255, 255}), e.color("end", {0, 0, 0, 255}),
                                 e.pair("along", {0, -1}));
}

}  // namespace

void LayoutFactory::addDrawingKinds() {
    add("node", [](LayoutElement&) { return Node::create(); });
    add("sprite", buildSprite);
    add("colorlayer", buildColorLayer);
    add("gradient", buildGradient);
}

const LayoutFactory& LayoutFactory::standard() {
    // Built on the first call and shared from then on; the language makes this initialisation
    // happen once even with several threads. It is const, so a caller who wants other kinds adds
    // them to a copy.
    static const LayoutFactory factory = [] {
        LayoutFactory f;
        f.addDrawingKinds();
        f.addWidgetKinds();
        return f;
    }();
    return factory;
}

}  // namespace engine
