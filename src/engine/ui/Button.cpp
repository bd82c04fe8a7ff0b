/*
 * Draws a button from up to three pictures and an optional title. The enabled and highlighted
 * states are looked at on each draw, so a change of state needs no call here. The normal picture
 * sets the size, and the others are drawn at that same size. The title label is made when a setter
 * first needs it, placed again after changes that can move it, and drawn over the picture with the
 * same press zoom.
 */
#include "engine/ui/Button.h"

#include "engine/ui/FontStore.h"

namespace engine {

namespace {

constexpr float kTitleSize = 24;

/// Scales by k about a point of the node's own space.
Transform zoomAbout(Vec2 centre, float k) {
    Transform t;
    t.a = k;
    t.d = k;
    // This shift keeps the centre still: with centre 50 and k 1.1 it is -5, so 50 goes to 55 - 5 =
    // 50, while 0 goes to -5 and 100 to 105.
    t.tx = centre.x * (1 - k);
    t.ty = centre.y * (1 - k);
    return t;
}

}  // namespace

Button::Button() = default;

bool Button::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

std::shared_ptr<Button> Button::create(std::string_view normal, std::string_view pressed,
                                       std::string_view disabled, PictureSource source) {
    auto button = make<Button>();
    button->loadTextures(normal, pressed, disabled, source);
    return button;
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                          PictureSource source) {
    loadTextureNormal(normal, source);
    loadTexturePressed(pressed, source);
    loadTextureDisabled(disabled, source);
}

void Button::loadTextureNormal(std::string_view name, PictureSource source) {
    normal_.load(name, source);
    // The normal picture alone gives the button its size; the two loaders below leave it as it is.
    adoptPictureSize(normal_.size());
}

void Button::loadTexturePressed(std::string_view name, PictureSource source) {
    pressed_.load(name, source);
}

void Button::loadTextureDisabled(std::string_view name, PictureSource source) {
    disabled_.load(name, source);
}

const Picture& Button::shownPicture() const {
    // Disabled is tested before highlighted, so it wins when both hold. A state whose picture is
    // empty falls through, in the end to the normal one.
    if (!isEnabled() && !disabled_.empty()) {
        return disabled_;
    }
    if (isHighlighted() && !pressed_.empty()) {
        return pressed_;
    }
    return normal_;
}

// ---- Title ------------------------------------------------------------------------------------

Label& Button::titleLabel() {
    if (!title_) {
        title_ = Label::create({}, FontStore::shared().interfaceFont(), kTitleSize);
        title_->setAlignment(TextAlign::Center);
        title_->setVerticalAlignment(TextVAlign::Center);
        // title_ is set by now; placeTitle() does nothing without it.
        placeTitle();
    }
    return *title_;
}

void Button::setTitleText(std::string_view text) {
    titleLabel().setString(text);
    placeTitle();
}

void Button::setTitleFontName(std::string_view font) {
    titleLabel().setFont(font);
    placeTitle();
}

void Button::setTitleFontSize(float points) {
    titleLabel().setFontSize(points);
    placeTitle();
}

float Button::titleFontSize() const {
    // Does not create the label: it answers the size a new one would get.
    return title_ ? title_->fontSize() : kTitleSize;
}

void Button::setTitleColor(Color4 color) {
    // Colour does not affect the layout, so the title is not placed again.
    titleLabel().setTextColor(color);
}

void Button::setTitleAlignment(TextAlign align, TextVAlign valign) {
    Label& t = titleLabel();
    t.setAlignment(align);
    t.setVerticalAlignment(valign);
    placeTitle();
}

void Button::placeTitle() {
    if (!title_) {
        return;
    }
    // The title sits against the edges that its alignment names, or in the middle.
    Size s = contentSize();
    // Relies on the numeric order of the alignment enums: 0, 1 and 2 become 0, 0.5 and 1.
    // Reordering them would move titles.
    auto share = [](int place) { return place == 0 ? 0.0f : place == 1 ? 0.5f : 1.0f; };
    float ax = share(static_cast<int>(title_->alignment()));
    // Turned over, so the first vertical alignment gives 1 and the last gives 0.
    float ay = 1 - share(static_cast<int>(title_->verticalAlignment()));
    // Anchor and position use the same shares. In a button 200 wide with ax 1, the title's far
    // edge lies at 200; with 0.5, its middle lies at 100.
    title_->setAnchorPoint({ax, ay});
    title_->setPosition(s.width * ax, s.height * ay);
}

// ---- Drawing and copies -----------------------------------------------------------------------

void Button::draw(Renderer& renderer, const DrawState& state) {
    // A copy, so the zoom reaches this button's picture and title and not the caller's state.
    DrawState shown = state;
    if (pressZoom_ && isHighlighted()) {
        // The zoom stands on the right, so it acts in the button's own space before the world
        // transform. A zoom_ of 0.1 draws at 1.1 times the size; contentSize() stays the same.
        shown.world = state.world * zoomAbout(contentSize().center(), 1 + zoom_);
    }
    shownPicture().draw(renderer, contentSize(), shown.world, Color4(state.color, state.opacity));
    if (title_ && !title_->string().empty()) {
        // The label is drawn by this call, after the picture, so that it lies on top.
        title_->visit(renderer, shown);
    }
}

std::string Button::describePicture() const {
    const Picture& p = shownPicture();
    // Falls back to the normal picture's name when the shown one has none.
    return p.name().empty() ? normal_.name() : p.name();
}

NodePtr Button::clone() const {
    return cloneAs<Button>([this](Button& copy) {
        copy.normal_ = normal_;
        copy.pressed_ = pressed_;
        copy.disabled_ = disabled_;
        copy.pressZoom_ = pressZoom_;
        copy.zoom_ = zoom_;
        if (title_) {
            // The label is cloned too, so changing the copy's title does not change this one's.
            // Without a title the copy makes its own when needed.
            copy.title_ = std::static_pointer_cast<Label>(title_->clone());
        }
        copy.placeTitle();
    });
}

}  // namespace engine
