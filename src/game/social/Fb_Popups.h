#pragma once
// The confirmation that starts the social login (the connect form) or the logout (the disconnect
// form). Screens open it from their social button, the social-login prompt from its connect button;
// everything after the confirmation happens in the social manager.

#include "engine/scene/Node.h"
#include "game/common/Tags.h"

class Fb_Popups : public engine::Node {
  public:
    static constexpr int kTag = Tags::TAG_FB_CONNECT_POPUP;
    static constexpr int kConnectPanel = 1;
    static constexpr int kDisconnectPanel = 2;
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 3;

    /// `connect`: the connect form; otherwise the disconnect form.
    static std::shared_ptr<Fb_Popups> initPopUpWithData(bool connect);

    explicit Fb_Popups(bool connect) : connect_(connect) {}
    bool init() override;
    ~Fb_Popups() override;

    void buttonClicked(engine::Node& sender);
    bool isConnectForm() const { return connect_; }
    /// The shown panel's OK or cancel button.
    engine::Node& button(int tag) { return panel_->child(tag); }

  private:
    /// Shrinks and fades the panel away, then removes the popup and runs `then`.
    void close(std::function<void()> then = {});

    bool connect_;
    engine::Node* panel_ = nullptr;
    bool closing_ = false;
};
