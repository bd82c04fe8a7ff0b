#pragma once
// The frame loop: which scene runs, what changes between frames, and where input goes.
//
// The host calls tick() once a frame and render() when it draws. A scene change asked for during a
// frame takes effect at the start of the next one; when several are asked for, the last one wins.
// Touches go to the top-most listener first, host dialogs on the overlay before the scene.

#include "engine/base/Geometry.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;

/// Receives typed text while a text field has the keyboard.
class TextInputTarget {
  public:
    virtual ~TextInputTarget() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    /// The keyboard went away (another field took it, or the host closed it).
    virtual void detachInput() = 0;
};

/// What the application hears from the host: going to the background and coming back.
class AppLifecycle {
  public:
    virtual ~AppLifecycle() = default;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
};

class Stage {
  public:
    explicit Stage(Size designSize = {1136, 640});
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // ---- Size and timing -----------------------------------------------------------------------

    /// The design size, stretched to fill the window exactly.
    Size designSize() const { return design_; }
    void setDesignSize(Size s) { design_ = s; }
    Size visibleSize() const { return design_; }
    Vec2 visibleOrigin() const { return {0, 0}; }
    /// The physical screen: the view's size in pixels and the display's dots per inch, from which
    /// the game tells a phone from a tablet. The host reports its display; the default is a tablet's.
    void setDisplay(Size framePixels, float dotsPerInch) {
        framePixels_ = framePixels;
        dpi_ = dotsPerInch;
    }
    Size frameSize() const { return framePixels_; }
    float dotsPerInch() const { return dpi_; }
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    /// Seconds of the last frame.
    float deltaTime() const { return lastDt_; }
    std::uint64_t frameCount() const { return frames_; }
    /// Seconds the last whole frame took, from its first tick to the end of its drawing: what it left
    /// of the interval is free for work that can wait.
    double frameWork() const { return frameWork_; }

    // ---- Scenes --------------------------------------------------------------------------------

    Scene* runningScene() const;
    /// Starts the first scene at once.
    void runScene(ScenePtr scene);
    /// Replaces the running scene between frames.
    void replaceScene(ScenePtr scene);
    /// Replaces the running scene with the out-in transition: the old scene shrinks towards the
    /// centre over `seconds`, revealing the new one, which runs from the start.
    void replaceSceneWithTransition(ScenePtr scene, float seconds);
    /// Puts a scene over the running one; the one below pauses until the pop.
    void pushScene(ScenePtr scene);
    void popScene();
    bool isInTransition() const { return transition_.has_value(); }
    /// Drops every scene, dialog, touch and pending change and clears the ended mark, as a fresh
    /// process would start (the driver runs several games in one process).
    void restart();
    /// The game has ended itself; the host exits.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// Host dialogs live here, drawn over the scene and offered touches first.
    Node& overlay() { return *overlay_; }

    // ---- The frame -----------------------------------------------------------------------------

    /// Runs one frame: delivers finished background work, applies a waiting scene change, then
    /// runs every timer and action in the running scene and the overlay.
    void tick(float dt);
    /// Draws the running scene (or the transition) and the overlay.
    void render(Renderer& renderer);
    /// Called at the start of every tick, in the order added; for services that deliver completions.
    void addFrameHook(std::function<void()> hook);

    /// The renderer that pictures are made for; set by the host.
    Renderer* renderer() const { return renderer_; }
    void setRenderer(Renderer* r) { renderer_ = r; }

    // ---- Input, in design points ---------------------------------------------------------------

    void touchBegan(int id, Vec2 p);
    void touchMoved(int id, Vec2 p);
    void touchEnded(int id, Vec2 p);
    void touchCancelled(int id);
    /// The mouse wheel: offered to wheel listeners top-most first until one scrolls.
    void wheel(Vec2 at, Vec2 delta);
    void keyPressed(Key key);
    void keyReleased(Key key);
    void insertText(std::string_view utf8);
    void deleteBackward();
    /// Gives the keyboard to a field (nullptr takes it away). The previous field is told.
    void focusText(TextInputTarget* target);
    TextInputTarget* focusedText() const { return textTarget_; }
    /// Whether a field wants typed text (the host turns its text input on and off by this).
    bool wantsText() const { return textTarget_ != nullptr; }

    // ---- The application -----------------------------------------------------------------------

    void setLifecycle(AppLifecycle* l) { lifecycle_ = l; }
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }

  private:
    struct ClaimedTouch;
    struct Pending;
    struct Transition {
        ScenePtr out;
        float elapsed = 0;
        float duration = 0;
    };

    void applyPending();
    void switchTo(ScenePtr scene, bool keepOld);
    std::vector<NodePtr> dispatchOrder() const;
    void dispatchTouch(TouchPhase phase, int id, Vec2 p);

    Size design_;
    Size framePixels_{2048, 1536};  // a 10-inch tablet
    float dpi_ = 256;
    double frameInterval_ = 1.0 / 60.0;
    float lastDt_ = 0;
    std::uint64_t frames_ = 0;
    std::optional<std::chrono::steady_clock::time_point> frameStart_;
    double frameWork_ = 0;
    std::vector<ScenePtr> stack_;
    std::unique_ptr<Pending> pending_;
    std::optional<Transition> transition_;
    NodePtr overlay_;
    bool ended_ = false;
    bool background_ = false;
    Renderer* renderer_ = nullptr;
    std::vector<std::function<void()>> hooks_;
    std::vector<ClaimedTouch> claims_;
    std::vector<Touch> activeTouches_;
    TextInputTarget* textTarget_ = nullptr;
    AppLifecycle* lifecycle_ = nullptr;
};

}  // namespace engine
