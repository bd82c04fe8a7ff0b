/*
 * Wraps a Label in a Widget and keeps the two sizes in step. The label is not a child node: draw()
 * visits it directly. Text and font changes flow from label to widget through refreshSize(), while
 * a size set from outside flows the other way through onResized().
 */
#include "engine/ui/Text.h"

#include "engine/ui/FontStore.h"

namespace engine {

Text::Text() = default;

bool Text::init() {
    if (!Widget::init()) {
        return false;
    }
    label_ = Label::create({}, FontStore::shared().interfaceFont(), 24);
    label_->setAnchorPoint({0, 0});
    return true;
}

std::shared_ptr<Text> Text::create(std::string_view text, std::string_view font, float size) {
    auto t = make<Text>();
    if (!font.empty()) {
        t->label_->setFont(font);
    }
    // Needs no refresh of its own, because setString() measures the label after font and size are
    // set.
    t->label_->setFontSize(size);
    t->setString(text);
    return t;
}

void Text::refreshSize() {
    // The flag tells onResized() that this size came from the label; otherwise a measured size
    // would become a wrapping box.
    sizing_ = true;
    setContentSize(label_->contentSize());
    sizing_ = false;
}

void Text::onResized() {
    // A size given from outside becomes the box the text is laid out in.
    if (!sizing_) {
        Size s = contentSize();
        label_->setDimensions(s);
        // The label may settle on another size than the one given, and the widget then takes that.
        if (!(label_->contentSize() == s)) {
            refreshSize();
        }
    }
}

void Text::setString(std::string_view text) {
    label_->setString(text);
    refreshSize();
}

void Text::setFontName(std::string_view font) {
    label_->setFont(font);
    refreshSize();
}

void Text::setFontSize(float points) {
    label_->setFontSize(points);
    refreshSize();
}

void Text::setTextAreaSize(Size box) {
    label_->setDimensions(box);
    refreshSize();
}

void Text::setTextHorizontalAlignment(TextAlign align) {
    label_->setAlignment(align);
}

void Text::setTextVerticalAlignment(TextVAlign align) {
    label_->setVerticalAlignment(align);
}

void Text::draw(Renderer& renderer, const DrawState& state) {
    label_->visit(renderer, state);
}

NodePtr Text::clone() const {
    // The copy gets its own label, so changing its text leaves the original alone.
    return cloneAs<Text>(
        [this](Text& copy) { copy.label_ = std::static_pointer_cast<Label>(label_->clone()); });
}

}  // namespace engine
