#pragma once
// Plays a keyframe animation made in a layout file on a node and the nodes under it.
//
// A loaded timeline is a template: copy() it for each use, so that each node plays its own. The
// usual use plays an animation on a node of the caller's own:
//
//     auto play = Layout::loadTimeline("PowerAnimation/Jokercard_Power/Node.csb")->copy();
//     play->bindFirstTrack(sprite);
//     play->play(0, true);
//     play->setLastFrameCallback([this] { finish(); });
//     sprite.runAction(play);
//
// A timeline that is run without play() plays once from frame 0. Played once, it is done after its
// last frame; looping, it goes on from the frame it was started at. The callbacks may stop the
// timeline, remove the node, or start something else on it.

#include "engine/actions/Action.h"
#include "engine/actions/TimelineData.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Timeline : public Action {
  public:
    explicit Timeline(std::shared_ptr<const TimelineData> data);

    /// A fresh copy of the template: unbound, at frame 0, with no callbacks.
    std::shared_ptr<Timeline> copy() const;

    /// Makes the first track move this node, whatever it names.
    void bindFirstTrack(Node& node);

    /// Shows a frame and plays on from it, once or round and round.
    void play(int fromFrame, bool loop);
    /// Shows a frame and stays there.
    void showFrame(int frame);
    void pause() { playing_ = false; }
    void resume() { playing_ = true; }
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    int currentFrame() const;
    int lastFrame() const { return data_->lastFrame; }
    /// Speeds play up (2) or slows it down (0.5).
    void setSpeed(float speed) { speed_ = speed; }

    /// Called each time play reaches the last frame.
    void setLastFrameCallback(std::function<void()> fn) { onLastFrame_ = std::move(fn); }
    /// Called with each named event that play passes.
    void setFrameEventCallback(std::function<void(std::string_view name, int frame)> fn) {
        onEvent_ = std::move(fn);
    }

    void start(Node& target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    void stop() override;
    /// As copy().
    ActionPtr clone() const override;

  private:
    void resolveTracks();
    void apply(double frame);
    /// Runs the callbacks for events in [from, to] (or (from, to]); false when they stopped play.
    bool passEvents(double from, double to, bool includeFrom);

    std::shared_ptr<const TimelineData> data_;
    std::weak_ptr<Node> bound_;
    std::vector<std::weak_ptr<Node>> nodes_;  ///< each track's node while running
    std::vector<int> pictureShown_;           ///< each track's picture key on show, or -1
    double frame_ = 0;
    int startFrame_ = 0;
    float speed_ = 1;
    bool playing_ = true;
    bool loop_ = false;
    bool fresh_ = true;  ///< nothing of this play has been passed yet
    bool done_ = false;
    unsigned plays_ = 0;  ///< counts play() and showFrame(), to notice a callback that calls them
    std::function<void()> onLastFrame_;
    std::function<void(std::string_view, int)> onEvent_;
};

using TimelinePtr = std::shared_ptr<Timeline>;

}  // namespace engine
