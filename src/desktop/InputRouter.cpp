/*
 * Translates SDL events into touches, wheel moves, Back presses and text edits on the stage,
 * turning window points into design points on the way. Flags remember what is held, so a release
 * reaches the stage only after its press did, and losing the window's focus clears them. The
 * window size must be set before positions mean anything; after that, events go to handle while
 * syncTextInput follows the stage's focus.
 */
#include "desktop/InputRouter.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

namespace desktop {

namespace {

// One id for the whole touch: the stage must see began, moved and ended under the same number.
constexpr int kFinger = 0;

}  // namespace

InputRouter::InputRouter(engine::Stage& stage, std::function<void(bool)> setTextInput)
    : stage_(stage), setTextInput_(std::move(setTextInput)) {
    if (!setTextInput_) {
        setTextInput_ = [](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); };
    }
    // SDL starts with text input on; nothing is typed until a field asks.
    setTextInput_(false);
}

void InputRouter::setWindowSize(int width, int height) {
    // At least 1, since toDesign divides by both sizes.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

engine::Vec2 InputRouter::toDesign(float x, float y) const {
    engine::Size d = stage_.designSize();
    // SDL counts y down from the top, the stage up from the bottom. With an 800 by 600 window and
    // a 1600 by 1200 design, the point (200, 150) becomes (400, 900): 200 * 1600 / 800 and (600 -
    // 150) * 1200 / 600.
    return {x * d.width / static_cast<float>(width_),
            (static_cast<float>(height_) - y) * d.height / static_cast<float>(height_)};
}

// Escape and the mouse button each pass their own flag, so releasing one does not end the other's
// press.
void InputRouter::backDown(bool& held) {
    if (!held) {
        held = true;
        engine::log::debug("input: back pressed");
        stage_.keyPressed(engine::Key::Back);
    }
}

void InputRouter::backUp(bool& held) {
    // Only a release whose press this window saw: a key pressed elsewhere is not the game's.
    if (held) {
        held = false;
        engine::log::debug("input: back released");
        stage_.keyReleased(engine::Key::Back);
    }
}

void InputRouter::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            lastMouse_ = toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                fingerDown_ = true;
                engine::log::debug("input: touch began at ({:.1f}, {:.1f})", lastMouse_.x, lastMouse_.y);
                stage_.touchBegan(kFinger, lastMouse_);
            } else if (e.button.button == SDL_BUTTON_X1) {
                backDown(mouseBackHeld_);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            lastMouse_ = toDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            if (fingerDown_) {
                stage_.touchMoved(kFinger, lastMouse_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            lastMouse_ = toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // After cancelHeld the flag is down, so a late release sends no touchEnded for a touch
            // already cancelled.
            if (e.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                fingerDown_ = false;
                engine::log::debug("input: touch ended at ({:.1f}, {:.1f})", lastMouse_.x, lastMouse_.y);
                stage_.touchEnded(kFinger, lastMouse_);
            } else if (e.button.button == SDL_BUTTON_X1) {
                backUp(mouseBackHeld_);
            }
            break;
        case SDL_MOUSEWHEEL: {
            // Notches, positive y when the wheel turns away from the player.
            float dx = e.wheel.preciseX;
            float dy = e.wheel.preciseY;
            // SDL reports a flipped wheel with reversed signs; negating both restores the usual
            // sense.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            engine::Vec2 at =
                toDesign(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY));
            stage_.wheel(at, {dx, dy});
            break;
        }
        case SDL_KEYDOWN: {
            SDL_Keycode key = e.key.keysym.sym;
            // Tested before the text field, so Escape means Back even while a field wants text.
            if (key == SDLK_ESCAPE) {
                if (!e.key.repeat) {
                    backDown(escapeHeld_);
                }
            } else if (key == SDLK_F11) {
                if (!e.key.repeat && toggleFullscreen_) {
                    toggleFullscreen_();
                }
            } else if (stage_.wantsText()) {
                // Repeats count here, so a held Backspace keeps deleting. Characters do not come
                // this way but as SDL_TEXTINPUT.
                if (key == SDLK_BACKSPACE) {
                    stage_.deleteBackward();
                } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                    stage_.focusText(nullptr);
                }
            }
            break;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE) {
                backUp(escapeHeld_);
            }
            break;
        case SDL_TEXTINPUT:
            if (stage_.wantsText()) {
                stage_.insertText(e.text.text);
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                cancelHeld();
            }
            break;
        default:
            break;
    }
}

void InputRouter::cancelHeld() {
    if (fingerDown_) {
        fingerDown_ = false;
        stage_.touchCancelled(kFinger);
    }
    // Cleared without keyReleased, because the game takes a release as Back; when the key does
    // come up, backUp finds nothing held.
    escapeHeld_ = false;
    mouseBackHeld_ = false;
}

void InputRouter::syncTextInput() {
    bool wanted = stage_.wantsText();
    // textOn_ starts false, matching the constructor's call that turns input off, so the system is
    // asked only when the wish changes, not once a frame.
    if (wanted != textOn_) {
        textOn_ = wanted;
        setTextInput_(wanted);
    }
}

}  // namespace desktop
