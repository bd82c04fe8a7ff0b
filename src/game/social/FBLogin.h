#pragma once
// The prompt that a screen opens when the player asks for something that needs the social login
// (friends, gifts, item requests, shares) without a session: it offers to connect, or to close and
// go back to the screen, whose input it then gives back.

#include "engine/scene/Scene.h"
#include "game/common/Tags.h"

class FBLogin : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_FB_LOGIN_POPUP;
    static constexpr int kZOrder = Tags::Z_FB_LOGIN_POPUP;
    static constexpr int kRootTag = 321;
    static constexpr int kShade = 745;
    static constexpr int kPanel = 717;
    static constexpr int kConnectButton = 721;
    static constexpr int kCloseButton = 744;

    static std::shared_ptr<FBLogin> create();
    /// Adds a prompt to the running scene under its tag (unless one is there); answers whether it did.
    static bool open(int z = kZOrder);

    bool init() override;
    ~FBLogin() override;

    void buttonClicked(engine::Node& sender);

  private:
    engine::Node* root_ = nullptr;
};
