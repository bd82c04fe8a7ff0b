/*
 * Turns the map of values into lines of text and back. Each line holds a type word, a quoted key
 * and a value, between a fixed first line and a fixed last one. Reading is strict: the first line
 * that does not fit rejects the whole text with a reason, so the caller never gets half a store.
 * The conversions at the end let a caller ask for a value as another type than the stored one, and
 * give nothing when that cannot be done.
 */
#include "engine/storage/StoreFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Compared with the whole first line, so even a carriage return before the line break makes read()
// answer "not a store file".
constexpr std::string_view kHeader = "vizir-tarv store 1";
constexpr std::string_view kEnd = "end";

// Line breaks must be escaped, because read() cuts the text at each one before it looks at quotes.
void quote(std::string& out, std::string_view s) {
    out += '"';
    // Taken as unsigned so that bytes from 0x80 up, as in UTF-8 letters, are not negative and
    // caught by the control test below; they pass through unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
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
                if (c < 0x20 || c == 0x7f) {
                    // Two digits always, because unquote() reads exactly two: byte 27 becomes
                    // \x1b.
                    out += fmt::format("\\x{:02x}", c);
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    // quote() writes small letters; capitals are accepted for files edited by hand.
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// Reads a quoted text at the front of `line` and removes it from there.
std::optional<std::string> unquote(std::string_view& line) {
    if (line.empty() || line.front() != '"') {
        return std::nullopt;
    }
    std::string out;
    // Starts past the opening quote.
    std::size_t i = 1;
    while (i < line.size()) {
        char c = line[i];
        if (c == '"') {
            // Drops the text and both its quotes, leaving what follows for the caller. This is the
            // one place where `line` changes, so a failure leaves it as it was.
            line.remove_prefix(i + 1);
            return out;
        }
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        // A backslash as the last character has nothing to escape.
        if (i + 1 >= line.size()) {
            return std::nullopt;
        }
        char e = line[i + 1];
        // Steps over the backslash and its letter, so for \x the index now stands on the first
        // digit.
        i += 2;
        switch (e) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // Both digits, at i and i + 1, must lie inside the line.
                if (i + 2 > line.size()) {
                    return std::nullopt;
                }
                int hi = hexDigit(line[i]);
                int lo = hexDigit(line[i + 1]);
                if (hi < 0 || lo < 0) {
                    return std::nullopt;
                }
                // For \x1b the digits are 1 and 11, giving 1 * 16 + 11 = 27.
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    // The line ended before a closing quote.
    return std::nullopt;
}

template <class T>
std::optional<T> parseNumber(std::string_view s) {
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be the number: "12a" and "12 " stop short of the end and fail, as does a
    // value out of range, such as 3000000000 for an int. from_chars() ignores the locale, so the
    // decimal sign is a point everywhere.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
        return std::nullopt;
    }
    return value;
}

// The type word decides, not the look of the value, so a real that is written like an integer
// still comes back as a real.
std::optional<StoreValue> parseValue(std::string_view type, std::string_view rest) {
    if (type == "bool") {
        if (rest == "true") {
            return StoreValue(true);
        }
        if (rest == "false") {
            return StoreValue(false);
        }
        return std::nullopt;
    }
    if (type == "int") {
        if (auto v = parseNumber<int>(rest)) {
            return StoreValue(*v);
        }
        return std::nullopt;
    }
    if (type == "real") {
        if (auto v = parseNumber<double>(rest)) {
            return StoreValue(*v);
        }
        return std::nullopt;
    }
    if (type == "text") {
        auto v = unquote(rest);
        // Anything after the closing quote spoils the line.
        if (v && rest.empty()) {
            return StoreValue(std::move(*v));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string StoreFormat::write(const StoreValues& values) {
    std::string out(kHeader);
    out += '\n';
    // The map is sorted by key, so equal stores give the same text.
    for (const auto& [key, value] : values) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The variant holds four types; the last branch is the text one, and a type added
                // to the variant would fall into it.
                if constexpr (std::is_same_v<T, bool>) {
                    out += "bool ";
                    quote(out, key);
                    out += v ? " true" : " false";
                } else if constexpr (std::is_same_v<T, int>) {
                    out += "int ";
                    quote(out, key);
                    out += fmt::format(" {}", v);
                } else if constexpr (std::is_same_v<T, double>) {
                    out += "real ";
                    quote(out, key);
                    out += fmt::format(" {}", v);  // the shortest text that reads back the same
                } else {
                    out += "text ";
                    quote(out, key);
                    out += ' ';
                    quote(out, v);
                }
            },
            value);
        out += '\n';
    }
    // Written last, so a text that was cut off anywhere lacks it and read() refuses it.
    out += kEnd;
    out += '\n';
    return out;
}

std::optional<StoreValues> StoreFormat::read(std::string_view text, std::string& error) {
    StoreValues values;
    int lineNumber = 0;
    bool sawHeader = false;
    bool sawEnd = false;
    while (!text.empty()) {
        std::size_t cut = text.find('\n');
        // write() ends each line with a line break, the last one too, so a line without one was
        // cut. It has not been counted yet, hence the + 1.
        if (cut == std::string_view::npos) {
            error = fmt::format("line {} is cut short", lineNumber + 1);
            return std::nullopt;
        }
        std::string_view line = text.substr(0, cut);
        text.remove_prefix(cut + 1);
        ++lineNumber;
        // Nothing may follow the end line, not even an empty line.
        if (sawEnd) {
            error = fmt::format("line {} follows the end", lineNumber);
            return std::nullopt;
        }
        if (!sawHeader) {
            if (line != kHeader) {
                error = "not a store file";
                return std::nullopt;
            }
            sawHeader = true;
            continue;
        }
        if (line == kEnd) {
            sawEnd = true;
            continue;
        }
        // For `real "volume" 0.75` the space is at 4: type is `real`, rest is `"volume" 0.75`.
        // unquote() leaves ` 0.75`, and dropping the space leaves `0.75` for parseValue().
        std::size_t space = line.find(' ');
        std::string_view type = line.substr(0, space);
        // A line with no space gets an empty rest, so it fails below for want of a key; a blank
        // line ends the same way.
        std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        auto key = unquote(rest);
        if (!key || rest.empty() || rest.front() != ' ') {
            error = fmt::format("line {} has no quoted key", lineNumber);
            return std::nullopt;
        }
        rest.remove_prefix(1);
        auto value = parseValue(type, rest);
        if (!value) {
            error = fmt::format("line {} has no readable {} value", lineNumber, type);
            return std::nullopt;
        }
        // If a key stands on two lines, the later one wins.
        values.insert_or_assign(std::move(*key), std::move(*value));
    }
    if (!sawEnd) {
        // Reached without the end line: either the header and perhaps some values were there, or
        // the text had no bytes at all.
        error = sawHeader ? "the file is cut short" : "the file is empty";
        return std::nullopt;
    }
    return values;
}

std::optional<bool> StoreFormat::asBool(const StoreValue& v) {
    if (auto* b = std::get_if<bool>(&v)) {
        return *b;
    }
    if (auto* i = std::get_if<int>(&v)) {
        return *i != 0;
    }
    if (auto* d = std::get_if<double>(&v)) {
        return *d != 0;
    }
    // The three other types are ruled out above, so get() cannot throw here.
    const auto& s = std::get<std::string>(v);
    if (s == "true" || s == "1") {
        return true;
    }
    if (s == "false" || s == "0") {
        return false;
    }
    // Other texts, "yes" or "2" among them, count as unreadable and not as true.
    return std::nullopt;
}

std::optional<int> StoreFormat::asInt(const StoreValue& v) {
    if (auto* i = std::get_if<int>(&v)) {
        return *i;
    }
    if (auto* b = std::get_if<bool>(&v)) {
        return *b ? 1 : 0;
    }
    if (auto* d = std::get_if<double>(&v)) {
        // Casting a double that int cannot hold is undefined, so infinities, NaN and values out of
        // range give nothing. Within range the cast drops the fraction: 2.9 gives 2 and -2.9 gives
        // -2.
        if (std::isfinite(*d) && *d >= std::numeric_limits<int>::min() &&
            *d <= std::numeric_limits<int>::max()) {
            return static_cast<int>(*d);
        }
        return std::nullopt;
    }
    // Follows the file's own rules for integers, so the text "2.9" gives nothing although the real
    // 2.9 gives 2.
    return parseNumber<int>(std::get<std::string>(v));
}

std::optional<double> StoreFormat::asDouble(const StoreValue& v) {
    if (auto* d = std::get_if<double>(&v)) {
        return *d;
    }
    if (auto* i = std::get_if<int>(&v)) {
        return *i;
    }
    if (auto* b = std::get_if<bool>(&v)) {
        return *b ? 1.0 : 0.0;
    }
    return parseNumber<double>(std::get<std::string>(v));
}

std::string StoreFormat::asString(const StoreValue& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return x;
            } else {
                // Integers and reals come here and get the same digits that write() puts in the
                // file.
                return fmt::format("{}", x);
            }
        },
        v);
}

}  // namespace engine
