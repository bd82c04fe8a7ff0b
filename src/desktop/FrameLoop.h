#pragma once
// The host's loop: takes the window's events, runs the stage's frames at its frame interval and
// draws. While the window is minimised or hidden the game is in the background and no frames run.

#include "desktop/InputRouter.h"

namespace engine {
class Stage;
}

namespace desktop {

class GameWindow;

class FrameLoop {
  public:
    FrameLoop(engine::Stage& stage, GameWindow& window);
    /// Returns when the window is closed or the game ends itself.
    void run();

    /// At most this many frames are run to catch up after a stall; the rest of the time is dropped.
    static constexpr int kMostFramesAtOnce = 4;

  private:
    void handle(const SDL_Event& e);
    void windowEvent(const SDL_WindowEvent& e);
    void goBackground();
    void goForeground();

    engine::Stage& stage_;
    GameWindow& window_;
    InputRouter input_;
    bool running_ = true;
    bool hidden_ = false;
    bool resumed_ = true;
};

}  // namespace desktop
