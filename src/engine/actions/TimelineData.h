#pragma once
// What a keyframe animation holds: tracks of keys, at frame numbers, for the nodes it moves.
//
// Frames run at 60 a second. A track changes one node; each of its channels is a list of keys in
// frame order. Between two keys a number moves in a straight line, shaped by the easing of the
// earlier key; visibility and the picture change at their keys. Before its first key a channel
// holds the first key's value, after its last key the last one's.

#include "engine/actions/Easing.h"
#include "engine/base/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

template <class T>
struct TimelineKey {
    int frame = 0;
    T value{};
    Easing easing;  ///< shapes the way from this key to the next
};

/// A picture a key shows: a frame of a sheet, or a picture file.
struct TimelinePicture {
    std::string name;
    bool isFile = false;
};

struct TimelineTrack {
    /// The numbers a track can move, one channel each.
    enum Channel { X, Y, ScaleX, ScaleY, Rotation, Opacity, AnchorX, AnchorY, kChannelCount };

    /// The node it moves, found under the node the timeline runs on: a tag when all digits, else a
    /// name; empty for that node itself.
    std::string target;
    std::array<std::vector<TimelineKey<float>>, kChannelCount> numbers;
    std::vector<TimelineKey<Color3>> color;
    std::vector<TimelineKey<bool>> visible;
    std::vector<TimelineKey<TimelinePicture>> picture;
};

/// A named moment, handed to the timeline's event callback when play passes it.
struct TimelineEvent {
    int frame = 0;
    std::string name;
};

struct TimelineData {
    static constexpr float kFramesPerSecond = 60;

    std::string source;  ///< the layout file it came from, for messages
    int lastFrame = 0;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineEvent> events;  ///< in frame order
};

}  // namespace engine
