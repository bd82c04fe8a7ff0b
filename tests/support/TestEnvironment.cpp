// Every test program starts with no display and no sound card, and finds the baked assets,
// unless its environment says otherwise.

#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("VIZIR_ASSETS", VIZIR_TEST_ASSETS, 0);
    }
};

const TestEnvironment environment;

}  // namespace
