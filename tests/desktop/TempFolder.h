/*
 * Gives a test its own directory, named after the process, suite, test and a running number, and
 * two helpers that read and write whole files.
 */
#pragma once
// A fresh folder for one test, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        static int made = 0;
        // There is no current test outside a running one, so make the folder inside a test or its
        // fixture.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("vt-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name() +
                "-" + std::to_string(++made));
        // Process numbers are reused, so an earlier run may have left a folder of this name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
};

// A file that cannot be opened reads as an empty string.
inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace testing_support
