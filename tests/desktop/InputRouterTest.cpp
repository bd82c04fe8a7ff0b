/*
 * Feeds hand-made SDL events to the InputRouter and checks what comes out on the game's side. The
 * fixture's scene listeners write touches, keys and wheel turns as text into one list, so order is
 * checked along with content. Typed text takes another path, to the field focused on the stage,
 * while the router's callback notes each switch of text input on or off. No window is opened; its
 * size is simply told to the router.
 */
#include "desktop/InputRouter.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstring>

using namespace desktop;
using engine::Vec2;

namespace {

struct Typed : engine::TextInputTarget {
    std::string text;
    int detached = 0;
    void insertText(std::string_view t) override { text += t; }
    void deleteBackward() override {
        if (!text.empty()) {
            text.pop_back();
        }
    }
    void detachInput() override { ++detached; }
};

/// A stage running one scene whose listeners note what reaches the game.
struct RouterFixture : ::testing::Test {
    engine::Stage stage;
    std::vector<bool> textInput;
    // The router must be declared after the stage and textInput. It refers to the stage from
    // construction on, and its callback writes to the vector; destruction in reverse order then
    // ends the router first.
    InputRouter router{stage, [this](bool on) { textInput.push_back(on); }};
    std::vector<std::string> heard;

    void SetUp() override {
        auto scene = engine::Scene::create();
        engine::TouchListener touch;
        touch.began = [this](const engine::Touch& t) {
            heard.push_back(fmt::format("began {:.1f} {:.1f}", t.location.x, t.location.y));
            return true;
        };
        touch.moved = [this](const engine::Touch& t) {
            heard.push_back(fmt::format("moved {:.1f} {:.1f}", t.location.x, t.location.y));
        };
        touch.ended = [this](const engine::Touch& t) {
            heard.push_back(fmt::format("ended {:.1f} {:.1f}", t.location.x, t.location.y));
        };
        touch.cancelled = [this](const engine::Touch&) { heard.push_back("cancelled"); };
        scene->addTouchListener(touch);
        scene->addKeyListener({[this](engine::Key) { heard.push_back("key down"); },
                               [this](engine::Key) { heard.push_back("key up"); }});
        scene->addWheelListener({[this](Vec2 at, Vec2 d) {
            // Adding 0.0f turns a negative zero into a plain one. Without it, a flipped wheel
            // could print "-0" for the axis that did not move.
            heard.push_back(
                fmt::format("wheel {:.0f} {:.0f} by {:.0f} {:.0f}", at.x, at.y, d.x + 0.0f, d.y + 0.0f));
            return true;
        }});
        stage.runScene(scene);
        // Twice 1136 by 640, so in this window one design unit is two pixels.
        router.setWindowSize(1136 * 2, 640 * 2);
    }

    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        // The event says that the left button is held, even where no press came before. The router
        // is thus expected to go by the presses it has handled, not by this field.
        e.motion.state = SDL_BUTTON_LMASK;
        return e;
    }
    static SDL_Event text(const char* t) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so the text stays
        // terminated; longer text is cut.
        std::strncpy(e.text.text, t, sizeof e.text.text - 1);
        return e;
    }
    static SDL_Event focusLost() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        return e;
    }
    // Empties the list as it hands it over, so each expectation sees just the events since the one
    // before.
    std::vector<std::string> take() { return std::exchange(heard, {}); }
};

using List = std::vector<std::string>;

}  // namespace

TEST_F(RouterFixture, TheLeftButtonIsTheFingerMappedExactlyOntoTheDesignWithYUp) {
    router.handle(motion(10, 10));  // no button held: nothing
    // Window y grows downwards and design y upwards: the bottom left pixel position (0, 1280)
    // becomes (0, 0), and the top right (2272, 0) becomes (1136, 640).
    router.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 1280));
    router.handle(motion(1136, 640));
    router.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2272, 0));
    router.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5));
    router.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 5, 5));
    EXPECT_EQ(take(), (List{"began 0.0 0.0", "moved 568.0 320.0", "ended 1136.0 640.0"}));

    router.setWindowSize(1000, 300);  // a window of other proportions stretches the same way
    // Each axis scales on its own: 250 / 1000 * 1136 = 284, and 75 of 300 from the top leaves (1 -
    // 0.25) * 640 = 480.
    router.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 250, 75));
    // Losing the focus cancels the touch in progress, so the release that follows has nothing left
    // to end.
    router.handle(focusLost());
    router.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 250, 75));
    EXPECT_EQ(take(), (List{"began 284.0 480.0", "cancelled"}));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.mouseX = 500;
    wheel.wheel.mouseY = 150;
    wheel.wheel.preciseY = 1;
    // A flipped direction reverses the sign, so a preciseY of 1 arrives as -1. The mouse position,
    // the middle of the window, goes through the same mapping as touches and gives 568, 320.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    router.handle(wheel);
    EXPECT_EQ(take(), (List{"wheel 568 320 by 0 -1"}));
}

TEST_F(RouterFixture, OnlyEscapeAndTheMouseBackButtonAreTheBackKey) {
    // Typing, Alt+Tab and friends: none of it reaches the game.
    for (SDL_Keycode k :
         {SDLK_a, SDLK_TAB, SDLK_LALT, SDLK_RETURN, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_F4, SDLK_SPACE}) {
        router.handle(key(SDL_KEYDOWN, k));
        router.handle(key(SDL_KEYUP, k));
    }
    EXPECT_EQ(take(), List{});

    router.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    router.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // held down: no repeats
    router.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    // This button travels as a key and not as a touch, so no "began" appears in the list.
    router.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1));
    router.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 1, 1));
    EXPECT_EQ(take(), (List{"key down", "key up", "key down", "key up"}));

    // A release whose press went elsewhere, or that outlived a focus change, is not Back.
    router.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    router.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    router.handle(focusLost());
    router.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    // One entry for all four events: the focus loss forgets the press without sending a key up of
    // its own.
    EXPECT_EQ(take(), (List{"key down"}));
}

TEST_F(RouterFixture, TypedTextGoesToTheFocusedFieldWhileOneWantsIt) {
    router.handle(text("ignored"));
    Typed field;
    stage.focusText(&field);
    // Called after each change of focus on the stage, so that the router can pass the new state to
    // its callback.
    router.syncTextInput();
    router.handle(text("h\xc3\xa9llo"));
    router.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    router.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE, 1));  // held, it keeps deleting
    // A key press by itself adds no letter, since characters come from SDL_TEXTINPUT. The two
    // deletions above took "o" and one "l", which leaves the two-byte é untouched.
    router.handle(key(SDL_KEYDOWN, SDLK_x));
    EXPECT_EQ(field.text, "h\xc3\xa9l");
    // Return ends the typing: the field is detached once and the stage wants no more text, so the
    // later "late" is dropped.
    router.handle(key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_EQ(field.detached, 1);
    EXPECT_FALSE(stage.wantsText());
    router.syncTextInput();
    router.handle(text("late"));
    EXPECT_EQ(field.text, "h\xc3\xa9l");
    EXPECT_EQ(textInput, (std::vector<bool>{false, true, false}));  // off at first, on, off again
    EXPECT_EQ(take(), List{});
}
