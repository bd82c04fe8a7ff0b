#pragma once
// A one-line field the player types into.
//
// A tap on the field gives it the keyboard (the stage's text focus) and a tap anywhere else, or the
// field leaving the screen, takes it away. Typed text arrives through the stage; lengths count
// characters, not bytes, and the delete key removes one whole character. A typed character that the
// field's font cannot draw is left out, rather than shown as an empty box. The field tells its listener
// when it gets the keyboard (Attach), loses it (Detach), takes typed text (Insert) and deletes (Delete).

#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace engine {

enum class TextFieldEvent { Attach, Detach, Insert, Delete };

class TextField : public Widget, public TextInputTarget {
  public:
    TextField();
    ~TextField() override;
    bool init() override;
    static std::shared_ptr<TextField> create(std::string_view placeholder = {}, std::string_view font = {},
                                             float size = 24);

    /// Sets the text without telling the listener; it is cut to the maximum length.
    void setString(std::string_view text);
    const std::string& string() const { return text_; }
    /// Characters in the text.
    std::size_t length() const;

    void setPlaceholder(std::string_view text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholderColor(Color4 color);
    void setTextColor(Color4 color);
    void setFontName(std::string_view font);
    void setFontSize(float points);

    /// At most this many characters, when enabled.
    void setMaxLength(std::size_t characters) { maxLength_ = characters; }
    std::size_t maxLength() const { return maxLength_; }
    void setMaxLengthEnabled(bool on) { maxLengthEnabled_ = on; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }

    /// Takes the keyboard, as a tap does.
    void attachWithIME();
    /// Gives the keyboard back.
    void detachWithIME();
    bool isAttached() const { return attached_; }

    /// Insert comes for typed text that was added, and for typed text that did not fit.
    void addEventListener(std::function<void(TextField&, TextFieldEvent)> callback) {
        onEvent_ = std::move(callback);
    }

    // The stage's keyboard.
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void detachInput() override;

    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override { return nullptr; }
    std::string describeText() const override { return text_; }

  protected:
    void onClicked() override;
    void onResized() override { refresh(); }

  private:
    void refresh();
    void tell(TextFieldEvent event);
    /// Listens, on the stage's overlay, for taps that land outside the field that has the keyboard.
    static void watchOutsideTaps();

    std::string text_;
    std::string placeholder_;
    Color4 textColor_{255, 255, 255, 255};
    Color4 placeholderColor_{160, 160, 160, 255};
    std::size_t maxLength_ = 0;
    bool maxLengthEnabled_ = false;
    bool attached_ = false;
    bool quiet_ = false;
    float blink_ = 0;
    LabelPtr label_;
    std::function<void(TextField&, TextFieldEvent)> onEvent_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine
