/*
 * Keeps the node kinds in a map sorted by name, which is also the order names lists them in.
 */
#include "engine/assets/LayoutFactory.h"

namespace engine {

void LayoutFactory::add(std::string name, Build build, Adopt adopt) {
    // Replacing a kind assigns in place, so pointers from find stay valid.
    kinds_[std::move(name)] = Kind{std::move(build), std::move(adopt)};
}

const LayoutFactory::Kind* LayoutFactory::find(std::string_view name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
}

std::string LayoutFactory::names() const {
    std::string out;
    for (const auto& [name, kind] : kinds_) {
        out += out.empty() ? name : ", " + name;
    }
    return out;
}

}  // namespace engine
