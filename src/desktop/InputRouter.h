#pragma once
// Turns the desktop's mouse and keyboard into what a phone's game expects: the left button is a
// finger, the wheel scrolls, and only Escape and the mouse's back button are the Back key. Every
// other key is kept from the game, which takes any key release as Back; typed text goes to the
// focused text field while one wants it.

#include "engine/base/Geometry.h"

#include <SDL.h>

#include <functional>

namespace engine {
class Stage;
}

namespace desktop {

class InputRouter {
  public:
    /// `setTextInput` turns the system's text input on or off (SDL's by default).
    explicit InputRouter(engine::Stage& stage, std::function<void(bool)> setTextInput = {});

    /// The window's size in its own points (mouse positions are in the same units).
    void setWindowSize(int width, int height);
    /// A window point as a design point: the window maps exactly onto the design size, y up.
    engine::Vec2 toDesign(float x, float y) const;

    void handle(const SDL_Event& event);
    /// Follows the stage's wish for typed text; call once a frame.
    void syncTextInput();
    /// Forgets held buttons and keys without releasing them into the game (focus went elsewhere).
    void cancelHeld();
    /// Called on F11.
    void setFullscreenToggle(std::function<void()> toggle) { toggleFullscreen_ = std::move(toggle); }

  private:
    void backDown(bool& held);
    void backUp(bool& held);

    engine::Stage& stage_;
    std::function<void(bool)> setTextInput_;
    std::function<void()> toggleFullscreen_;
    int width_ = 1;
    int height_ = 1;
    engine::Vec2 lastMouse_;
    bool fingerDown_ = false;
    bool escapeHeld_ = false;
    bool mouseBackHeld_ = false;
    bool textOn_ = false;
};

}  // namespace desktop
