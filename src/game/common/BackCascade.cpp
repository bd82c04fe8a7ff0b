/*
 * Walks the steps in their stored order, asking each whether it is open at that moment, and lets a
 * press close the first one that says yes.
 */
#include "game/common/BackCascade.h"

#include "engine/base/Log.h"

const BackCascade::Step* BackCascade::firstOpen() const {
    for (const Step& step : steps_) {
        if (step.isOpen()) {
            return &step;
        }
    }
    return nullptr;
}

std::string_view BackCascade::press() const {
    const Step* step = firstOpen();
    if (!step) {
        return {};
    }
    engine::log::debug("back closes {}", step->what);
    step->close();
    return step->what;
}

std::string_view BackCascade::topmost() const {
    const Step* step = firstOpen();
    return step ? step->what : std::string_view();
}
