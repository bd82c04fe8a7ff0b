/*
 * Plays keyed tracks on a node and the nodes beneath it. start() finds the node for each track;
 * step() advances the frame, reports the events passed and hands the new frame to apply(), which
 * samples the keys and sets the nodes' properties. Nodes are held weakly, so a track whose node
 * has gone is skipped. Callbacks may stop or restart the timeline in the middle of a step, so
 * plays_ and target_ are checked after they return. Keys must be sorted by frame for the lookup to
 * work.
 */
#include "engine/actions/Timeline.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

/// The last key at or before a frame; the first key before them all.
template <class T>
std::size_t keyAt(const std::vector<TimelineKey<T>>& keys, double frame) {
    // Finds the first key beyond the frame and steps one back, so a key exactly on the frame
    // counts: keys at 0, 10 and 20 give index 1 for frame 10. Callers rule out an empty list
    // first, since 0 would not be a valid index there.
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](double f, const TimelineKey<T>& k) { return f < k.frame; });
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin() - 1);
}

/// How far along the way from key k to the next a frame is, eased; 0 past the last key.
template <class T>
float progressFrom(const std::vector<TimelineKey<T>>& keys, std::size_t k, double frame) {
    if (k + 1 >= keys.size() || frame <= keys[k].frame) {
        return 0;
    }
    // Not zero for an index from keyAt(), because the next key then lies beyond the frame.
    double span = keys[k + 1].frame - keys[k].frame;
    return keys[k].easing(static_cast<float>((frame - keys[k].frame) / span));
}

float sample(const std::vector<TimelineKey<float>>& keys, double frame) {
    std::size_t k = keyAt(keys, frame);
    float t = progressFrom(keys, k, frame);
    // Testing t first keeps keys[k + 1] from being read at the last key.
    return t == 0 ? keys[k].value : keys[k].value + (keys[k + 1].value - keys[k].value) * t;
}

Color3 sample(const std::vector<TimelineKey<Color3>>& keys, double frame) {
    std::size_t k = keyAt(keys, frame);
    float t = progressFrom(keys, k, frame);
    if (t == 0) {
        return keys[k].value;
    }
    Color3 a = keys[k].value;
    Color3 b = keys[k + 1].value;
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(x + (y - x) * t), 0L, 255L));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

bool isTag(std::string_view target, int& tag) {
    // The whole text must be a number: "12" is a tag, "12a" a name.
    auto [end, ec] = std::from_chars(target.data(), target.data() + target.size(), tag);
    return ec == std::errc{} && end == target.data() + target.size();
}

/// The first node under `root`, depth first, with the tag or name a track gives.
Node* findUnder(Node& root, std::string_view target) {
    int tag = 0;
    bool byTag = isTag(target, tag);
    for (const NodePtr& child : root.lookupChildren()) {
        // A parent is tried before its children, and root itself is not tested. Numeric text is
        // compared with tags, not names.
        if (byTag ? child->tag() == tag : child->name() == target) {
            return child.get();
        }
        if (Node* deeper = findUnder(*child, target)) {
            return deeper;
        }
    }
    return nullptr;
}

}  // namespace

Timeline::Timeline(std::shared_ptr<const TimelineData> data) : data_(std::move(data)) {
    // An empty timeline stands in for null, so the other methods use data_ without checking.
    if (!data_) {
        data_ = std::make_shared<TimelineData>();
    }
}

std::shared_ptr<Timeline> Timeline::copy() const {
    // Shares the data alone; the binding, callbacks and play state are not carried over.
    return std::make_shared<Timeline>(data_);
}

ActionPtr Timeline::clone() const {
    return copy();
}

void Timeline::bindFirstTrack(Node& node) {
    bound_ = node.self();
    if (target_) {
        resolveTracks();
    }
}

void Timeline::play(int fromFrame, bool loop) {
    startFrame_ = std::clamp(fromFrame, 0, data_->lastFrame);
    frame_ = startFrame_;
    loop_ = loop;
    playing_ = true;
    // Lets events on the start frame itself fire in the next step.
    fresh_ = true;
    done_ = false;
    // Tells a step() in progress, whose callback called this, that its own state is out of date.
    ++plays_;
    if (target_) {
        apply(frame_);
    }
}

void Timeline::showFrame(int frame) {
    frame_ = std::clamp(frame, 0, data_->lastFrame);
    playing_ = false;
    ++plays_;
    if (target_) {
        apply(frame_);
    }
}

int Timeline::currentFrame() const {
    return static_cast<int>(frame_);
}

void Timeline::start(Node& target) {
    Action::start(target);
    // apply() needs nodes_, so the lookup comes first. frame_ is kept, so play() or showFrame()
    // may come before start().
    resolveTracks();
    apply(frame_);
}

void Timeline::stop() {
    nodes_.clear();
    Action::stop();
}

void Timeline::resolveTracks() {
    nodes_.assign(data_->tracks.size(), {});
    // -1 makes the next apply() set the picture whatever was shown before.
    pictureShown_.assign(data_->tracks.size(), -1);
    for (std::size_t i = 0; i < data_->tracks.size(); ++i) {
        const std::string& target = data_->tracks[i].target;
        Node* node = nullptr;
        // A bound node that still exists wins over the first track's own target text.
        if (i == 0 && !bound_.expired()) {
            node = bound_.lock().get();
        } else if (target.empty()) {
            node = target_;
        } else if (!(node = findUnder(*target_, target))) {
            problems::report(fmt::format("timeline {}: track {} names node {}, which is not there",
                                         data_->source, i + 1, target));
        }
        if (node) {
            nodes_[i] = node->self();
        }
    }
}

void Timeline::step(float dt) {
    if (!playing_ || done_ || !target_) {
        return;
    }
    const double last = data_->lastFrame;
    double to = frame_ + dt * TimelineData::kFramesPerSecond * speed_;
    // Bounds the laps of a long frame over a short loop.
    for (int laps = 0; laps < 1000; ++laps) {
        double end = std::min(to, last);
        // False means that a callback stopped or restarted the timeline, so the frame it set must
        // not be overwritten.
        if (!passEvents(frame_, end, fresh_)) {
            return;
        }
        fresh_ = false;
        frame_ = end;
        apply(frame_);
        if (end < last) {
            return;
        }
        unsigned plays = plays_;
        if (onLastFrame_) {
            // Called through a copy, so the callback may replace onLastFrame_ while it runs.
            auto fn = onLastFrame_;
            fn();
            if (!target_ || plays != plays_) {
                return;
            }
        }
        if (!loop_) {
            done_ = true;
            playing_ = false;
            return;
        }
        frame_ = startFrame_;
        fresh_ = true;
        // Carries the excess into the next lap: with start 20, last 60 and to 65, the new goal is
        // 25.
        to = startFrame_ + (to - last);
        // A loop of no length would use up all the laps in one step; this makes it one lap per
        // step.
        if (last <= startFrame_) {
            apply(frame_);
            return;
        }
    }
}

bool Timeline::passEvents(double from, double to, bool includeFrom) {
    if (!onEvent_) {
        return true;
    }
    unsigned plays = plays_;
    for (const TimelineEvent& e : data_->events) {
        // Events in (from, to] count, so one at frame 6 fires in the step from 4 to 6 and not
        // again from 6 to 8. from itself is included at the start of a play or lap.
        bool passed = (e.frame > from || (includeFrom && e.frame >= from)) && e.frame <= to;
        if (!passed) {
            continue;
        }
        auto fn = onEvent_;
        fn(e.name, e.frame);
        if (!target_ || plays != plays_) {
            return false;
        }
    }
    return true;
}

void Timeline::apply(double frame) {
    for (std::size_t i = 0; i < data_->tracks.size() && i < nodes_.size(); ++i) {
        NodePtr node = nodes_[i].lock();
        if (!node) {
            continue;
        }
        const TimelineTrack& track = data_->tracks[i];
        using C = TimelineTrack::Channel;
        // A channel without keys falls back to the node's present value, because X and Y, like the
        // other pairs, are set together.
        auto value = [&](C c, float otherwise) {
            const auto& keys = track.numbers[c];
            return keys.empty() ? otherwise : sample(keys, frame);
        };
        auto has = [&](C c) { return !track.numbers[c].empty(); };
        if (has(C::X) || has(C::Y)) {
            node->setPosition(value(C::X, node->position().x), value(C::Y, node->position().y));
        }
        if (has(C::ScaleX) || has(C::ScaleY)) {
            node->setScale(value(C::ScaleX, node->scaleX()), value(C::ScaleY, node->scaleY()));
        }
        if (has(C::Rotation)) {
            node->setRotation(value(C::Rotation, 0));
        }
        if (has(C::Opacity)) {
            node->setOpacity(
                static_cast<std::uint8_t>(std::clamp(std::lround(value(C::Opacity, 255)), 0L, 255L)));
        }
        if (has(C::AnchorX) || has(C::AnchorY)) {
            node->setAnchorPoint(
                {value(C::AnchorX, node->anchorPoint().x), value(C::AnchorY, node->anchorPoint().y)});
        }
        if (!track.color.empty()) {
            node->setColor(sample(track.color, frame));
        }
        if (!track.visible.empty()) {
            node->setVisible(track.visible[keyAt(track.visible, frame)].value);
        }
        if (!track.picture.empty()) {
            auto k = static_cast<int>(keyAt(track.picture, frame));
            if (k != pictureShown_[i]) {
                // Recorded before the sprite check, so the warning comes once per change of key
                // and not on every frame.
                pictureShown_[i] = k;
                const TimelinePicture& picture = track.picture[static_cast<std::size_t>(k)].value;
                if (auto* sprite = dynamic_cast<Sprite*>(node.get())) {
                    picture.isFile ? sprite->setPicture(picture.name) : sprite->setFrameName(picture.name);
                } else {
                    log::warn("timeline {}: track {} shows pictures on a node that is not a sprite",
                              data_->source, i + 1);
                }
            }
        }
    }
}

}  // namespace engine
