/*
 * Wraps a rapidjson document in small value handles that can be copied and kept freely. Parsing
 * puts the document on the heap, and the root handle shares its ownership; member look-ups and
 * array elements pass that share on, so a handle stays valid after its JsonDocument is gone. A
 * failed look-up gives an absent handle, on which further look-ups are absent too, so chains need
 * no checks in between.
 */
#include "game/client/JsonReader.h"

#include <rapidjson/document.h>

#include <limits>

namespace {

const rapidjson::Value* cast(const void* v) {
    return static_cast<const rapidjson::Value*>(v);
}

}  // namespace

bool JsonValue::isNull() const {
    return value_ && cast(value_)->IsNull();
}

bool JsonValue::isObject() const {
    return value_ && cast(value_)->IsObject();
}

bool JsonValue::isArray() const {
    return value_ && cast(value_)->IsArray();
}

bool JsonValue::isTrue() const {
    return value_ && cast(value_)->IsTrue();
}

bool JsonValue::isFalse() const {
    return value_ && cast(value_)->IsFalse();
}

// A number written as 1.0 or one beyond 32 bits, such as 3000000000, gives nothing rather than a
// rounded or cut value.
std::optional<int> JsonValue::integer() const {
    // Only the checked getters are used: the typed ones assert on a wrong type.
    if (!value_ || !cast(value_)->IsInt()) {
        return std::nullopt;
    }
    return cast(value_)->GetInt();
}

std::optional<std::string> JsonValue::text() const {
    if (!value_ || !cast(value_)->IsString()) {
        return std::nullopt;
    }
    // The explicit length keeps text after an embedded zero character.
    return std::string(cast(value_)->GetString(), cast(value_)->GetStringLength());
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!isObject()) {
        return {};
    }
    const auto& object = *cast(value_);
    // A linear walk: member look-up by a key that is not zero-terminated, and duplicates resolve to
    // the first, as the standard reader does.
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        if (std::string_view(it->name.GetString(), it->name.GetStringLength()) == key) {
            return JsonValue(owner_, &it->value);
        }
    }
    return {};
}

void JsonValue::integersAsText(
    std::initializer_list<std::pair<std::string_view, std::string*>> fields) const {
    for (const auto& [key, text] : fields) {
        if (auto v = (*this)[key].integer()) {
            *text = std::to_string(*v);
        }
    }
}

std::vector<JsonValue> JsonValue::elements() const {
    std::vector<JsonValue> out;
    if (!isArray()) {
        return out;
    }
    const auto& array = *cast(value_);
    out.reserve(array.Size());
    for (auto it = array.Begin(); it != array.End(); ++it) {
        out.push_back(JsonValue(owner_, &*it));
    }
    return out;
}

std::size_t JsonValue::size() const {
    return isArray() ? cast(value_)->Size() : 0;
}

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
    auto document = std::make_shared<rapidjson::Document>();
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document->HasParseError()) {
        return std::nullopt;
    }
    JsonDocument parsed;
    // Converted to Value first because cast() later turns the untyped pointer back into exactly
    // that type.
    const void* root = static_cast<const rapidjson::Value*>(document.get());
    // The second shared_ptr shares the count of the first, so the Document is destroyed with its
    // own type when the last handle goes.
    parsed.root_ = JsonValue(std::shared_ptr<const void>(document, document.get()), root);
    return parsed;
}
