/*
 * Keeps an element's attributes as text and converts one when a builder asks for it. The readers
 * look it up through find, which marks it as read; the typed ones then parse the text and, if it
 * does not fit, report it and return the fallback. A missing attribute gives the fallback without
 * a report. unread lists what is still unmarked, so it tells something only after the builders
 * have finished.
 */
#include "engine/assets/LayoutElement.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// The whole trimmed text must be used up, so "12px" is refused, and so is an empty text.
// from_chars also accepts "inf" and "nan", which is why the value must be finite.
std::optional<float> readFloat(std::string_view s) {
    s = trimmed(s);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// Rounds first, then clamps, so that the cast cannot wrap round: 127.5 gives 128, 300 gives 255
// and -5 gives 0.
std::uint8_t toChannel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

}  // namespace

LayoutElement::LayoutElement(std::string kind, std::string file, int line)
    : kind_(std::move(kind)), file_(std::move(file)), line_(line) {}

void LayoutElement::add(std::string name, std::string value) {
    attributes_.push_back({std::move(name), std::move(value)});
}

std::string LayoutElement::where() const {
    return fmt::format("{}:{}", file_, line_);
}

// Marks the attribute even if its value later proves unreadable, so a bad value is not listed as
// unread too. When a name was added twice the first one wins and the second stays unread. The
// pointer is good only until the next add.
LayoutElement::Attribute* LayoutElement::find(std::string_view name) {
    for (auto& a : attributes_) {
        if (a.name == name) {
            a.read = true;
            return &a;
        }
    }
    return nullptr;
}

// Leaves the mark alone: an attribute that is only asked about here still appears in unread.
bool LayoutElement::has(std::string_view name) const {
    return std::any_of(attributes_.begin(), attributes_.end(),
                       [&](const Attribute& a) { return a.name == name; });
}

std::optional<std::string> LayoutElement::text(std::string_view name) {
    if (Attribute* a = find(name)) {
        return a->value;
    }
    return std::nullopt;
}

std::string LayoutElement::text(std::string_view name, std::string_view fallback) {
    auto v = text(name);
    return v ? *v : std::string(fallback);
}

float LayoutElement::number(std::string_view name, float fallback) {
    Attribute* a = find(name);
    if (!a) {
        return fallback;
    }
    if (auto v = readFloat(a->value)) {
        return *v;
    }
    problem(fmt::format("{}=\"{}\" is not a number", name, a->value));
    return fallback;
}

int LayoutElement::integer(std::string_view name, int fallback) {
    Attribute* a = find(name);
    if (!a) {
        return fallback;
    }
    std::string_view s = trimmed(a->value);
    int v = 0;
    // A fraction such as "3.0" stops the parse at the point, and a number too large for int sets
    // ec; both end in the report and the fallback.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc{} && end == s.data() + s.size() && !s.empty()) {
        return v;
    }
    problem(fmt::format("{}=\"{}\" is not a whole number", name, a->value));
    return fallback;
}

bool LayoutElement::flag(std::string_view name, bool fallback) {
    Attribute* a = find(name);
    if (!a) {
        return fallback;
    }
    std::string_view s = trimmed(a->value);
    if (s == "true" || s == "yes" || s == "1") {
        return true;
    }
    if (s == "false" || s == "no" || s == "0") {
        return false;
    }
    problem(fmt::format("{}=\"{}\" is neither true nor false", name, a->value));
    return fallback;
}

// Gives nothing both for a missing attribute and for a malformed one, but reports only the second.
std::optional<std::vector<float>> LayoutElement::numbers(std::string_view name, std::size_t least,
                                                         std::size_t most) {
    Attribute* a = find(name);
    if (!a) {
        return std::nullopt;
    }
    std::vector<float> out;
    std::string_view rest = a->value;
    while (true) {
        auto comma = rest.find(',');
        auto v = readFloat(rest.substr(0, comma));
        if (!v) {
            // One bad item spoils the whole list. Emptying it makes the count check below fail and
            // report, which relies on `least` being above zero.
            out.clear();
            break;
        }
        out.push_back(*v);
        // Tested after the item is read, so a trailing comma leaves one more, empty item: "1,2,"
        // is refused.
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    if (out.size() < least || out.size() > most) {
        problem(fmt::format("{}=\"{}\" is not a list of {} numbers", name, a->value,
                            least == most ? std::to_string(least) : fmt::format("{} to {}", least, most)));
        return std::nullopt;
    }
    return out;
}

Vec2 LayoutElement::pair(std::string_view name, Vec2 fallback) {
    auto v = numbers(name, 2, 2);
    return v ? Vec2{(*v)[0], (*v)[1]} : fallback;
}

Size LayoutElement::size(std::string_view name, Size fallback) {
    auto v = numbers(name, 2, 2);
    return v ? Size{(*v)[0], (*v)[1]} : fallback;
}

// `alphaGiven` is written only when a colour is read. The paths that return the fallback leave it
// as it was, so the caller has to set it beforehand.
Color4 LayoutElement::color(std::string_view name, Color4 fallback, bool* alphaGiven) {
    Attribute* a = find(name);
    if (!a) {
        return fallback;
    }
    std::string_view s = trimmed(a->value);
    if (!s.empty() && s.front() == '#') {
        std::vector<std::uint8_t> bytes;
        // Takes the digits in pairs after the "#": "#ffcc00" gives 255, 204 and 0.
        for (std::size_t i = 1; i + 1 < s.size(); i += 2) {
            auto hi = hexDigit(s[i]);
            auto lo = hexDigit(s[i + 1]);
            if (!hi || !lo) {
                break;
            }
            bytes.push_back(static_cast<std::uint8_t>(*hi * 16 + *lo));
        }
        // The length is checked as well as the bytes, because the loop passes over an odd last
        // digit: "#ffcc001" yields three bytes but has eight characters, and is refused.
        if ((s.size() == 7 && bytes.size() == 3) || (s.size() == 9 && bytes.size() == 4)) {
            if (alphaGiven) {
                *alphaGiven = bytes.size() == 4;
            }
            return {bytes[0], bytes[1], bytes[2], bytes.size() == 4 ? bytes[3] : std::uint8_t{255}};
        }
        problem(fmt::format("{}=\"{}\" is not a colour such as #ffcc00", name, a->value));
        return fallback;
    }
    a->read = false;  // read again as a list, which reports on its own
    auto v = numbers(name, 3, 4);
    if (!v) {
        return fallback;
    }
    if (alphaGiven) {
        *alphaGiven = v->size() == 4;
    }
    return {toChannel((*v)[0]), toChannel((*v)[1]), toChannel((*v)[2]),
            toChannel(v->size() == 4 ? (*v)[3] : 255)};
}

void LayoutElement::problem(std::string_view what) const {
    problems::report(fmt::format("layout {}: <{}>: {}", where(), kind_, what));
}

std::vector<std::string> LayoutElement::unread() const {
    std::vector<std::string> out;
    for (const auto& a : attributes_) {
        if (!a.read) {
            out.push_back(a.name);
        }
    }
    return out;
}

}  // namespace engine
