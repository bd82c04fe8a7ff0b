/*
 * Builds JSON by appending to one string, with no tree in between. Each key, value or opening
 * bracket first asks separate() for a comma, which it decides from a flag per open container and
 * from whether a key was just written. Nesting is not checked: callers must pair begins with ends
 * and give each key a value.
 */
#include "Json.h"

#include <cmath>
#include <cstdio>

namespace drive {

// For {"a": 1, "b": 2}, key a clears the first-item flag, 1 only consumes afterKey_, and key b
// gets the comma.
void Json::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) {
            out_ += ", ";
        }
        first_.back() = false;
    }
}

Json& Json::open(char bracket) {
    separate();
    out_ += bracket;
    first_.push_back(true);
    return *this;
}

Json& Json::close(char bracket) {
    out_ += bracket;
    first_.pop_back();
    return *this;
}

Json& Json::beginObject() {
    return open('{');
}

Json& Json::endObject() {
    return close('}');
}

Json& Json::beginArray() {
    return open('[');
}

Json& Json::endArray() {
    return close(']');
}

Json& Json::key(std::string_view k) {
    separate();
    out_ += quote(k);
    out_ += ": ";
    afterKey_ = true;
    return *this;
}

Json& Json::value(std::string_view s) {
    separate();
    out_ += quote(s);
    return *this;
}

Json& Json::value(bool b) {
    separate();
    out_ += b ? "true" : "false";
    return *this;
}

Json& Json::value(long long i) {
    separate();
    out_ += std::to_string(i);
    return *this;
}

Json& Json::value(double d) {
    separate();
    if (!std::isfinite(d)) {
        out_ += "null";
        return *this;
    }
    char buf[32];
    // Whole numbers lose their decimals: 3.0 gives 3, while 1.5 gives 1.50.
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", d);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", d);
    }
    out_ += buf;
    return *this;
}

std::string Json::quote(std::string_view s) {
    std::string out = "\"";
    // Unsigned, so UTF-8 bytes from 0x80 up are not negative and pass through unescaped.
    for (unsigned char ch : s) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace drive
