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
    if (step->within) {
        if (step->close) {
            step->close();
        }
        return step->within->press();
    }
    engine::log::debug("back closes {}", step->what);
    step->close();
    return step->what;
}

std::string_view BackCascade::topmost() const {
    const Step* step = firstOpen();
    if (!step) {
        return {};
    }
    return step->within ? step->within->topmost() : step->what;
}
