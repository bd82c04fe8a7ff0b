#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

/// A request the server refuses with a 4xx status and changes nothing for.
class Refusal : public std::runtime_error {
  public:
    Refusal(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

  private:
    int status_;
};

/// The one reader of form-encoded bodies. Every value a handler uses is taken through it, so a
/// missing, malformed or oversized field is refused before anything changes.
class FormFields {
  public:
    /// Reads "key=value&key=value", percent- and plus-decoded. A repeated key, a key without
    /// "=", a bad percent escape or more than 64 fields is refused.
    static FormFields parse(std::string_view body);

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    /// A whole 32-bit decimal number: an optional "-" and digits, nothing else.
    int integer(const std::string& key) const;
    /// "true" or "false".
    bool boolean(const std::string& key) const;
    /// Text of at most maxBytes bytes that is valid UTF-8 and holds no control characters.
    std::string text(const std::string& key, std::size_t maxBytes) const;
    /// Like text, but an absent key gives the fallback.
    std::string textOr(const std::string& key, std::size_t maxBytes, const std::string& fallback) const;

    /// The same checks, on a value that did not come from a form.
    static bool isCleanText(std::string_view text);
    static bool parseInteger(std::string_view text, int& out);

  private:
    const std::string& raw(const std::string& key) const;
    std::map<std::string, std::string> values_;
};

}  // namespace server
