#pragma once
// Runs a program of the build (the game itself, Xvfb, xdotool) with its own environment, its
// output caught in a file, and waits for it with a time limit.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

/// The folder that holds this test program, where the build puts the game too.
inline std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// The full path of a program on PATH, or nothing.
inline std::optional<std::filesystem::path> findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::filesystem::path p = std::filesystem::path(dir) / name;
        if (::access(p.c_str(), X_OK) == 0) {
            return p;
        }
    }
    return std::nullopt;
}

class ProgramRunner {
  public:
    /// `env` changes the current environment: a value sets a variable, nothing removes it. The
    /// program starts in `workingFolder`, or in this one when none is given.
    ProgramRunner(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::map<std::string, std::optional<std::string>>& env,
                  const std::filesystem::path& output, const std::filesystem::path& workingFolder = {})
        : output_(output) {
        std::map<std::string, std::string> vars;
        for (char** e = environ; *e; ++e) {
            std::string kv = *e;
            std::size_t eq = kv.find('=');
            vars[kv.substr(0, eq)] = eq == std::string::npos ? "" : kv.substr(eq + 1);
        }
        for (auto& [k, v] : env) {
            if (v) {
                vars[k] = *v;
            } else {
                vars.erase(k);
            }
        }
        std::vector<std::string> envText;
        for (auto& [k, v] : vars) {
            envText.push_back(k + "=" + v);
        }
        std::vector<std::string> argText{program.string()};
        argText.insert(argText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argText) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : envText) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (!workingFolder.empty()) {
            posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
        }
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }

    ~ProgramRunner() {
        if (pid_ > 0 && !exitCode_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    /// The exit code once it ends within `seconds` (128 + signal for a killed one), else nothing.
    std::optional<int> wait(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!exitCode_ && pid_ > 0) {
            int status = 0;
            pid_t got = ::waitpid(pid_, &status, WNOHANG);
            if (got == pid_) {
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (std::chrono::steady_clock::now() > end) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return exitCode_;
    }

    std::string output() const {
        std::ifstream in(output_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    /// Waits until the output holds `text`; answers whether it came within `seconds`.
    bool waitForOutput(const std::string& text, double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (output().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end || wait(0)) {
                return output().find(text) != std::string::npos;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

  private:
    std::filesystem::path output_;
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

/// An environment for the game with no display and folders of the test's own, so that the player's
/// are never touched.
inline std::map<std::string, std::optional<std::string>> isolatedGameEnvironment(
    const std::filesystem::path& dir) {
    return {{"XDG_CONFIG_HOME", (dir / "config").string()},
            {"XDG_DATA_HOME", (dir / "data").string()},
            {"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"XDG_RUNTIME_DIR", std::nullopt},
            {"SDL_VIDEODRIVER", std::nullopt},
            {"SDL_AUDIODRIVER", "dummy"}};
}

/// Runs a program to its end and answers its exit code and output.
inline std::pair<int, std::string> runToEnd(const std::filesystem::path& program,
                                            const std::vector<std::string>& args,
                                            const std::map<std::string, std::optional<std::string>>& env,
                                            const std::filesystem::path& output, double seconds = 30) {
    ProgramRunner p(program, args, env, output);
    std::optional<int> code = p.wait(seconds);
    return {code.value_or(-1), p.output()};
}

}  // namespace testing_support
