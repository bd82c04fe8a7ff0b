#pragma once
// The variables a layout file can use in its attributes, and the little expressions that read them.
//
// An attribute's text may hold expressions in braces: "{100+i}", "{50+75*(i%5)}", "ball_{i:02}.png".
// An expression has whole numbers, decimals, variables, + - * / %, unary minus and parentheses.
// Between two whole numbers / and % are whole-number division and remainder, as in C; with a
// decimal in play, / divides exactly. A variable may hold text, which an expression of that
// variable alone gives back. ":0N" after an expression pads a whole number with zeros to N digits.
// "{{" and "}}" stand for braces themselves.
//
// Scopes nest: a repeat's counter and the variables set inside an element are seen by everything
// inside it, and hide outer ones of the same name.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A value in a layout: a whole number, a decimal, or text.
using LayoutValue = std::variant<long long, double, std::string>;

class LayoutScope {
  public:
    explicit LayoutScope(const LayoutScope* outer = nullptr) : outer_(outer) {}

    void set(const std::string& name, LayoutValue value) { values_[name] = std::move(value); }
    /// Sets a value unless this scope has one already (defaults that an include may preset).
    void setDefault(const std::string& name, LayoutValue value) {
        values_.try_emplace(name, std::move(value));
    }
    /// The variable's value here or in an outer scope.
    const LayoutValue* find(std::string_view name) const;
    /// The values set in this scope itself.
    const std::map<std::string, LayoutValue, std::less<>>& own() const { return values_; }

    /// The text with every expression in braces replaced by its value; nothing, with `error` set,
    /// when an expression cannot be read.
    std::optional<std::string> expand(std::string_view text, std::string& error) const;
    /// The value of one expression (without braces).
    std::optional<LayoutValue> evaluate(std::string_view expression, std::string& error) const;

    /// Reads text as a value: a whole number, a decimal, or else the text itself.
    static LayoutValue fromText(std::string_view text);
    static std::string toText(const LayoutValue& value);

  private:
    const LayoutScope* outer_;
    std::map<std::string, LayoutValue, std::less<>> values_;
};

}  // namespace engine
