#pragma once
// A request body in the form encoding: fields joined by "&" in the order added, each its key, "="
// and its value; integers in decimal, flags as "true" or "false", texts percent-encoded (letters,
// digits and "-", "_", ".", "~" as they are, a blank as "+").

#include <string>
#include <string_view>

class FormBody {
  public:
    FormBody& text(std::string_view key, std::string_view value);
    FormBody& number(std::string_view key, long long value);
    FormBody& flag(std::string_view key, bool value);

    const std::string& str() const { return body_; }

    static std::string encode(std::string_view value);

  private:
    void field(std::string_view key, std::string_view encodedValue);
    std::string body_;
};
