/*
 * Turns a form-encoded body into a map of decoded keys and values, then converts single values on
 * request. Syntax is checked once in parse, and type, length and text rules when a getter is
 * called. Both stages throw Refusal with status 400, so a handler that reads its fields before
 * changing anything needs no error paths of its own.
 */
#include "server/FormFields.h"

#include <charconv>

namespace server {

namespace {

constexpr std::size_t kMaxFields = 64;

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both hex digits must be there: "%4" at the end of the text is refused, while "%41"
            // gives "A".
            if (i + 2 >= text.size()) {
                throw Refusal(400, "bad percent escape");
            }
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                throw Refusal(400, "bad percent escape");
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

FormFields FormFields::parse(std::string_view body) {
    FormFields fields;
    if (body.empty()) {
        return fields;
    }
    std::size_t start = 0;
    // The bound is <= so that an empty last pair is seen: "a=1&" leaves start at 4, the body's
    // size, and is refused as malformed. After an ordinary last pair start is one past the size
    // and the loop ends.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        const std::string_view pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            throw Refusal(400, "malformed form field");
        }
        // Decoding comes after the split, so an escaped "&" or "=" stays part of the text. Only
        // the first "=" divides: "a=b=c" gives the value "b=c".
        std::string key = decode(pair.substr(0, equals));
        std::string value = decode(pair.substr(equals + 1));
        // Keys are compared decoded, so "a" and "%61" count as a repeat.
        if (!fields.values_.emplace(std::move(key), std::move(value)).second) {
            throw Refusal(400, "repeated form field");
        }
        if (fields.values_.size() > kMaxFields) {
            throw Refusal(400, "too many form fields");
        }
        start = end + 1;
    }
    return fields;
}

// The reference points into the map and is valid only while this object lives.
const std::string& FormFields::raw(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        throw Refusal(400, "missing field " + key);
    }
    return it->second;
}

bool FormFields::parseInteger(std::string_view text, int& out) {
    // Eleven characters fit the longest int, -2147483648.
    if (text.empty() || text.size() > 11 || text[0] == '+') {
        return false;
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, out);
    // from_chars stops at the first character it cannot use, so "12x" is caught by the end test; a
    // number beyond int sets the error.
    return error == std::errc() && end == last;
}

int FormFields::integer(const std::string& key) const {
    int value = 0;
    if (!parseInteger(raw(key), value)) {
        throw Refusal(400, "field " + key + " is not a number");
    }
    return value;
}

bool FormFields::boolean(const std::string& key) const {
    const std::string& value = raw(key);
    if (value == "true") {
        return true;
    }
    if (value == "false") {
        return false;
    }
    throw Refusal(400, "field " + key + " is not true or false");
}

bool FormFields::isCleanText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7f) {
                return false;
            }
            ++i;
            continue;
        }
        // The lead byte's high bits tell how many bytes follow; the remaining bits start the code
        // point.
        if ((c & 0xe0) == 0xc0) {
            extra = 1;
            code = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            code = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // Tested before the loop reads ahead: a two-byte lead as the last byte is refused here.
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            // Each following byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233.
            code = (code << 6) | (next & 0x3f);
        }
        // The smallest code point that needs each length. C0 80 decodes to 0, below 0x80, and is
        // refused as overlong; surrogates and values above 0x10ffff go the same way.
        static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string FormFields::text(const std::string& key, std::size_t maxBytes) const {
    const std::string& value = raw(key);
    // Measured in bytes after decoding, so an accented letter may count as two.
    if (value.size() > maxBytes) {
        throw Refusal(400, "field " + key + " is too long");
    }
    if (!isCleanText(value)) {
        throw Refusal(400, "field " + key + " is not plain text");
    }
    return value;
}

std::string FormFields::textOr(const std::string& key, std::size_t maxBytes,
                               const std::string& fallback) const {
    // A key that is present but empty gives the empty text, not the fallback.
    return has(key) ? text(key, maxBytes) : fallback;
}

}  // namespace server
