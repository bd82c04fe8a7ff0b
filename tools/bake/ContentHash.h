#pragma once
// A 64-bit hash of bytes, used to notice changed inputs between bakes and identical frames in a sheet.
// It is not cryptographic; where equal hashes must mean equal content, the caller compares the bytes.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

class ContentHash {
  public:
    ContentHash& add(std::string_view bytes);
    ContentHash& add(const void* data, std::size_t size);
    /// Adds a separator too, so that ("ab", "c") and ("a", "bc") differ.
    ContentHash& field(std::string_view text);
    ContentHash& field(double number);
    template <std::integral T>
    ContentHash& field(T number) {
        const auto wide = static_cast<std::int64_t>(number);
        return field(std::string_view(reinterpret_cast<const char*>(&wide), sizeof wide));
    }

    std::uint64_t value() const;
    /// Sixteen hex digits.
    std::string hex() const;

    static std::uint64_t of(std::string_view bytes) { return ContentHash().add(bytes).value(); }

  private:
    std::uint64_t state_ = 0x9e3779b97f4a7c15ULL;
    std::uint64_t length_ = 0;
};

}  // namespace bake
