#include "desktop/Host.h"

int main(int argc, char** argv) {
    return desktop::Host::run(argc, argv);
}
