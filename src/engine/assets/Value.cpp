/*
 * Converts a stored value to whatever type the caller asks for, without ever reporting a mismatch:
 * a conversion that makes no sense yields false, zero, an empty text or an empty container. Each
 * reader switches on type(), which is the variant's index cast to the enum, so the enumerators
 * must stay in the same order as the variant's alternatives. Texts become numbers through
 * leadingNumber, and clampToInt narrows doubles for asInt.
 */
#include "engine/assets/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace engine {

namespace {

/// Reads a leading number from a text the way loose readers do: "12px" is 12, "x" is 0.
double leadingNumber(const std::string& s) {
    const char* begin = s.c_str();
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    return end == begin ? 0.0 : d;
}

// Casting a double outside int's range is undefined behaviour, so the value is limited first: 3e9
// becomes 2147483647. NaN needs its own test because std::clamp would pass it through. The cast
// drops the fraction, so 2.9 gives 2 and -2.9 gives -2.
int clampToInt(double d) {
    if (std::isnan(d)) {
        return 0;
    }
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(d, lo, hi));
}

}  // namespace

bool Value::asBool() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_);
        case Type::Integer:
            return std::get<long long>(data_) != 0;
        case Type::Real:
            return std::get<double>(data_) != 0;
        case Type::String: {
            const auto& s = std::get<std::string>(data_);
            // The words match in exactly these spellings; other texts count as true only when they
            // start with a nonzero number, so "1" is true while "false" and "TRUE" are not.
            return s == "true" || s == "yes" || s == "YES" || leadingNumber(s) != 0;
        }
        default:
            return false;
    }
}

int Value::asInt() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_) ? 1 : 0;
        case Type::Integer: {
            long long i = std::get<long long>(data_);
            // Limited while still a long long, since a plain cast would not keep large values:
            // 5000000000 becomes 2147483647.
            return static_cast<int>(
                std::clamp<long long>(i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
        case Type::Real:
            return clampToInt(std::get<double>(data_));
        case Type::String:
            return clampToInt(leadingNumber(std::get<std::string>(data_)));
        default:
            return 0;
    }
}

double Value::asDouble() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_) ? 1 : 0;
        case Type::Integer:
            return static_cast<double>(std::get<long long>(data_));
        case Type::Real:
            return std::get<double>(data_);
        case Type::String:
            return leadingNumber(std::get<std::string>(data_));
        default:
            return 0;
    }
}

std::string Value::asString() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_) ? "true" : "false";
        case Type::Integer:
            return std::to_string(std::get<long long>(data_));
        case Type::Real:
            return fmt::format("{}", std::get<double>(data_));
        case Type::String:
            return std::get<std::string>(data_);
        default:
            return {};
    }
}

const ValueVector& Value::asVector() const {
    // The shared empty container gives the returned reference something that outlives the call;
    // otherwise the reference points into this Value and lasts no longer than it does.
    static const ValueVector empty;
    return type() == Type::Array ? std::get<ValueVector>(data_) : empty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap empty;
    return type() == Type::Dictionary ? std::get<ValueMap>(data_) : empty;
}

// Lookups can be chained through absent levels, since a None value acts as an empty dictionary. A
// missing key and an entry holding None look the same to the caller.
const Value& Value::operator[](std::string_view key) const {
    static const Value none;
    const ValueMap& map = asMap();
    auto it = map.find(key);
    return it == map.end() ? none : it->second;
}

}  // namespace engine
