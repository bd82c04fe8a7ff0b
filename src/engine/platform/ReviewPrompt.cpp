#include "engine/platform/ReviewPrompt.h"

#include "engine/base/Log.h"
#include "engine/ui/Dialog.h"

namespace engine {

namespace {

constexpr std::string_view kKind = "review";

}  // namespace

ReviewPrompt& ReviewPrompt::shared() {
    static ReviewPrompt instance;
    return instance;
}

void ReviewPrompt::setButtons(std::string no, std::string rate, std::string later) {
    no_ = std::move(no);
    rate_ = std::move(rate);
    later_ = std::move(later);
}

void ReviewPrompt::show() {
    ++shown_;
    log::debug("review prompt shown: {}", title_);
    if (presenter_) {
        presenter_(*this);
        return;
    }
    // A box in the window with the buttons that were named, the rating one drawn as the way on.
    // Every button closes it: there is no store to send the player to from here.
    DialogRequest request{title_, message_, {}, 0, nullptr, std::string(kKind)};
    for (const std::string* label : {&no_, &rate_, &later_}) {
        if (!label->empty()) {
            if (label == &rate_) {
                request.primary = request.buttons.size();
            }
            request.buttons.push_back(*label);
        }
    }
    request.answered = [labels = request.buttons](std::size_t button) {
        if (button < labels.size()) {
            log::debug("review prompt answered: {}", labels[button]);
        }
    };
    Dialog::open(std::move(request));
}

}  // namespace engine
