#pragma once
// A frame animation: pictures shown one after the other, each for the same time.

#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace engine {

struct Animation {
    std::vector<FramePtr> frames;
    float delay = 0.1f;                 ///< seconds each frame shows
    unsigned loops = 1;                 ///< how often the frames run within one play
    bool restoreOriginalFrame = false;  ///< show the sprite's own frame again when done

    float duration() const { return delay * static_cast<float>(frames.size() * loops); }

    /// The frames registered under these names; a missing one is reported and left out.
    static Animation fromFrameNames(const std::vector<std::string>& names, float delay);
};

}  // namespace engine
