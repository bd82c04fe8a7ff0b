#pragma once
// The key-value store's file: plain text that a person can read and mend, one key a line.
//
//     vizir-tarv store 1
//     bool "SOUND" true
//     int "VIZIR_PLAYERUSERID" 4021
//     real "volume" 0.75
//     text "greeting" "two\nlines \"quoted\""
//     end
//
// Keys and texts are quoted, with \\ \" \n \r \t and \xHH for other control bytes. The last line
// tells a whole file from a cut one.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoreValue = std::variant<bool, int, double, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

class StoreFormat {
  public:
    static std::string write(const StoreValues& values);
    /// Nothing when the text is not a whole, well-formed store; `error` then names the line.
    static std::optional<StoreValues> read(std::string_view text, std::string& error);

    /// Reading a value as another type than it was written with: numbers and booleans convert,
    /// texts convert when they spell the value out; nothing otherwise.
    static std::optional<bool> asBool(const StoreValue& v);
    static std::optional<int> asInt(const StoreValue& v);
    static std::optional<double> asDouble(const StoreValue& v);
    static std::string asString(const StoreValue& v);
};

}  // namespace engine
