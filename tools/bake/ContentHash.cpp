/*
 * Folds bytes into a 64-bit state word by word, and scrambles state and total length together when
 * the value is read. The fields put a length ahead of their bytes and end in the same add, so the
 * order and division of the calls are part of the result.
 */
#include "bake/ContentHash.h"

#include <charconv>
#include <cstring>

namespace bake {

namespace {

constexpr std::uint64_t kMultiplier = 0xff51afd7ed558ccdULL;

// Shifts and multiplications spread a change in one input bit over the whole word.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= kMultiplier;
    x ^= x >> 29;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 32;
    return x;
}

}  // namespace

ContentHash& ContentHash::add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        state_ = (state_ ^ mix(word)) * 0x9fb21c651e98df25ULL + 0x2d358dccaa6c78a5ULL;
    }
    std::uint64_t tail = 0;
    if (size > i) {
        std::memcpy(&tail, bytes + i, size - i);
    }
    // This step runs even with no bytes left over, so an empty add still changes the state. 20
    // bytes make two words and a tail of 4.
    state_ = (state_ ^ mix(tail ^ (size - i))) * 0x9fb21c651e98df25ULL;
    length_ += size;
    return *this;
}

ContentHash& ContentHash::add(std::string_view bytes) {
    return add(bytes.data(), bytes.size());
}

ContentHash& ContentHash::field(std::string_view text) {
    // The fixed 64-bit type keeps the prefix at eight bytes.
    const std::uint64_t size = text.size();
    add(&size, sizeof size);
    return add(text);
}

ContentHash& ContentHash::field(double number) {
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return field(std::string_view(text, static_cast<std::size_t>(end - text)));
}

std::uint64_t ContentHash::value() const {
    return mix(state_ ^ mix(length_));
}

std::string ContentHash::hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    std::uint64_t v = value();
    // Fills from the last digit backwards, so leading zeros stay: 0x2f ends in "002f".
    for (int i = 15; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kDigits[v & 15];
        v >>= 4;
    }
    return out;
}

}  // namespace bake
