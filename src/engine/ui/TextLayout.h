#pragma once
// Breaks a text into lines that fit a width, given a way to measure a run of text.
//
// The measure works in whatever unit the caller likes (a label passes pixels of the font it will
// draw with), so the breaking itself can be tried with any rule of widths. Lines break at spaces;
// a word longer than the width, or any place in a word when breaking inside words is asked for,
// breaks between characters. An explicit newline always ends a line.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::size_t begin = 0;  ///< byte offset in the text
    std::size_t end = 0;    ///< one past the last byte drawn (trailing spaces excluded)
    float width = 0;        ///< measured width of [begin, end)
};

using MeasureText = std::function<float(std::string_view)>;

/// The lines of `text`; a width of 0 or less means no wrapping (only newlines break).
std::vector<TextLine> breakLines(std::string_view text, float maxWidth, const MeasureText& measure,
                                 bool breakInsideWords = false);

}  // namespace engine
