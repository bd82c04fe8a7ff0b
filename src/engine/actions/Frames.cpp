// Actions on sprites: frame animations and mirroring.

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Gives null after a warning when the node is not a sprite, and the callers then do nothing.
Sprite* spriteOf(Node& target, const char* what) {
    auto* sprite = dynamic_cast<Sprite*>(&target);
    if (!sprite) {
        log::warn("{} on node {}, which is not a sprite", what, target.tag());
    }
    return sprite;
}

// Picks the frame from the elapsed fraction and not by counting steps, so uneven or skipped steps
// do not make the animation drift.
class Animate : public FiniteAction {
  public:
    explicit Animate(Animation animation)
        : FiniteAction(animation.duration()), animation_(std::move(animation)) {}

    void start(Node& target) override {
        FiniteAction::start(target);
        sprite_ = spriteOf(target, "frame animation");
        original_ = sprite_ ? sprite_->frame() : nullptr;
        // -1 matches no index, so the first update sets a frame even if the action has run before.
        shown_ = -1;
    }

    void update(float t) override {
        const auto& frames = animation_.frames;
        if (!sprite_ || frames.empty()) {
            return;
        }
        // Frame i of the whole play (loops included) shows from i * delay on; a step that lands
        // on a frame's start time shows that frame, whatever the rounding of the time.
        auto total = static_cast<long>(frames.size() * animation_.loops);
        // With 4 frames and 2 loops total is 8: t = 0.625 gives i = 5 and index 1. t = 1 would
        // give 8, one past the end, so the clamp holds it at 7, the last frame.
        long i =
            std::clamp(static_cast<long>(std::floor(t * static_cast<float>(total) + 1e-3f)), 0L, total - 1);
        auto index = static_cast<int>(i % static_cast<long>(frames.size()));
        if (index != shown_) {
            sprite_->setFrame(frames[static_cast<std::size_t>(index)]);
            shown_ = index;
        }
    }

    void stop() override {
        // original_ is null if the sprite had no frame at the start, and then the last one shown
        // stays.
        if (sprite_ && animation_.restoreOriginalFrame && original_) {
            sprite_->setFrame(original_);
        }
        // Cleared so that a second stop does not restore again and a late update does nothing.
        sprite_ = nullptr;
        original_ = nullptr;
        FiniteAction::stop();
    }

    ActionPtr clone() const override { return std::make_shared<Animate>(animation_); }
    FiniteActionPtr reverse() const override {
        // The copy keeps the delay, loops and restore setting; just the order of the frames
        // changes.
        Animation back = animation_;
        std::reverse(back.frames.begin(), back.frames.end());
        return std::make_shared<Animate>(std::move(back));
    }

  private:
    Animation animation_;
    Sprite* sprite_ = nullptr;
    FramePtr original_;
    int shown_ = -1;
};

// Sets the mirroring to a given state instead of toggling it, so the reverse sets the opposite
// state whatever the sprite showed before.
class Flip : public InstantAction {
  public:
    Flip(bool vertical, bool flipped) : vertical_(vertical), flipped_(flipped) {}
    ActionPtr clone() const override { return std::make_shared<Flip>(vertical_, flipped_); }
    FiniteActionPtr reverse() const override { return std::make_shared<Flip>(vertical_, !flipped_); }

  protected:
    void execute() override {
        if (Sprite* sprite = spriteOf(*target_, "flip")) {
            vertical_ ? sprite->setFlippedY(flipped_) : sprite->setFlippedX(flipped_);
        }
    }

  private:
    bool vertical_;
    bool flipped_;
};

}  // namespace

Animation Animation::fromFrameNames(const std::vector<std::string>& names, float delay) {
    Animation a;
    a.delay = delay;
    for (const auto& name : names) {
        // Names without a frame are left out, so 3 names with one unknown give 2 frames.
        if (FramePtr f = FrameStore::shared().frame(name)) {
            a.frames.push_back(std::move(f));
        }
    }
    return a;
}

FiniteActionPtr animate(Animation animation) {
    return std::make_shared<Animate>(std::move(animation));
}

FiniteActionPtr flipX(bool flipped) {
    return std::make_shared<Flip>(false, flipped);
}

FiniteActionPtr flipY(bool flipped) {
    return std::make_shared<Flip>(true, flipped);
}

}  // namespace engine
