/*
 * Passes each call on to a RapidJSON writer that appends to the object's own buffer, returning the
 * object so that calls can be chained. Inside an object, a key must come before each value.
 */
#include "server/JsonOut.h"

namespace server {

JsonOut& JsonOut::beginObject() {
    writer_.StartObject();
    return *this;
}

JsonOut& JsonOut::endObject() {
    writer_.EndObject();
    return *this;
}

JsonOut& JsonOut::beginArray() {
    writer_.StartArray();
    return *this;
}

JsonOut& JsonOut::endArray() {
    writer_.EndArray();
    return *this;
}

JsonOut& JsonOut::key(std::string_view name) {
    writer_.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    return *this;
}

JsonOut& JsonOut::value(std::int64_t number) {
    writer_.Int64(number);
    return *this;
}

// A char pointer converts to bool more readily than to string_view, hence the separate overload
// for it.
JsonOut& JsonOut::value(bool flag) {
    writer_.Bool(flag);
    return *this;
}

JsonOut& JsonOut::value(std::string_view text) {
    writer_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return *this;
}

JsonOut& JsonOut::null() {
    writer_.Null();
    return *this;
}

}  // namespace server
