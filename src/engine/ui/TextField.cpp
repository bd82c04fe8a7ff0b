/*
 * Keeps a line of typed text, shows it or a placeholder through one Label, and follows the stage's
 * keyboard focus. A click attaches the field, and typed text then arrives through insertText() and
 * deleteBackward(), which do nothing while it is detached. Focus ends through the stage, which
 * calls back detachInput(), so both sides agree. Changes to text, font or colour end in refresh(),
 * which sets up the label again. One touch listener on the overlay, shared by the fields, detaches
 * the focused field when a tap lands elsewhere.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontStore.h"
#include "engine/ui/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kBlinkPeriod = 1.0f;  // seconds for the caret to show and hide once
constexpr float kCaretWidth = 2;

/// The characters of `text` that the font draws; any other would show as an empty box.
std::string drawable(std::string_view text, const std::string& font, float size) {
    TTF_Font* face = FontStore::shared().font(font, std::max(1, static_cast<int>(std::lround(size))));
    // With no font to ask, the text passes unfiltered.
    if (!face) {
        return std::string(text);
    }
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = utf8::sequenceLength(text, at);
        const char32_t c = utf8::decode(text, at);
        // A space is kept without asking the font, since it needs no visible glyph.
        if (c == U' ' || TTF_GlyphIsProvided32(face, static_cast<Uint32>(c))) {
            kept.append(text.substr(at, n));
        }
        at += n;
    }
    return kept;
}

}  // namespace

TextField::TextField() = default;

TextField::~TextField() {
    if (attached_ && Engine::stage().focusedText() == this) {
        quiet_ = true;  // nobody is left to tell
        Engine::stage().focusText(nullptr);
    }
}

bool TextField::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    label_ = Label::create({}, FontStore::shared().interfaceFont(), 24);
    label_->setAnchorPoint({0, 0.5f});
    scheduleUpdate();
    refresh();
    return true;
}

std::shared_ptr<TextField> TextField::create(std::string_view placeholder, std::string_view font,
                                             float size) {
    auto field = make<TextField>();
    if (!font.empty()) {
        field->label_->setFont(font);
    }
    field->label_->setFontSize(size);
    field->placeholder_ = utf8::sanitize(placeholder, false);
    field->refresh();
    return field;
}

// ---- Text -------------------------------------------------------------------------------------

std::size_t TextField::length() const {
    return utf8::length(text_);
}

void TextField::setString(std::string_view text) {
    text_ = utf8::sanitize(text, false);
    if (maxLengthEnabled_) {
        // The limit is applied after sanitizing, so it counts the text as it will be kept.
        text_ = std::string(utf8::prefix(text_, maxLength_));
    }
    refresh();
}

void TextField::setPlaceholder(std::string_view text) {
    placeholder_ = utf8::sanitize(text, false);
    refresh();
}

void TextField::setPlaceholderColor(Color4 color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setTextColor(Color4 color) {
    textColor_ = color;
    refresh();
}

void TextField::setFontName(std::string_view font) {
    label_->setFont(font);
    refresh();
}

void TextField::setFontSize(float points) {
    label_->setFontSize(points);
    refresh();
}

void TextField::refresh() {
    // Does nothing before init() has made the label.
    if (!label_) {
        return;
    }
    bool empty = text_.empty();
    label_->setString(empty ? placeholder_ : text_);
    label_->setTextColor(empty ? placeholderColor_ : textColor_);
    // A text wider than the field shows its end, where the caret is.
    Size s = contentSize();
    // Text 130 wide in a field of 100 overflows by 32 with the caret's 2 points, so the label
    // moves to -32 and its end lies at 98. A placeholder stays at 0 and shows its beginning.
    float overflow = label_->contentSize().width + kCaretWidth - s.width;
    label_->setPosition(empty ? 0 : -std::max(0.0f, overflow), s.height / 2);
}

// ---- Keyboard ---------------------------------------------------------------------------------

void TextField::attachWithIME() {
    if (attached_) {
        return;
    }
    // Set before the stage and the handler are called, so a nested call returns at once.
    attached_ = true;
    blink_ = 0;
    Engine::stage().focusText(this);
    watchOutsideTaps();
    tell(TextFieldEvent::Attach);
}

void TextField::detachWithIME() {
    if (!attached_) {
        return;
    }
    // Clearing the stage's focus when another field holds it would take the keyboard from that
    // field, so then this one just detaches itself.
    if (Engine::stage().focusedText() == this) {
        Engine::stage().focusText(nullptr);  // the stage calls detachInput()
    } else {
        detachInput();
    }
}

void TextField::detachInput() {
    if (!attached_) {
        return;
    }
    // Cleared before the event goes out, so a handler that detaches again finds nothing to do and
    // Detach is not told twice.
    attached_ = false;
    if (!quiet_) {
        tell(TextFieldEvent::Detach);
    }
}

void TextField::insertText(std::string_view utf8Text) {
    if (!attached_) {
        return;
    }
    std::string typed = drawable(utf8::sanitize(utf8Text, false), label_->font(), label_->fontSize());
    if (typed.empty()) {
        return;
    }
    std::size_t room = std::numeric_limits<std::size_t>::max();
    if (maxLengthEnabled_) {
        std::size_t used = length();
        // Room left under the limit: 8 of 10 used leaves 2, so typing abc adds ab. The comparison
        // comes first because the sizes are unsigned, and a text already over the limit would wrap
        // to a huge number.
        room = used < maxLength_ ? maxLength_ - used : 0;
    }
    text_ += utf8::prefix(typed, room);
    blink_ = 0;
    refresh();
    tell(TextFieldEvent::Insert);
}

void TextField::deleteBackward() {
    if (!attached_ || text_.empty()) {
        return;
    }
    utf8::popBack(text_);
    blink_ = 0;
    refresh();
    tell(TextFieldEvent::Delete);
}

void TextField::onClicked() {
    attachWithIME();
    Widget::onClicked();
}

void TextField::onExit() {
    // Gives up the keyboard before leaving the scene, so the stage does not go on sending text to
    // this field.
    detachWithIME();
    Widget::onExit();
}

void TextField::tell(TextFieldEvent event) {
    if (onEvent_) {
        // Holds the field for the length of the call, since the handler may drop the last other
        // reference to it; the copied handler may likewise replace itself.
        NodePtr keep = self();
        auto call = onEvent_;
        call(*this, event);
    }
}

// Installs the shared listener unless the present overlay still has it. The weak pointer notices a
// destroyed listener, and the search notices one that is no longer in this overlay's list.
void TextField::watchOutsideTaps() {
    static std::weak_ptr<TouchListener> installed;
    Node& overlay = Engine::stage().overlay();
    auto current = installed.lock();
    const auto& listeners = overlay.touchListeners();
    if (current && std::find(listeners.begin(), listeners.end(), current) != listeners.end()) {
        return;
    }
    // The overlay hears every touch before the scene does, and this listener never claims one.
    TouchListener l;
    l.began = [](const Touch& touch) {
        // The focused field is looked up at each touch and not captured, so one listener serves
        // whichever field has the keyboard.
        auto* field = dynamic_cast<TextField*>(Engine::stage().focusedText());
        if (field && (!field->isVisibleOnScreen() || !field->hitTest(touch.location))) {
            field->detachWithIME();
        }
        return false;
    };
    overlay.addTouchListener(std::move(l));
    // Read back from the list, because the overlay holds the shared pointer that the next check
    // compares with.
    installed = overlay.touchListeners().back();
}

// ---- Drawing ----------------------------------------------------------------------------------

void TextField::update(float dt) {
    if (attached_) {
        blink_ += dt;
    }
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
    Size s = contentSize();
    // Cuts off the part of a long text that refresh() has moved out past the left side; popClip()
    // below must match this call.
    renderer.pushClip(state.world.applyToRect({0, 0, s.width, s.height}));
    label_->visit(renderer, state);
    // The caret shows in the first half of each period: at 2.3 seconds it is on, at 2.7 off.
    // Typing resets blink_ to 0, so it is visible right after a key.
    if (attached_ && std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2) {
        // With no text the label holds the placeholder, so the caret goes to the start and not
        // after it.
        float x = text_.empty() ? 0 : label_->position().x + label_->contentSize().width;
        float h = std::min(s.height, label_->fontSize() * 1.2f);
        Color4 c{textColor_.r, textColor_.g, textColor_.b,
                 static_cast<std::uint8_t>(textColor_.a * state.opacity / 255)};
        renderer.fillRect(state.world, {x + 1, (s.height - h) / 2, kCaretWidth, h}, c);
    }
    renderer.popClip();
}

}  // namespace engine
