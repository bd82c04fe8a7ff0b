#pragma once
// The one way into the game server's JSON answers. Every look-up is checked: a key that is
// missing, null or of another type than asked reads as absent, an index past the end reads as
// absent, and nothing asserts or throws, whatever the answer holds.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JsonValue {
  public:
    /// An absent value.
    JsonValue() = default;

    bool present() const { return value_ != nullptr; }
    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    /// True only for the literal true.
    bool isTrue() const;
    bool isFalse() const;

    /// A JSON integer that fits 32 bits.
    std::optional<int> integer() const;
    /// A JSON string.
    std::optional<std::string> text() const;

    /// An object's member, or absent.
    JsonValue operator[](std::string_view key) const;
    bool has(std::string_view key) const { return (*this)[key].present(); }
    /// An array's elements; none for anything else.
    std::vector<JsonValue> elements() const;
    std::size_t size() const;

    /// Writes each integer member named in `fields` into its text, in decimal; a member that is
    /// absent or no integer leaves its text as it was.
    void integersAsText(std::initializer_list<std::pair<std::string_view, std::string*>> fields) const;

  private:
    friend class JsonDocument;
    JsonValue(std::shared_ptr<const void> owner, const void* value)
        : owner_(std::move(owner)), value_(value) {}

    std::shared_ptr<const void> owner_;  ///< keeps the document alive
    const void* value_ = nullptr;
};

class JsonDocument {
  public:
    /// Standard JSON (no comments, no trailing commas, nothing after the value); nothing on error.
    /// Deep nesting is parsed without recursion.
    static std::optional<JsonDocument> parse(std::string_view text);
    JsonValue root() const { return root_; }

  private:
    JsonValue root_;
};
