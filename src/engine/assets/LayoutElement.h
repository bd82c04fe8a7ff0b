#pragma once
// One element of a layout file as a builder sees it: its kind and its attributes, with the
// expressions already worked out, read as the types a node wants.
//
// A value that cannot be read as asked is reported with the file and line and the fallback is
// used. Every attribute that is read is marked, so that the loader can report the ones nobody
// read: usually a misspelt name.

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LayoutElement {
  public:
    LayoutElement(std::string kind, std::string file, int line);

    /// Adds an attribute (the loader does, once the expressions are worked out).
    void add(std::string name, std::string value);

    const std::string& kind() const { return kind_; }
    /// "file:line", for messages.
    std::string where() const;
    bool has(std::string_view name) const;

    std::optional<std::string> text(std::string_view name);
    std::string text(std::string_view name, std::string_view fallback);
    float number(std::string_view name, float fallback);
    int integer(std::string_view name, int fallback);
    /// "true", "false", "yes", "no", "1" or "0".
    bool flag(std::string_view name, bool fallback);
    /// Two numbers, "x,y".
    Vec2 pair(std::string_view name, Vec2 fallback);
    Size size(std::string_view name, Size fallback);
    /// "#rrggbb", "#rrggbbaa", "r,g,b" or "r,g,b,a"; `alphaGiven` tells whether it had the alpha.
    Color4 color(std::string_view name, Color4 fallback, bool* alphaGiven = nullptr);

    /// Reports a problem in this element: "layout file:line: <kind>: what".
    void problem(std::string_view what) const;
    /// The attributes that nobody read.
    std::vector<std::string> unread() const;

  private:
    struct Attribute {
        std::string name;
        std::string value;
        bool read = false;
    };
    Attribute* find(std::string_view name);
    /// Up to `most` numbers separated by commas; nothing when the text is not such a list.
    std::optional<std::vector<float>> numbers(std::string_view name, std::size_t least, std::size_t most);

    std::string kind_;
    std::string file_;
    int line_;
    std::vector<Attribute> attributes_;
};

}  // namespace engine
