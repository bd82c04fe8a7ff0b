#pragma once
// The store's "rate this app" prompt: a title, a message and three buttons.

#include <functional>
#include <string>

namespace engine {

class ReviewPrompt {
  public:
    static ReviewPrompt& shared();

    void setTitle(std::string t) { title_ = std::move(t); }
    void setMessage(std::string m) { message_ = std::move(m); }
    /// The refusing, rating and postponing buttons, in that order.
    void setButtons(std::string no, std::string rate, std::string later);
    /// Shows the prompt: a box in the window with the three buttons, unless a presenter is set.
    void show();

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::string& noButton() const { return no_; }
    const std::string& rateButton() const { return rate_; }
    const std::string& laterButton() const { return later_; }
    int timesShown() const { return shown_; }
    /// Replaces what show() does beyond counting.
    void setPresenter(std::function<void(const ReviewPrompt&)> p) { presenter_ = std::move(p); }

  private:
    ReviewPrompt() = default;
    std::string title_, message_, no_, rate_, later_;
    int shown_ = 0;
    std::function<void(const ReviewPrompt&)> presenter_;
};

}  // namespace engine
