/*
 * Holds the one shared set of counters, made on first use.
 */
#include "engine/base/WorkCounts.h"

namespace engine {

WorkCounts& WorkCounts::shared() {
    static WorkCounts counts;
    return counts;
}

}  // namespace engine
