#pragma once
// A name with one printf-style number in it ("big win_%05d.png"): how sequences and numbered sheets
// name their outputs. "%%" stands for a plain percent sign.

#include <optional>
#include <string>
#include <string_view>

namespace bake {

class NumberPattern {
  public:
    /// The pattern in a name, or nothing when the name has no number field. Throws std::invalid_argument
    /// for a name with a broken or second field.
    static std::optional<NumberPattern> find(std::string_view name);

    std::string format(long number) const;

  private:
    std::string before_;
    std::string after_;
    int width_ = 0;
    bool zeros_ = false;
};

}  // namespace bake
