/*
 * Gives a test a temporary folder for sources, outputs, cache and state, and runs the baker on it.
 * The constructor lays out the folder and points the options there; a test then edits sources or
 * options, bakes, and reads the outputs back as bytes or times. Sources have to be written and
 * options changed before the bake that should see them, and the destructor removes the folder.
 */
#pragma once
// A copy of the fixture assets in a folder of the test's own, and the means to bake it and look at
// what came out.

#include "bake/Baker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace bake::testing {

class BakeSandbox {
  public:
    /// With `fixture`, the sandbox starts from the fixture assets; without, from an empty folder.
    explicit BakeSandbox(bool fixture = true) {
        // There is no current test outside a running one, so a sandbox has to be built while a
        // test runs.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ =
            std::filesystem::temp_directory_path() / ("bake-" + std::string(test->test_suite_name()) + "-" +
                                                      test->name() + "-" + std::to_string(getpid()));
        // A folder left under the same name would bring old outputs and state into this test.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        if (fixture) {
            std::filesystem::copy(std::filesystem::path(VIZIR_BAKE_FIXTURES) / "assets", root_ / "assets",
                                  std::filesystem::copy_options::recursive);
        } else {
            std::filesystem::create_directories(root_ / "assets");
        }
        options.assets = root_ / "assets";
        options.out = root_ / "build" / "assets";
        options.cache = root_ / "build" / "cache";
        options.state = root_ / "build" / "bake-state.txt";
        // Icons are read from the fixtures even when the sandbox starts empty, so icon:star can be
        // used in both cases.
        options.icons = std::filesystem::path(VIZIR_BAKE_FIXTURES) / "icons.json";
        options.jobs = 4;
    }
    ~BakeSandbox() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    BakeReport bake() { return bake::bake(options); }

    /// Bakes and fails the test on any error.
    BakeReport bakeCleanly() {
        BakeReport report = bake();
        for (const auto& error : report.errors) {
            ADD_FAILURE() << error;
        }
        return report;
    }

    void writeSource(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((options.assets / path).parent_path());
        // The temporary stream closes at the end of the statement, so a bake that follows reads
        // the whole text.
        std::ofstream(options.assets / path, std::ios::binary | std::ios::trunc) << text;
    }

    std::string readSource(const std::string& path) const { return read(options.assets / path); }
    std::string readOutput(const std::string& path) const { return read(options.out / path); }
    bool hasOutput(const std::string& path) const { return std::filesystem::exists(options.out / path); }

    /// Every output file with its modification time.
    std::map<std::string, std::filesystem::file_time_type> times() const {
        std::map<std::string, std::filesystem::file_time_type> out;
        // Throws when the output folder does not exist, so bake first. The keys are relative to it
        // with forward slashes, as the manifests write their outputs.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options.out)) {
            if (entry.is_regular_file()) {
                out[entry.path().lexically_relative(options.out).generic_string()] = entry.last_write_time();
            }
        }
        return out;
    }
    /// Every output file with its bytes.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> out;
        for (const auto& [path, time] : times()) {
            out[path] = readOutput(path);
        }
        return out;
    }

    const std::filesystem::path& root() const { return root_; }

    BakeOptions options;

  private:
    static std::string read(const std::filesystem::path& file) {
        // A missing file reads as an empty string; hasOutput tells the two apart.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path root_;
};

}  // namespace bake::testing
