/*
 * Maps a time fraction to an eased one and reads curves from text. The call operator picks a
 * formula by kind; most in-out kinds are built by inOut() from the matching in curve, and an out
 * curve is its in curve mirrored as 1 - f(1 - t). reversed() relies on that relation, so a changed
 * formula must keep the pair symmetric. parse() and knownNames() share the table kNames, which
 * also holds the default parameters.
 */
#include "engine/actions/Easing.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// With this value backIn() dips to about -0.1 near t = 0.42 before it climbs to 1.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kDefaultRate = 2.0f;
constexpr float kDefaultPeriod = 0.3f;

// Four parabolas with the same factor, 7.5625 = 2.75 * 2.75, shifted so that neighbours meet at 1.
// At t = 2 / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float bounceOut(float t) {
    if (t < 1 / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t, float period) {
    // The ends are returned outright because the decaying sine only comes close: with period 0.3
    // the formula gives about 1.0005 at t = 1. period is a divisor below and must not be 0.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

float elasticIn(float t, float period) {
    return 1 - elasticOut(1 - t, period);
}

float backIn(float t, float s) {
    return t * t * ((s + 1) * t - s);
}

/// Runs an "in" curve over the first half and its mirror over the second.
template <class In>
float inOut(float t, In in) {
    // Both halves give 0.5 in the middle, as in(1) is 1. With a square as the in curve, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// A defaultParam of 0 marks a curve that takes no parameter; parse() refuses a number for it.
struct Name {
    std::string_view text;
    Easing::Kind kind;
    float defaultParam;
};

constexpr std::array kNames{
    Name{"linear", Easing::Kind::Linear, 0},
    Name{"in", Easing::Kind::In, kDefaultRate},
    Name{"out", Easing::Kind::Out, kDefaultRate},
    Name{"inOut", Easing::Kind::InOut, kDefaultRate},
    Name{"sineIn", Easing::Kind::SineIn, 0},
    Name{"sineOut", Easing::Kind::SineOut, 0},
    Name{"sineInOut", Easing::Kind::SineInOut, 0},
    Name{"exponentialIn", Easing::Kind::ExponentialIn, 0},
    Name{"exponentialOut", Easing::Kind::ExponentialOut, 0},
    Name{"exponentialInOut", Easing::Kind::ExponentialInOut, 0},
    Name{"backIn", Easing::Kind::BackIn, 0},
    Name{"backOut", Easing::Kind::BackOut, 0},
    Name{"backInOut", Easing::Kind::BackInOut, 0},
    Name{"bounceIn", Easing::Kind::BounceIn, 0},
    Name{"bounceOut", Easing::Kind::BounceOut, 0},
    Name{"bounceInOut", Easing::Kind::BounceInOut, 0},
    Name{"elasticIn", Easing::Kind::ElasticIn, kDefaultPeriod},
    Name{"elasticOut", Easing::Kind::ElasticOut, kDefaultPeriod},
    Name{"elasticInOut", Easing::Kind::ElasticInOut, kDefaultPeriod * 1.5f},
};

}  // namespace

// param is used as it stands; the default rates and periods come from parse(), not from here.
float Easing::operator()(float t) const {
    using K = Kind;
    switch (kind) {
        case K::Linear:
            return t;
        case K::In:
            return std::pow(t, param);
        case K::Out:
            return 1 - std::pow(1 - t, param);
        case K::InOut:
            return inOut(t, [this](float u) { return std::pow(u, param); });
        case K::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case K::SineOut:
            return std::sin(t * kPi / 2);
        case K::SineInOut:
            return (1 - std::cos(t * kPi)) / 2;
        case K::ExponentialIn:
            // 2^-10 is about 0.001 and not 0, so the start is set by hand.
            return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
        case K::ExponentialOut:
            return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
        case K::ExponentialInOut:
            return inOut(t, [](float u) { return u <= 0 ? 0.0f : std::pow(2.0f, 10 * (u - 1)); });
        case K::BackIn:
            return backIn(t, kBackOvershoot);
        case K::BackOut:
            return 1 - backIn(1 - t, kBackOvershoot);
        case K::BackInOut:
            // inOut() halves the dip and the larger overshoot makes up for it: the lowest point
            // stays near -0.1.
            return inOut(t, [](float u) { return backIn(u, kBackOvershoot * 1.525f); });
        case K::BounceIn:
            return 1 - bounceOut(1 - t);
        case K::BounceOut:
            return bounceOut(t);
        case K::BounceInOut:
            return inOut(t, [](float u) { return 1 - bounceOut(1 - u); });
        case K::ElasticIn:
            return elasticIn(t, param);
        case K::ElasticOut:
            return elasticOut(t, param);
        case K::ElasticInOut:
            return inOut(t, [this](float u) { return elasticIn(u, param); });
    }
    return t;
}

Easing Easing::reversed() const {
    using K = Kind;
    auto swapped = [](K k) {
        switch (k) {
            case K::In:
                return K::Out;
            case K::Out:
                return K::In;
            case K::SineIn:
                return K::SineOut;
            case K::SineOut:
                return K::SineIn;
            case K::ExponentialIn:
                return K::ExponentialOut;
            case K::ExponentialOut:
                return K::ExponentialIn;
            case K::BackIn:
                return K::BackOut;
            case K::BackOut:
                return K::BackIn;
            case K::BounceIn:
                return K::BounceOut;
            case K::BounceOut:
                return K::BounceIn;
            case K::ElasticIn:
                return K::ElasticOut;
            case K::ElasticOut:
                return K::ElasticIn;
            // Linear and the in-out curves are their own mirror image, so they come back
            // unchanged.
            default:
                return k;
        }
    };
    return {swapped(kind), param};
}

std::optional<Easing> Easing::parse(std::string_view text) {
    std::string_view name = text;
    std::string_view number;
    if (auto colon = text.find(':'); colon != std::string_view::npos) {
        name = text.substr(0, colon);
        number = text.substr(colon + 1);
    }
    for (const Name& n : kNames) {
        if (n.text != name) {
            continue;
        }
        Easing e{n.kind, n.defaultParam};
        // "in:" with nothing after the colon counts as "in" with its default rate.
        if (!number.empty()) {
            float value = 0;
            auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
            // The number must be read to its last character, so "in:2x" fails, as do "linear:2"
            // and "in:0".
            if (ec != std::errc{} || end != number.data() + number.size() || n.defaultParam == 0 ||
                value <= 0) {
                return std::nullopt;
            }
            e.param = value;
        }
        return e;
    }
    return std::nullopt;
}

std::string Easing::knownNames() {
    std::string out;
    for (const Name& n : kNames) {
        if (!out.empty()) {
            out += ", ";
        }
        out += n.text;
    }
    return out;
}

}  // namespace engine
