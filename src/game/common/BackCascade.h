#pragma once
// What the Back key closes on a screen: an ordered list of what may be open over it, top-most
// first, each with how it closes. A press closes the first one that is open and nothing else, so a
// screen with three panels open needs three presses; with nothing open, the screen's own way out
// runs instead.

#include <functional>
#include <string_view>
#include <vector>

class BackCascade {
  public:
    struct Step {
        std::string_view what;  ///< what the step closes, as the log and the tests name it
        std::function<bool()> isOpen;
        std::function<void()> close;
    };

    BackCascade() = default;
    explicit BackCascade(std::vector<Step> steps) : steps_(std::move(steps)) {}

    /// Closes the first open step and answers its name; "" when nothing was open.
    std::string_view press() const;
    /// The name of the first open step, without closing it; "" when nothing is open.
    std::string_view topmost() const;

  private:
    const Step* firstOpen() const;

    std::vector<Step> steps_;
};
