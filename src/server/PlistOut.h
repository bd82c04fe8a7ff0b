#pragma once

#include <string>
#include <string_view>

namespace server {

/// Builds one property list in its XML form. Texts are escaped, so a name holding "<" or "&"
/// stays a name.
class PlistOut {
  public:
    PlistOut();
    PlistOut& beginDict();
    PlistOut& endDict();
    PlistOut& beginArray();
    PlistOut& endArray();
    PlistOut& key(std::string_view name);
    PlistOut& value(std::string_view text);
    PlistOut& value(const char* text) { return value(std::string_view(text)); }
    PlistOut& value(const std::string& text) { return value(std::string_view(text)); }
    PlistOut& value(int number);
    PlistOut& value(bool flag);

    template <class T>
    PlistOut& field(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }

    std::string text() const { return text_ + "</plist>\n"; }

  private:
    void escaped(std::string_view text);
    std::string text_;
};

}  // namespace server
