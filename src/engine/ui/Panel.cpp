/*
 * Draws a rectangle's background in two independent layers: a colour fill or gradient chosen by
 * background_, then a picture over it. The setters only store what to paint, and draw() reads it
 * afresh with the node's current size, colour and opacity.
 */
#include "engine/ui/Panel.h"

namespace engine {

Panel::Panel() {
    setAnchorPoint({0, 0});
}

std::shared_ptr<Panel> Panel::create(Size size) {
    auto panel = make<Panel>();
    panel->setContentSize(size);
    return panel;
}

void Panel::setBackgroundColor(Color4 color) {
    color_ = color;
    // Only a panel with no background switches to a solid fill; one showing a gradient keeps it,
    // and the colour is stored until the type is set to Solid.
    if (background_ == PanelBackground::None) {
        background_ = PanelBackground::Solid;
    }
}

void Panel::setBackgroundGradient(Color4 from, Color4 to, Vec2 along) {
    gradientFrom_ = from;
    gradientTo_ = to;
    gradientAlong_ = along;
    background_ = PanelBackground::Gradient;
}

void Panel::setBackgroundImage(std::string_view name, PictureSource source) {
    image_.load(name, source);
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
    Size s = contentSize();
    Rect area{0, 0, s.width, s.height};
    if (background_ == PanelBackground::Solid) {
        renderer.fillRect(state.world, area, tinted(color_, state.color, state.opacity));
    } else if (background_ == PanelBackground::Gradient) {
        renderer.fillGradient(state.world, area, tinted(gradientFrom_, state.color, state.opacity),
                              tinted(gradientTo_, state.color, state.opacity), gradientAlong_);
    }
    // Drawn last, so the fill shows through the picture's transparent areas; an empty picture
    // draws nothing.
    image_.draw(renderer, s, state.world, Color4(state.color, state.opacity));
}

NodePtr Panel::clone() const {
    // The panel's own fields are copied by hand here, so a new field needs a line too or clones
    // will start with its default.
    return cloneAs<Panel>([this](Panel& copy) {
        copy.background_ = background_;
        copy.color_ = color_;
        copy.gradientFrom_ = gradientFrom_;
        copy.gradientTo_ = gradientTo_;
        copy.gradientAlong_ = gradientAlong_;
        copy.image_ = image_;
        copy.clipping_ = clipping_;
    });
}

}  // namespace engine
