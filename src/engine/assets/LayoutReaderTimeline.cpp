// The timeline section of a layout file: tracks of keys, and named events.

#include "engine/assets/LayoutReader.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {

// The sort is stable, so keys on the same frame stay in the order they were read.
template <class T>
void sortKeys(std::vector<TimelineKey<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
}

// Relies on the keys being sorted already, as it looks at the last one alone. An empty channel
// counts as frame 0, which leaves the running maximum unchanged.
template <class T>
int lastKey(const std::vector<TimelineKey<T>>& keys) {
    return keys.empty() ? 0 : keys.back().frame;
}

}  // namespace

// Shares open() and prepare() with build(), so the file's sheets are loaded and its top-level
// variables are known, but no nodes are built. Keys and events may come in any order in the file:
// they are gathered first, then sorted, and the last frame is worked out at the end.
std::shared_ptr<TimelineData> LayoutReader::timeline(std::string_view path) {
    auto file = open(path);
    if (!file) {
        return nullptr;
    }
    LayoutScope scope;
    prepare(*file, scope);
    // child() gives the first <timeline>; any further one is not read.
    pugi::xml_node section = file->doc.document_element().child("timeline");
    if (!section) {
        problems::report(fmt::format("layout {}: holds no <timeline>", path));
        return nullptr;
    }
    auto data = std::make_shared<TimelineData>();
    data->source = file->path;
    LayoutElement head = element(*file, section, scope);
    // -1 marks a duration that was not given, and a negative one in the file is treated the same.
    int duration = head.integer("duration", -1);
    reportUnread(head);

    // Variables set inside the section stay in this scope. As walk() handles repeats here too, one
    // <event> with at="{i*10}" in a repeat over 0, 1 and 2 yields events at frames 0, 10 and 20.
    LayoutScope inner(&scope);
    walk(*file, section, inner, false, [&](const pugi::xml_node& node, const LayoutScope& s) {
        if (std::string_view(node.name()) == "track") {
            readTrack(*file, node, s, *data);
            return;
        }
        LayoutElement e = element(*file, node, s);
        if (e.kind() != "event") {
            e.problem("a timeline holds <track> and <event> elements");
            return;
        }
        int at = e.integer("at", -1);
        auto name = e.text("name");
        if (at < 0 || !name) {
            e.problem("needs a frame (at) and a name");
        } else {
            data->events.push_back({at, *name});
        }
        reportUnread(e);
    });

    int last = 0;
    // Each list has to be sorted before lastKey() looks at it.
    for (TimelineTrack& track : data->tracks) {
        for (auto& channel : track.numbers) {
            sortKeys(channel);
            last = std::max(last, lastKey(channel));
        }
        sortKeys(track.color);
        sortKeys(track.visible);
        sortKeys(track.picture);
        last = std::max({last, lastKey(track.color), lastKey(track.visible), lastKey(track.picture)});
    }
    std::stable_sort(data->events.begin(), data->events.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
    for (const TimelineEvent& e : data->events) {
        last = std::max(last, e.frame);
    }
    // A given duration wins even when keys lie beyond it: with duration 30 and a last key at 40,
    // lastFrame is 30. Without one it would be 40.
    data->lastFrame = duration >= 0 ? duration : last;
    return data;
}

// Builds the track locally and moves it into the data at the end. A track without a single usable
// key is added as well, with its channels empty.
void LayoutReader::readTrack(const File& file, const pugi::xml_node& node, const LayoutScope& scope,
                             TimelineData& data) {
    LayoutElement e = element(file, node, scope);
    TimelineTrack track;
    track.target = e.text("target", "");
    reportUnread(e);
    LayoutScope inner(&scope);
    walk(file, node, inner, false, [&](const pugi::xml_node& child, const LayoutScope& s) {
        LayoutElement key = element(file, child, s);
        if (key.kind() != "key") {
            key.problem("a track holds <key> elements");
            return;
        }
        readKey(key, track);
        reportUnread(key);
    });
    data.tracks.push_back(std::move(track));
}

// Spreads one <key> over the channels it mentions, each entry with the same frame and easing. A
// channel the key does not name gets no entry, so it can have keys on other frames than its
// neighbours.
void LayoutReader::readKey(LayoutElement& key, TimelineTrack& track) {
    int at = key.integer("at", -1);
    if (at < 0) {
        key.problem("needs the frame it is at (at), from 0");
        return;
    }
    // With no ease, or an unknown one, the default Easing stays and the key is still kept.
    Easing easing;
    if (auto name = key.text("ease")) {
        if (auto parsed = Easing::parse(*name)) {
            easing = *parsed;
        } else {
            key.problem(fmt::format("unknown ease {}; the eases are {}", *name, Easing::knownNames()));
        }
    }
    using C = TimelineTrack::Channel;
    auto number = [&](C channel, float value) { track.numbers[channel].push_back({at, value, easing}); };
    auto numberFrom = [&](C channel, std::string_view name) {
        if (key.has(name)) {
            number(channel, key.number(name, 0));
        }
    };
    auto pairFrom = [&](C first, C second, std::string_view name) {
        if (key.has(name)) {
            Vec2 v = key.pair(name, {});
            number(first, v.x);
            number(second, v.y);
        }
    };
    // With both pos and x given, the X channel receives two entries for this frame, the one from x
    // behind the one from pos. The stable sort keeps them in that order.
    pairFrom(C::X, C::Y, "pos");
    numberFrom(C::X, "x");
    numberFrom(C::Y, "y");
    if (key.has("scale")) {
        float s = key.number("scale", 1);
        number(C::ScaleX, s);
        number(C::ScaleY, s);
    }
    numberFrom(C::ScaleX, "scaleX");
    numberFrom(C::ScaleY, "scaleY");
    numberFrom(C::Rotation, "rotation");
    numberFrom(C::Opacity, "opacity");
    pairFrom(C::AnchorX, C::AnchorY, "anchor");
    if (key.has("color")) {
        // An alpha in the colour is dropped here, because opacity has a channel of its own.
        track.color.push_back({at, key.color("color", {}).rgb(), easing});
    }
    if (key.has("visible")) {
        track.visible.push_back({at, key.flag("visible", true), easing});
    }
    // frame wins over file when a key has both. The flag beside the name is false for a frame and
    // true for a file.
    if (auto frame = key.text("frame")) {
        track.picture.push_back({at, {*frame, false}, easing});
    } else if (auto picture = key.text("file")) {
        track.picture.push_back({at, {*picture, true}, easing});
    }
}

}  // namespace engine
