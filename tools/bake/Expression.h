#pragma once
// Arithmetic inside a template's ${...}: how one drawing is animated over ${t} or laid out from
// ${w} and ${h}. Numbers, names of numeric parameters, + - * / % ^, comparisons, && || !, the
// choice c ? a : b, and functions: sin cos tan asin acos atan atan2 (all in degrees, as SVG turns),
// sqrt abs floor ceil round fract min max clamp mix pow exp log smoothstep; the constant pi.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

class Expression {
  public:
    /// Gives a name's numeric value, or nothing for an unknown name. Throws std::invalid_argument
    /// for a known name that is not a number.
    using Lookup = std::function<std::optional<double>(std::string_view name)>;

    /// Evaluates the text; throws std::invalid_argument naming the fault.
    static double evaluate(std::string_view text, const Lookup& lookup);

    /// A number as a template writes it: at most six decimals, no trailing zeros, never "-0".
    static std::string format(double value);
};

}  // namespace bake
