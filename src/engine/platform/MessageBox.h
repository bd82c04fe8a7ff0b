#pragma once
// The platform's message box: a text and a title with an OK button. The box is drawn in the window,
// in the game's look, over everything; several queue up, and none stops the frame loop.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MessageBoxEntry {
    std::string title;
    std::string text;
};

class MessageBox {
  public:
    /// Queues a box; the first waiting one is shown on the stage's overlay.
    static void show(std::string_view text, std::string_view title);
    /// The boxes waiting (the shown one first).
    static std::vector<MessageBoxEntry> waiting();
    /// Closes every waiting box, answering them oldest first (the driver's "messages").
    static std::vector<MessageBoxEntry> dismissAll();
    static void reset();
};

}  // namespace engine
