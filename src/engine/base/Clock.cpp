/*
 * Turns the system clock's ticks into seconds, keeping the fraction.
 */
#include "engine/base/Clock.h"

namespace engine {

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
