/*
 * Turns property-list XML into a tree of Value objects. The text becomes a pugixml document, an
 * outer plist element is stepped over if present, and read() picks a reader by element name,
 * recursing through readDictionary and readArray for nested containers. Failure is all or nothing:
 * one unknown tag, malformed number or misplaced key makes every level above it return nothing, so
 * callers never get a partly filled tree.
 */
#include "engine/assets/PropertyList.h"

#include "engine/assets/AssetPath.h"
#include "engine/base/Log.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>

namespace engine {

namespace {

/// Deeper than any list we write; guards the recursive reader against hostile text.
constexpr int kMaxDepth = 64;

std::string_view trimmed(const char* text) {
    std::string_view s(text);
    auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Strict, unlike the loose readers in Value: the whole trimmed text must be consumed, so " +42 "
// gives 42, while "12px", an empty text or a number outside T's range gives nothing.
template <class T>
std::optional<T> number(const char* text) {
    std::string_view s = trimmed(text);
    // std::from_chars does not accept a leading plus sign, so it is dropped first.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    T out{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return out;
}

std::optional<Value> read(const pugi::xml_node& node, int depth);

std::optional<Value> readDictionary(const pugi::xml_node& node, int depth) {
    ValueMap map;
    for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling()) {
        if (key.type() != pugi::node_element) {
            continue;
        }
        if (std::strcmp(key.name(), "key") != 0) {
            return std::nullopt;
        }
        // The value is the next element after the key; text or other nodes in between are skipped.
        // A last key without a value fails the whole dictionary.
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) {
            value = value.next_sibling();
        }
        if (!value) {
            return std::nullopt;
        }
        auto v = read(value, depth + 1);
        if (!v) {
            return std::nullopt;
        }
        // When a key is repeated, the last value wins.
        map.insert_or_assign(key.text().get(), std::move(*v));
        // Resuming from the value lets the loop's next_sibling() move on to the following key
        // instead of taking the value for one.
        key = value;
    }
    return Value(std::move(map));
}

std::optional<Value> readArray(const pugi::xml_node& node, int depth) {
    ValueVector items;
    for (pugi::xml_node item : node.children()) {
        if (item.type() != pugi::node_element) {
            continue;
        }
        auto v = read(item, depth + 1);
        if (!v) {
            return std::nullopt;
        }
        items.push_back(std::move(*v));
    }
    return Value(std::move(items));
}

std::optional<Value> read(const pugi::xml_node& node, int depth) {
    // The root is at depth 0 and each container adds one, so a value at depth 64 is still read and
    // one at 65 fails the whole list.
    if (depth > kMaxDepth) {
        return std::nullopt;
    }
    std::string_view name = node.name();
    if (name == "dict") {
        return readDictionary(node, depth);
    }
    if (name == "array") {
        return readArray(node, depth);
    }
    // Dates and data keep their text as written, neither trimmed nor decoded.
    if (name == "string" || name == "date" || name == "data") {
        return Value(std::string(node.text().get()));
    }
    if (name == "integer") {
        if (auto i = number<long long>(node.text().get())) {
            return Value(*i);
        }
        return std::nullopt;
    }
    if (name == "real") {
        if (auto d = number<double>(node.text().get())) {
            return Value(*d);
        }
        return std::nullopt;
    }
    if (name == "true") {
        return Value(true);
    }
    if (name == "false") {
        return Value(false);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Value> PropertyList::parse(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "plist") == 0) {
        // A plist without a child element leaves a null node here, which the check below turns
        // into nothing.
        root = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    }
    if (!root) {
        return std::nullopt;
    }
    return read(root, 0);
}

std::optional<ValueMap> PropertyList::parseDictionary(std::string_view xml) {
    auto value = parse(xml);
    if (!value || value->type() != Value::Type::Dictionary) {
        return std::nullopt;
    }
    // The map is copied into the result, because asMap() refers into the local value.
    return value->asMap();
}

std::optional<ValueMap> PropertyList::loadDictionary(std::string_view assetPath) {
    auto text = AssetPath::read(assetPath);
    if (!text) {
        return std::nullopt;
    }
    auto map = parseDictionary(*text);
    if (!map) {
        log::error("{} is not a readable property list", assetPath);
    }
    return map;
}

}  // namespace engine
