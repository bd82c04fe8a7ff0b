#include "engine/platform/ReviewPrompt.h"

#include "engine/base/Log.h"

namespace engine {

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
    }
}

}  // namespace engine
