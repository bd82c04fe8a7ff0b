#pragma once
// A property-list value: a dictionary, an array, a text, a number or a flag.

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueVector = std::vector<Value>;

class Value {
  public:
    enum class Type { None, Bool, Integer, Real, String, Array, Dictionary };

    Value() = default;
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<long long>(i)) {}
    Value(long long i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(ValueVector v) : data_(std::move(v)) {}
    Value(ValueMap m) : data_(std::move(m)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNone() const { return type() == Type::None; }

    /// Loose readers, as property lists are read: numbers from texts and flags, texts from numbers.
    bool asBool() const;
    int asInt() const;
    double asDouble() const;
    std::string asString() const;
    /// The array or dictionary, or an empty one for any other type.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// A dictionary's entry, or a None value.
    const Value& operator[](std::string_view key) const;

  private:
    std::variant<std::monostate, bool, long long, double, std::string, ValueVector, ValueMap> data_;
};

}  // namespace engine
