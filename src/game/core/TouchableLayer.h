#pragma once
// A full-screen coloured layer that takes every touch reaching it, so that nothing drawn below
// reacts: the tutorial dims and blocks the screen with one under each of its steps.

#include "engine/render/ColorLayer.h"

class TouchableLayer : public engine::ColorLayer {
  public:
    /// The colour with its alpha; an alpha of 0 is invisible and blocks all the same.
    static std::shared_ptr<TouchableLayer> createLayer(engine::Color4 color);
    bool init() override;
};
