#pragma once
// How the game starts and hears of the app's life: at launch it sets up the social network, the
// store's rating prompt and the stage, creates the managers that must exist from the first frame,
// signs in at once and runs the loading scene; going to the background pauses every sound.

#include "engine/scene/Stage.h"

class AppDelegate : public engine::AppLifecycle {
  public:
    /// The launch sequence; answers true.
    bool applicationDidFinishLaunching();
    void didEnterBackground() override;
    void willEnterForeground() override;
    /// The changes that still wait for an earlier one go out before the game closes.
    ~AppDelegate() override;
};
