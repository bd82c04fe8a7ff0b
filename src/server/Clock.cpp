/*
 * Cuts the system clock's reading to whole milliseconds; it can step back when the system time is
 * corrected.
 */
#include "server/Clock.h"

#include <chrono>

namespace server {

std::int64_t SystemClock::nowMillis() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace server
