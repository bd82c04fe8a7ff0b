/*
 * Lets late pictures fade in: a texture noted as missed moves to the fading map when its pixels
 * arrive, stamped with the clock, and its drawn alpha then grows with the time since. An arrival
 * that was not missed first starts no fade.
 */
#include "engine/render/PictureArrivals.h"

#include "engine/base/Clock.h"
#include "engine/base/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kFadeSeconds = 0.2;

}  // namespace

PictureArrivals& PictureArrivals::shared() {
    static PictureArrivals arrivals;
    return arrivals;
}

void PictureArrivals::missed(const Texture& texture) {
    missed_.insert(&texture);
}

void PictureArrivals::arrived(const Texture& texture) {
    if (missed_.erase(&texture) > 0) {
        fading_[&texture] = Engine::clock().now();
    }
}

unsigned char PictureArrivals::shownAlpha(const Texture& texture, unsigned char alpha) const {
    const auto f = fading_.find(&texture);
    if (f == fading_.end()) {
        return alpha;
    }
    // After 0.1 s an alpha of 200 gives 100; the clamp keeps full alpha for an ended fade not yet
    // dropped.
    const double shown = std::clamp((Engine::clock().now() - f->second) / kFadeSeconds, 0.0, 1.0);
    return static_cast<unsigned char>(std::lround(alpha * shown));
}

void PictureArrivals::dropEnded() {
    if (fading_.empty()) {
        return;
    }
    const double now = Engine::clock().now();
    std::erase_if(fading_, [now](const auto& f) { return now - f.second > kFadeSeconds; });
}

void PictureArrivals::settle() {
    // Pictures still missed stay noted, so they fade when they arrive.
    fading_.clear();
}

void PictureArrivals::forget() {
    missed_.clear();
    fading_.clear();
}

}  // namespace engine
