#pragma once
// The title screen. It plays a short intro, lets a player without a social session choose between
// playing as a guest and connecting, and watches the server client until the sign-in has brought
// the player's data. A guest moves on with the guest button; a player with a session moves on by
// itself. It also reports a blocked account, a sign-in from another device and a connection that
// does not come up.

#include "engine/actions/Animation.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <string>

class ConnectingCircle;
namespace engine {
class Button;
}
class FacebookManager;
class VizirClient;

class FrontScene : public engine::Layer {
  public:
    static constexpr int kTag = 521;
    /// The sheet of the title's artwork.
    static constexpr const char* kSheetPicture = "front_bg/front_bgUI.jpg";
    static constexpr float kPollInterval = 0.5f;
    static constexpr float kSignInAgainAt = 35.0f;
    static constexpr float kGiveUpAfter = 65.0f;

    static engine::ScenePtr createScene();
    /// Set while a social connection is being made: the next title screen follows at once, so
    /// this one keeps its sheet and the texture cache when it goes.
    static bool logginIntoFacebook;

    FrontScene();
    ~FrontScene() override;
    bool init() override;

    /// Builds the screen once its sheet's picture has arrived.
    void loadingCompleted(const std::string& path);
    /// The poll of the server client, every half second.
    void checkServerResponseStatus(float dt);
    /// Both buttons' handler, on the touch's beginning.
    void onButtonClick(engine::Node& sender);

    bool isWaiting() const { return waiting_; }
    bool isIntroDone() const { return introDone_; }

  private:
    void buildIntro();
    void startPoll();
    void stopCircle(bool remove);
    void moveOn();

    FacebookManager* facebook_;
    VizirClient* client_;
    std::shared_ptr<ConnectingCircle> circle_;
    bool waiting_ = false;
    bool live_ = false;
    float elapsed_ = 0;
    bool guestPressed_ = false;
    bool introDone_ = false;
    bool layoutBuilt_ = false;
    engine::NodePtr layout_;
    engine::Animation intro_;
    engine::Button* facebookButton_ = nullptr;
    engine::Button* guestButton_ = nullptr;
};
