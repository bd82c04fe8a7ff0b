#pragma once
// Easing curves: how the fraction of an action's time maps onto the fraction of its change.
//
// Every curve starts at 0 and ends at 1; back and elastic curves overshoot on the way. The same
// curves serve eased actions and the per-key easing of timelines, which name them in text.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Easing {
    enum class Kind {
        Linear,
        In,  ///< t to the power `param` (the rate)
        Out,
        InOut,
        SineIn,
        SineOut,
        SineInOut,
        ExponentialIn,
        ExponentialOut,
        ExponentialInOut,
        BackIn,
        BackOut,
        BackInOut,
        BounceIn,
        BounceOut,
        BounceInOut,
        ElasticIn,  ///< `param` is the period
        ElasticOut,
        ElasticInOut,
    };

    Kind kind = Kind::Linear;
    float param = 0;  ///< the rate of In/Out/InOut, the period of the elastic curves

    /// The eased fraction for a time fraction t in [0, 1].
    float operator()(float t) const;
    /// The curve that plays this one backwards in time: in and out swap.
    Easing reversed() const;

    /// Reads a name such as "linear", "sineInOut", "backOut", "in:2.5" or "elasticOut:0.4"
    /// (a rate or period after a colon); nothing for an unknown name.
    static std::optional<Easing> parse(std::string_view text);
    /// The names parse() reads, for messages.
    static std::string knownNames();
};

}  // namespace engine
