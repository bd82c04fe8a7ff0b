#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// Builds one JSON answer; texts are escaped by the writer, so names and chat messages from
/// players reach other players as the text they typed and nothing more.
class JsonOut {
  public:
    JsonOut& beginObject();
    JsonOut& endObject();
    JsonOut& beginArray();
    JsonOut& endArray();
    JsonOut& key(std::string_view name);
    JsonOut& value(std::int64_t number);
    JsonOut& value(int number) { return value(static_cast<std::int64_t>(number)); }
    JsonOut& value(bool flag);
    JsonOut& value(std::string_view text);
    JsonOut& value(const char* text) { return value(std::string_view(text)); }
    JsonOut& value(const std::string& text) { return value(std::string_view(text)); }
    JsonOut& null();

    template <class T>
    JsonOut& field(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }

    std::string text() const { return buffer_.GetString(); }

  private:
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

}  // namespace server
