/*
 * Looks up picture densities in a table filled from the asset root's text file on first use, and
 * again once the root differs from the one last read or after a forget.
 */
#include "engine/render/PictureDensities.h"

#include "engine/assets/AssetPath.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"

#include <charconv>
#include <fstream>

namespace engine {

float PictureDensities::of(std::string_view key) {
    if (!read_ || root_ != Engine::assetRoot()) {
        readFor(Engine::assetRoot());
    }
    auto it = densities_.find(std::string(key));
    return it == densities_.end() ? 1.0f : it->second;
}

void PictureDensities::forget() {
    read_ = false;
    densities_.clear();
}

void PictureDensities::readFor(const std::filesystem::path& root) {
    // Set before the file is opened, so a missing list counts as read and is not tried again at
    // each lookup.
    read_ = true;
    root_ = root;
    densities_.clear();
    std::ifstream in(root / "densities.txt");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // The last tab splits the line, so a path may itself hold tabs.
        auto tab = line.rfind('\t');
        if (line.empty()) {
            continue;
        }
        float density = 0;
        if (tab != std::string::npos) {
            const char* first = line.data() + tab + 1;
            const char* last = line.data() + line.size();
            auto [end, ec] = std::from_chars(first, last, density);
            if (ec != std::errc() || end != last) {
                density = 0;
            }
        }
        // Negating the range also turns away NaN, which from_chars can parse and which fails both
        // comparisons.
        if (tab == std::string::npos || tab == 0 || !(density > 0 && density <= 16)) {
            log::warn("densities.txt line {} is not \"path<TAB>density\"", number);
            continue;
        }
        densities_[AssetPath::normalise(std::string_view(line).substr(0, tab))] = density;
    }
}

}  // namespace engine
