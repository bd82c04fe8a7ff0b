/*
 * Replaces expressions in braces with their values and looks variables up through nested scopes.
 * expand() copies plain text and passes what stands between braces to evaluate(), which runs a
 * Parser over it; the parser asks find() for variables, and toText() turns the result back into
 * text. fromText() decides the type of a value, both for literals in an expression and for what
 * the layout reader stores in a scope. A failure travels as an empty optional, with the reason in
 * the caller's error string.
 */
#include "engine/assets/LayoutScope.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine {

namespace {

bool isText(const LayoutValue& v) {
    return std::holds_alternative<std::string>(v);
}

bool isWhole(const LayoutValue& v) {
    return std::holds_alternative<long long>(v);
}

// Must not be given text, since std::get would throw. apply() turns text away before calling it.
double asDouble(const LayoutValue& v) {
    return isWhole(v) ? static_cast<double>(std::get<long long>(v)) : std::get<double>(v);
}

/// Reads one expression by recursive descent; the first fault stops it.
class Parser {
  public:
    Parser(std::string_view text, const LayoutScope& scope, std::string& error)
        : text_(text), scope_(scope), error_(error) {}

    // Anything left after a complete expression is a fault: "2 3" stops after the 2 and reports
    // the 3.
    std::optional<LayoutValue> parseAll() {
        auto v = sum();
        skipSpace();
        if (v && pos_ < text_.size()) {
            return fail(fmt::format("unexpected '{}' in '{}'", text_[pos_], text_));
        }
        return v;
    }

  private:
    std::optional<LayoutValue> fail(std::string what) {
        // Keeps the first fault, so a more general message from further up cannot replace it. This
        // needs `error` to be empty when the parse begins.
        if (error_.empty()) {
            error_ = std::move(what);
        }
        return std::nullopt;
    }

    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }

    // Skips spaces even when the character does not match, which is harmless as spaces carry no
    // meaning between parts.
    bool take(char c) {
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Handles + and - from left to right, so 10-4-3 is 3. Each operand is a whole product(), which
    // makes * / % bind tighter. An operation that fails empties `left` and ends the loop.
    std::optional<LayoutValue> sum() {
        auto left = product();
        while (left) {
            char op = take('+') ? '+' : take('-') ? '-' : 0;
            if (!op) {
                break;
            }
            left = apply(op, *left, product());
        }
        return left;
    }

    // Also works from left to right: 7/2*2 is 6, because the whole-number division gives 3 first.
    std::optional<LayoutValue> product() {
        auto left = unary();
        while (left) {
            char op = take('*') ? '*' : take('/') ? '/' : take('%') ? '%' : 0;
            if (!op) {
                break;
            }
            left = apply(op, *left, unary());
        }
        return left;
    }

    std::optional<LayoutValue> unary() {
        if (take('-')) {
            // Computes 0 - x through apply(), so a whole number stays whole and text is rejected
            // by the same check as elsewhere. As unary() calls itself, 2*-3 and --3 are accepted.
            return apply('-', LayoutValue{0LL}, unary());
        }
        if (take('+')) {
            return apply('+', LayoutValue{0LL}, unary());
        }
        return primary();
    }

    std::optional<LayoutValue> primary() {
        skipSpace();
        if (take('(')) {
            auto inner = sum();
            if (inner && !take(')')) {
                return fail(fmt::format("missing ')' in '{}'", text_));
            }
            return inner;
        }
        if (pos_ >= text_.size()) {
            return fail(fmt::format("'{}' ends too soon", text_));
        }
        char c = text_[pos_];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            std::size_t start = pos_;
            while (pos_ < text_.size() &&
                   (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) {
                ++pos_;
            }
            // The loop above takes any run of digits and dots. A run such as 1.2.3 comes back from
            // fromText() as text, which is how it is found not to be a number.
            LayoutValue v = LayoutScope::fromText(text_.substr(start, pos_ - start));
            if (isText(v)) {
                return fail(fmt::format("'{}' is not a number", text_.substr(start, pos_ - start)));
            }
            return v;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t start = pos_;
            while (pos_ < text_.size() &&
                   (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) {
                ++pos_;
            }
            std::string_view name = text_.substr(start, pos_ - start);
            if (const LayoutValue* v = scope_.find(name)) {
                // The value is returned with its type unchanged, text included, so an expression
                // of one variable alone can yield text.
                return *v;
            }
            return fail(fmt::format("no variable '{}'", name));
        }
        return fail(fmt::format("unexpected '{}' in '{}'", c, text_));
    }

    // Two whole numbers are combined as whole numbers; one decimal makes both sides decimal. So
    // 7/2 is 3 and 7/2.0 is 3.5.
    std::optional<LayoutValue> apply(char op, const LayoutValue& l, std::optional<LayoutValue> r) {
        if (!r) {
            return std::nullopt;
        }
        if (isText(l) || isText(*r)) {
            return fail(fmt::format("text cannot be counted with in '{}'", text_));
        }
        if (isWhole(l) && isWhole(*r)) {
            return combine(op, std::get<long long>(l), std::get<long long>(*r));
        }
        return combine(op, asDouble(l), asDouble(*r));
    }

    template <class T>
    std::optional<LayoutValue> combine(char op, T a, T b) {
        // Checked before the switch, because dividing whole numbers by zero is undefined
        // behaviour.
        if ((op == '/' || op == '%') && b == 0) {
            return fail(fmt::format("division by zero in '{}'", text_));
        }
        switch (op) {
            case '+':
                return LayoutValue{a + b};
            case '-':
                return LayoutValue{a - b};
            case '*':
                return LayoutValue{a * b};
            case '/':
                return LayoutValue{a / b};
            default:
                // if constexpr is needed because % does not compile for double. Whole-number / and
                // % round towards zero, so -7/5 is -1 and -7%5 is -2.
                if constexpr (std::is_integral_v<T>) {
                    return LayoutValue{a % b};
                } else {
                    return fail(fmt::format("% needs whole numbers in '{}'", text_));
                }
        }
    }

    std::string_view text_;
    const LayoutScope& scope_;
    std::string& error_;
    std::size_t pos_ = 0;
};

}  // namespace

// Searches from the innermost scope outwards, so the nearest value of that name hides the others.
// The pointer leads into the scope's own map and must not outlive that scope.
const LayoutValue* LayoutScope::find(std::string_view name) const {
    for (const LayoutScope* s = this; s; s = s->outer_) {
        if (auto it = s->values_.find(name); it != s->values_.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

std::optional<LayoutValue> LayoutScope::evaluate(std::string_view expression, std::string& error) const {
    return Parser(expression, *this, error).parseAll();
}

std::optional<std::string> LayoutScope::expand(std::string_view text, std::string& error) const {
    if (text.find_first_of("{}") == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Doubled braces are tested first, so "{{i}}" gives {i} and looks up no variable.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '}') {
            error = fmt::format("'}}' without '{{' in '{}'", text);
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // The first closing brace ends the expression, so an expression cannot hold braces itself.
        std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) {
            error = fmt::format("'{{' without '}}' in '{}'", text);
            return std::nullopt;
        }
        std::string_view inside = text.substr(i + 1, close - i - 1);
        int width = 0;
        if (auto colon = inside.rfind(':'); colon != std::string_view::npos) {
            std::string_view padding = inside.substr(colon + 1);
            auto [end, ec] = std::from_chars(padding.data(), padding.data() + padding.size(), width);
            // The padding needs a leading 0, at least one more digit and nothing after it: "02" is
            // taken, while "2", "0" and "0x" are refused.
            if (padding.size() < 2 || padding[0] != '0' || ec != std::errc{} ||
                end != padding.data() + padding.size()) {
                error = fmt::format("'{}' is not a padding such as :03 in '{}'", padding, text);
                return std::nullopt;
            }
            inside = inside.substr(0, colon);
        }
        auto value = evaluate(inside, error);
        if (!value) {
            return std::nullopt;
        }
        if (width > 0) {
            if (!isWhole(*value)) {
                error = fmt::format("only whole numbers are padded, in '{}'", text);
                return std::nullopt;
            }
            // With i at 3, "ball_{i:02}.png" becomes ball_03.png. A minus sign counts towards the
            // width, so -5 at width 3 is -05.
            out += fmt::format("{:0{}}", std::get<long long>(*value), width);
        } else {
            out += toText(*value);
        }
        i = close;
    }
    return out;
}

// Tries a whole number first, so "5" is not taken for a decimal and divides as a whole number
// later. The text must match to its end: "12px" stays text. "007" becomes the number 7 and loses
// its zeros. Digits too large for long long fall through and are read as a decimal.
LayoutValue LayoutScope::fromText(std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    long long whole = 0;
    if (auto [p, ec] = std::from_chars(begin, end, whole); ec == std::errc{} && p == end && !text.empty()) {
        return whole;
    }
    double decimal = 0;
    // The fixed format takes no exponent, so "1e5" stays text.
    if (auto [p, ec] = std::from_chars(begin, end, decimal, std::chars_format::fixed);
        ec == std::errc{} && p == end && !text.empty()) {
        return decimal;
    }
    return std::string(text);
}

std::string LayoutScope::toText(const LayoutValue& value) {
    if (isText(value)) {
        return std::get<std::string>(value);
    }
    if (isWhole(value)) {
        return std::to_string(std::get<long long>(value));
    }
    return fmt::format("{}", std::get<double>(value));
}

}  // namespace engine
