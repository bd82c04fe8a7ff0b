#pragma once
// This process's memory as the kernel counts it, in KiB: what it holds now and the most it held.

#include <fstream>
#include <string>

namespace bench {

inline long statusField(const std::string& name) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name + ":", 0) == 0) {
            return std::stol(line.substr(name.size() + 1));
        }
    }
    return 0;
}

inline long residentKiB() {
    return statusField("VmRSS");
}

inline long peakResidentKiB() {
    return statusField("VmHWM");
}

}  // namespace bench
