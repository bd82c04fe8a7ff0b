/*
 * Evaluates an expression while reading it, by recursive descent, with no tree built in between.
 * Each precedence level is one method that calls the next tighter one, from choice down to
 * primary, which comes back to choice for brackets and arguments. All of them move one shared
 * position through the text. Every value is a double; conditions count as true when not zero, and
 * comparisons and logic give 1 or 0. Any fault is thrown as std::invalid_argument quoting the
 * expression, and a result that is not finite is refused at the end.
 */
#include "bake/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace bake {

namespace {

// Radians in one degree: angles are multiplied by it on the way into the standard functions and
// divided by it on the way out.
constexpr double kDegree = std::numbers::pi / 180.0;

// Serves one evaluation and keeps only a view of the text and a reference to the lookup, so both
// must outlive it.
class Parser {
  public:
    Parser(std::string_view text, const Expression::Lookup& lookup) : text_(text), lookup_(lookup) {}

    double parseAll() {
        const double value = choice();
        skipBlanks();
        // Without this check, "2 3" would pass as 2.
        if (pos_ != text_.size()) {
            fail("unexpected \"" + std::string(text_.substr(pos_)) + "\"");
        }
        return value;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument("in ${" + std::string(text_) + "}: " + what);
    }

    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
            ++pos_;
        }
    }

    // Matches a plain prefix, so where one token begins another the longer must be tried first. On
    // a miss only blanks are passed over.
    bool take(std::string_view token) {
        skipBlanks();
        if (text_.substr(pos_).starts_with(token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }

    // Both branches are read and computed whichever is chosen, so an unknown name in the unused
    // one still fails. An infinity there is simply dropped: "t == 0 ? 0 : 1/t" gives 0 at t = 0.
    // The last branch is a choice again, so choices chain to the right.
    double choice() {
        const double condition = orTerm();
        if (!take("?")) {
            return condition;
        }
        const double yes = choice();
        if (!take(":")) {
            fail("a ? wants its :");
        }
        const double no = choice();
        return condition != 0 ? yes : no;
    }

    double orTerm() {
        double value = andTerm();
        while (take("||")) {
            // The right side is evaluated even when the left has settled the answer, since parsing
            // is what moves the position on.
            const double right = andTerm();
            value = (value != 0 || right != 0) ? 1 : 0;
        }
        return value;
    }

    double andTerm() {
        double value = comparison();
        while (take("&&")) {
            const double right = comparison();
            value = (value != 0 && right != 0) ? 1 : 0;
        }
        return value;
    }

    double comparison() {
        const double left = sum();
        // The two-character operators come first; otherwise "<=" would be taken as "<" and the "="
        // left over would fail. Only one comparison is read per level, so "1 < 2 < 3" stops at the
        // second "<" while "(1 < 2) < 3" works.
        for (std::string_view op : {"<=", ">=", "==", "!=", "<", ">"}) {
            if (take(op)) {
                const double right = sum();
                const bool result = op == "<="   ? left <= right
                                    : op == ">=" ? left >= right
                                    : op == "==" ? left == right
                                    : op == "!=" ? left != right
                                    : op == "<"  ? left < right
                                                 : left > right;
                return result ? 1 : 0;
            }
        }
        return left;
    }

    // Looping rather than recursing makes equal operators group to the left: 10 - 4 - 3 is 3.
    double sum() {
        double value = product();
        for (;;) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = unary();
        for (;;) {
            if (take("*")) {
                value *= unary();
            } else if (take("/")) {
                value /= unary();
            } else if (take("%")) {
                // fmod keeps the sign of the left side: -1 % 3 is -1, not 2.
                value = std::fmod(value, unary());
            } else {
                return value;
            }
        }
    }

    // The power is read inside the sign, so -2^2 is -4. Its exponent is a unary again, which
    // allows 2^-1 and groups to the right: 2^3^2 is 2^9, or 512.
    double unary() {
        if (take("-")) {
            return -unary();
        }
        if (take("+")) {
            return unary();
        }
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '!' && !text_.substr(pos_).starts_with("!=")) {
            ++pos_;
            return unary() == 0 ? 1 : 0;
        }
        const double base = primary();
        if (take("^")) {
            return std::pow(base, unary());
        }
        return base;
    }

    double primary() {
        skipBlanks();
        if (take("(")) {
            const double value = choice();
            if (!take(")")) {
                fail("a ( is not closed");
            }
            return value;
        }
        if (pos_ >= text_.size()) {
            fail("the expression ends too soon");
        }
        const char c = text_[pos_];
        if ((c >= '0' && c <= '9') || c == '.') {
            double value = 0;
            // from_chars ignores the locale and accepts exponents, so 1e3 is 1000. Signs never
            // reach it, as unary has taken them.
            auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
            if (ec != std::errc()) {
                fail("a broken number");
            }
            pos_ = static_cast<std::size_t>(end - text_.data());
            return value;
        }
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) {
            fail(std::string("unexpected \"") + c + "\"");
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) {
            ++pos_;
        }
        const std::string_view name = text_.substr(start, pos_ - start);
        // The bracket alone decides between function and parameter, so a parameter may share a
        // function's name.
        if (take("(")) {
            std::vector<double> args;
            if (!take(")")) {
                do {
                    args.push_back(choice());
                } while (take(","));
                if (!take(")")) {
                    fail("the arguments of " + std::string(name) + " are not closed");
                }
            }
            return call(name, args);
        }
        // Tested before the lookup, so a parameter called pi is never seen.
        if (name == "pi") {
            return std::numbers::pi;
        }
        if (auto value = lookup_(name)) {
            return *value;
        }
        fail("unknown parameter \"" + std::string(name) + "\"");
    }

    double call(std::string_view name, const std::vector<double>& a) {
        auto want = [&](std::size_t count) {
            if (a.size() != count) {
                fail(std::string(name) + " takes " + std::to_string(count) + " argument" +
                     (count == 1 ? "" : "s"));
            }
        };
        using Unary = double (*)(double);
        // Out-of-range input such as sqrt(-1) or asin(2) gives NaN here, which evaluate refuses if
        // it reaches the result.
        static const std::pair<std::string_view, Unary> kUnary[] = {
            {"sin", [](double x) { return std::sin(x * kDegree); }},
            {"cos", [](double x) { return std::cos(x * kDegree); }},
            {"tan", [](double x) { return std::tan(x * kDegree); }},
            {"asin", [](double x) { return std::asin(x) / kDegree; }},
            {"acos", [](double x) { return std::acos(x) / kDegree; }},
            {"atan", [](double x) { return std::atan(x) / kDegree; }},
            {"sqrt", [](double x) { return std::sqrt(x); }},
            {"abs", [](double x) { return std::fabs(x); }},
            {"floor", [](double x) { return std::floor(x); }},
            {"ceil", [](double x) { return std::ceil(x); }},
            {"round", [](double x) { return std::round(x); }},
            {"fract", [](double x) { return x - std::floor(x); }},
            {"exp", [](double x) { return std::exp(x); }},
            {"log", [](double x) { return std::log(x); }},
        };
        for (const auto& [fname, function] : kUnary) {
            if (name == fname) {
                want(1);
                return function(a[0]);
            }
        }
        if (name == "min" || name == "max") {
            if (a.empty()) {
                fail(std::string(name) + " takes at least one argument");
            }
            return name == "min" ? *std::min_element(a.begin(), a.end())
                                 : *std::max_element(a.begin(), a.end());
        }
        if (name == "atan2") {
            want(2);
            return std::atan2(a[0], a[1]) / kDegree;
        }
        if (name == "pow") {
            want(2);
            return std::pow(a[0], a[1]);
        }
        if (name == "clamp") {
            want(3);
            // std::clamp needs its bounds in order, so they are sorted first: clamp(5, 10, 0) is
            // 5.
            return std::clamp(a[0], std::min(a[1], a[2]), std::max(a[1], a[2]));
        }
        if (name == "mix") {
            want(3);
            return a[0] + (a[1] - a[0]) * a[2];
        }
        if (name == "smoothstep") {
            want(3);
            // Arguments are the two edges, then the value: smoothstep(0, 10, 5) has x = 0.5 and
            // gives 0.25 * 2 = 0.5. Edges in falling order give a falling curve.
            const double x = std::clamp((a[2] - a[0]) / (a[1] - a[0]), 0.0, 1.0);
            return x * x * (3 - 2 * x);
        }
        fail("unknown function \"" + std::string(name) + "\"");
    }

    std::string_view text_;
    const Expression::Lookup& lookup_;
    std::size_t pos_ = 0;
};

}  // namespace

double Expression::evaluate(std::string_view text, const Lookup& lookup) {
    const double value = Parser(text, lookup).parseAll();
    // Division by zero and the like are not caught where they happen, only here if they survive
    // into the result.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("${" + std::string(text) + "} is not a finite number");
    }
    return value;
}

std::string Expression::format(double value) {
    // Anything this small rounds to zero at six decimals, and a negative one would otherwise be
    // written "-0".
    if (std::fabs(value) < 5e-7) {
        return "0";
    }
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr;
    std::string out(text, end);
    if (out.find('.') != std::string::npos) {
        // The point stops this loop, so zeros of the whole part stay: 2.500000 becomes 2.5 and
        // 100.000000 becomes 100.
        while (out.back() == '0') {
            out.pop_back();
        }
        if (out.back() == '.') {
            out.pop_back();
        }
    }
    return out;
}

}  // namespace bake
