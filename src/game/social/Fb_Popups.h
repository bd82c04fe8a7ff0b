#pragma once
// The popup that asks the player to connect the social network, or to disconnect it.
// Its panel is still to be built; for now it is an empty layer under its tag.

#include "engine/scene/Scene.h"
#include "game/common/Tags.h"

class Fb_Popups : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_FB_CONNECT_POPUP;

    /// `connect`: the connect form; otherwise the disconnect form.
    static std::shared_ptr<Fb_Popups> initPopUpWithData(bool connect);
};
