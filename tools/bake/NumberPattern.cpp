/*
 * Splits a name around its single number field and later puts numbers into it. find collects the
 * text before and after the field, with %% turned into %, and format joins them around the padded
 * number: win_%05d.png with 7 gives win_00007.png.
 */
#include "bake/NumberPattern.h"

#include <stdexcept>

namespace bake {

std::optional<NumberPattern> NumberPattern::find(std::string_view name) {
    NumberPattern pattern;
    bool found = false;
    // Plain text goes to the part before the field until one is read, then to the part after it.
    std::string* into = &pattern.before_;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '%') {
            *into += name[i];
            continue;
        }
        if (i + 1 < name.size() && name[i + 1] == '%') {
            *into += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        if (j < name.size() && name[j] == '0') {
            pattern.zeros_ = true;
            ++j;
        }
        int width = 0;
        // The limit keeps the width from overflowing: at most 999 is read, and a further digit
        // then fails the test for d.
        while (j < name.size() && name[j] >= '0' && name[j] <= '9' && width < 100) {
            width = width * 10 + (name[j] - '0');
            ++j;
        }
        if (j >= name.size() || name[j] != 'd') {
            throw std::invalid_argument("a number field is written %d or %05d (write %% for a percent sign)");
        }
        if (found) {
            throw std::invalid_argument("a name may hold only one number field");
        }
        found = true;
        pattern.width_ = width;
        into = &pattern.after_;
        i = j;
    }
    if (!found) {
        return std::nullopt;
    }
    return pattern;
}

std::string NumberPattern::format(long number) const {
    std::string digits = std::to_string(number < 0 ? -number : number);
    const std::size_t sign = number < 0 ? 1 : 0;
    const std::size_t width = static_cast<std::size_t>(width_);
    std::string field;
    // The sign counts towards the width, so -7 in %05d gives -0007 and in %5d three blanks and -7.
    // Longer numbers are never cut.
    if (digits.size() + sign < width) {
        const std::size_t fill = width - digits.size() - sign;
        field = zeros_ ? std::string(sign ? "-" : "") + std::string(fill, '0') + digits
                       : std::string(fill, ' ') + (sign ? "-" : "") + digits;
    } else {
        field = (sign ? "-" : "") + digits;
    }
    return before_ + field + after_;
}

}  // namespace bake
