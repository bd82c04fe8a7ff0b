/*
 * Steps through UTF-8 bytes one character at a time. Every walk rests on one check of the sequence
 * at an offset; a byte that starts no well-formed sequence counts as a character of its own, so
 * loops advance and counting, cutting and deleting agree on the same boundaries. Cleaning drops
 * such bytes instead, and decoding gives U+FFFD for them.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

/// The length that a lead byte announces, 0 for a byte that cannot lead.
std::size_t announced(unsigned char c) {
    if (c < 0x80) {
        return 1;
    }
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) {
        return 2;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        return 3;
    }
    // F5 and above would lie past U+10FFFF, the last code point.
    if (c >= 0xF0 && c <= 0xF4) {
        return 4;
    }
    return 0;
}

/// The length of a well-formed sequence at `at`, or 0.
std::size_t validLength(std::string_view text, std::size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    std::size_t n = announced(lead);
    if (n == 0 || at + n > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) {
            return 0;
        }
    }
    // For a one-byte text this reads the lead again, which matches none of the tests below. F4
    // with a second byte above 8F is refused for passing U+10FFFF.
    auto second = static_cast<unsigned char>(text[at + 1 < text.size() ? at + 1 : at]);
    // Overlong forms and surrogates are as broken as a missing byte.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
        return 0;
    }
    return n;
}

}  // namespace

std::size_t sequenceLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    std::size_t n = validLength(text, at);
    // A cut-off E2 82 thus counts as two characters.
    return n == 0 ? 1 : n;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += sequenceLength(text, at)) {
        ++count;
    }
    return count;
}

std::vector<std::size_t> boundaries(std::string_view text) {
    std::vector<std::size_t> out;
    for (std::size_t at = 0; at < text.size(); at += sequenceLength(text, at)) {
        out.push_back(at);
    }
    // The closing offset makes character i the range from out[i] to out[i + 1]; an empty text
    // gives just {0}.
    out.push_back(text.size());
    return out;
}

void popBack(std::string& text) {
    if (text.empty()) {
        return;
    }
    // Found by walking from the start, so broken bytes group as length() counts them.
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += sequenceLength(text, at)) {
        last = at;
    }
    text.erase(last);
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < count && at < text.size(); ++i) {
        at += sequenceLength(text, at);
    }
    // A view into the caller's bytes; a count past the end returns the whole text.
    return text.substr(0, at);
}

char32_t decode(std::string_view text, std::size_t at) {
    // Needs at < text.size(), since the lead byte is read before any length check.
    std::size_t n = validLength(text, at);
    if (n == 0) {
        return U'\uFFFD';
    }
    auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(text[at + i]));
    };
    switch (n) {
        case 1:
            return byte(0);
        case 2:
            return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3:
            // E2 82 AC gives 0x2000 | 0x80 | 0x2C = U+20AC.
            return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        default:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                   (byte(3) & 0x3F);
    }
}

std::string sanitize(std::string_view text, bool keepNewlines) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t n = validLength(text, at);
        if (n == 0) {
            // Skipping one byte keeps a good character after a bad lead: E2 41 leaves A.
            ++at;
            continue;
        }
        auto c = static_cast<unsigned char>(text[at]);
        if (n == 1 && (c < 0x20 || c == 0x7F)) {
            if (c == '\t') {
                out += ' ';
            } else if (c == '\n' && keepNewlines) {
                out += '\n';
            }
        } else {
            out.append(text.substr(at, n));
        }
        at += n;
    }
    return out;
}

}  // namespace engine::utf8
