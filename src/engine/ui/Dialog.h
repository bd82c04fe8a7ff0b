#pragma once
// A modal box drawn in the window, over everything, in the game's look: a title, a text and one to
// three buttons. It lives on the stage's overlay and takes every touch while it is open, but it
// never stops the frame loop. Boxes opened while one is showing wait their turn and are shown one
// at a time, oldest first; each one's callback hears which button closed it.

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;

struct DialogRequest {
    std::string title;
    std::string text;
    /// One to three labels, left to right; none gives a single "OK".
    std::vector<std::string> buttons;
    /// The button drawn green, as the way on; the others are drawn quieter.
    std::size_t primary = 0;
    /// Told the index of the button that closed the box.
    std::function<void(std::size_t button)> answered;
    /// Groups boxes, so that one kind can be listed or closed alone ("message" for message boxes).
    std::string kind;
    /// Shown under the text, centred, above the buttons (a field to type in, a picture); the box
    /// grows to its height.
    NodePtr content;
};

struct DialogEntry {
    std::string title;
    std::string text;
    std::string kind;
};

class Dialog : public Node {
  public:
    /// Queues a box; it shows at once when no other box is showing.
    static void open(DialogRequest request);
    /// The boxes waiting, the one showing first; with a kind, those of that kind only.
    static std::vector<DialogEntry> waiting(std::string_view kind = {});
    /// Closes the waiting boxes (of a kind, or all), oldest first, each answered with its first
    /// button as if it had been pressed; returns them in that order.
    static std::vector<DialogEntry> closeAll(std::string_view kind = {});
    /// Forgets every box without answering any (between tests).
    static void reset();
    /// The box showing now, or nullptr.
    static Dialog* showing();

    explicit Dialog(const DialogRequest& request);
    bool init() override;

    /// The buttons, left to right.
    const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }
    void draw(Renderer& renderer, const DrawState& state) override;

  private:
    void build();

    std::string title_;
    std::string text_;
    std::vector<std::string> labels_;
    std::size_t primary_ = 0;
    NodePtr content_;
    std::vector<std::shared_ptr<Button>> buttons_;
};

}  // namespace engine
