/*
 * Shapes the 64-bit draws of next() into ranged integers and hexadecimal text.
 */
#include "server/RandomSource.h"

namespace server {

int RandomSource::uniform(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    // For 1 to 6 the span is 6, and the top four of the 64-bit values are drawn again.
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t value = next();
    while (value >= limit) {
        value = next();
    }
    return lo + static_cast<int>(value % span);
}

std::string RandomSource::hex(int bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(static_cast<std::size_t>(bytes) * 2);
    std::uint64_t pool = 0;
    for (int i = 0; i < bytes; ++i) {
        // One draw serves eight bytes, lowest first, so 10 bytes take two draws and give 20
        // characters.
        if (i % 8 == 0) {
            pool = next();
        }
        const auto byte = static_cast<unsigned>(pool & 0xff);
        pool >>= 8;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

std::uint64_t SystemRandom::next() {
    // Each device draw gives 32 bits, so two of them fill the result.
    return (static_cast<std::uint64_t>(device_()) << 32) ^ device_();
}

}  // namespace server
