#pragma once
// UTF-8 text as characters: counting, cutting and cleaning typed input, so that a field's
// length and its delete key work on whole characters, never on bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

/// The byte length of the character that starts at `text[at]`; 1 for a byte that starts none.
std::size_t sequenceLength(std::string_view text, std::size_t at);
/// How many characters the text holds.
std::size_t length(std::string_view text);
/// Byte offsets at which each character starts, and the text's size at the end.
std::vector<std::size_t> boundaries(std::string_view text);
/// The text without its last character.
void popBack(std::string& text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);
/// The code point of the character at `text[at]`; U+FFFD for a broken sequence.
char32_t decode(std::string_view text, std::size_t at);
/// The text with broken sequences and control characters dropped (tabs become spaces).
std::string sanitize(std::string_view text, bool keepNewlines);

}  // namespace engine::utf8
