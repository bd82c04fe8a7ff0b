/*
 * Keeps the named texts in one process-wide map, where setting a key again replaces its text and a
 * lookup adds no entry.
 */
#include "engine/platform/Settings.h"

namespace engine {

Settings& Settings::shared() {
    static Settings instance;
    return instance;
}

std::string Settings::get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

void Settings::set(std::string_view key, std::string value) {
    values_[std::string(key)] = std::move(value);
}

}  // namespace engine
