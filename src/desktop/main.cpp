#include "desktop/Host.h"

#ifdef __SANITIZE_ADDRESS__
// The window system stays open until the process ends (see GameWindow), so the session bus's
// buffers are still held at exit: not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv) {
    return desktop::Host::run(argc, argv);
}
