#pragma once
// A small streaming JSON writer for the driver's answers.

#include <string>
#include <string_view>
#include <vector>

namespace drive {

class Json {
  public:
    Json& beginObject();
    Json& endObject();
    Json& beginArray();
    Json& endArray();
    Json& key(std::string_view k);
    Json& value(std::string_view s);
    Json& value(const char* s) { return value(std::string_view(s)); }
    Json& value(const std::string& s) { return value(std::string_view(s)); }
    Json& value(bool b);
    Json& value(int i) { return value(static_cast<long long>(i)); }
    Json& value(long long i);
    Json& value(double d);
    Json& value(float f) { return value(static_cast<double>(f)); }
    const std::string& str() const { return out_; }

    static std::string quote(std::string_view s);

  private:
    void separate();
    /// Starts or ends a container (object or array) with its bracket.
    Json& open(char bracket);
    Json& close(char bracket);
    std::string out_;
    std::vector<bool> first_;  // per open container: nothing written yet
    bool afterKey_ = false;
};

}  // namespace drive
