#include "desktop/Host.h"

#ifdef __SANITIZE_ADDRESS__
// Buffers that the session bus library keeps until the process ends: not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv) {
    return desktop::Host::run(argc, argv);
}
