/*
 * Starts the program named by self as a child process and measures the time until the child has
 * its picture up. In the parent, runChild spawns the child with a pipe and a fresh home folder,
 * and waits for one line of figures on the pipe. In the child, runLaunchChild opens either a bare
 * window or the whole game and sends that line once the picture has been shown, with the peak
 * memory at that moment. The newline ends the wait, so a child that quits without it counts as
 * failed.
 */
#include "Launch.h"

#include "Memory.h"
#include "desktop/Host.h"
#include "drive/Screens.h"
#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

namespace {

void report(int fd) {
    reportFigures(fd, {peakResidentKiB()});
}

int bareWindow(int reportFd) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return 1;
    }
    // As the game opens its window: hidden until the renderer is there, at the same size.
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        return 1;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        return 1;
    }
    SDL_ShowWindow(window);
    SDL_SetRenderDrawColor(renderer, 0x2a, 0x14, 0x63, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Sent after the present, so showing the picture counts, and before the clean-up, which does
    // not.
    report(reportFd);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

void reportFigures(int reportFd, const std::vector<long>& figures) {
    std::string line;
    for (long f : figures) {
        line += std::to_string(f) + " ";
    }
    // The parent reads up to this newline; the figures 5120 and 7 go out as "5120 7 " and the
    // line's end.
    line += "\n";
    [[maybe_unused]] auto written = ::write(reportFd, line.data(), line.size());
}

int runLaunchChild(ChildKind kind, int reportFd, const std::string& dataDir) {
    if (kind == ChildKind::BareWindow) {
        return bareWindow(reportFd);
    }
    // Frame hooks run as a frame starts, after the frame before has been drawn and shown: the first
    // that finds the artwork on the title finds it on the screen.
    engine::Engine::stage().addFrameHook([reportFd, told = false]() mutable {
        // told is kept in the hook between frames, so the report goes out once even if the hook
        // runs again before the stage has ended.
        if (!told && drive::screens::titleShowsArtwork()) {
            report(reportFd);
            told = true;
            engine::Engine::stage().end();
        }
    });
    std::string program = "vizir-tarv";
    std::string flag = "--data-dir";
    std::string folder = dataDir;
    std::vector<char*> args{program.data(), flag.data(), folder.data(), nullptr};
    return desktop::Host::run(static_cast<int>(args.size()) - 1, args.data());
}

std::optional<ChildReport> runChild(const std::string& self, ChildKind kind, double timeout, std::string& why,
                                    const std::vector<std::string>& extra) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "vizir-bench-launch-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        why = "no temporary folder";
        return std::nullopt;
    }
    const fs::path home = pattern;
    int fds[2];
    if (::pipe(fds) != 0) {
        why = "no pipe";
        return std::nullopt;
    }
    // A fresh player: no settings, no saved game, no data of an earlier run.
    std::vector<std::string> env;
    // The two variables are left out of the copy; otherwise the child would have each twice and
    // could find the old one.
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("XDG_CONFIG_HOME=", 0) != 0 && v.rfind("XDG_DATA_HOME=", 0) != 0) {
            env.push_back(v);
        }
    }
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("XDG_DATA_HOME=" + (home / "data").string());
    std::vector<char*> envp;
    // The pointers are taken only after env is complete, since a growing vector moves its strings
    // and would leave them dangling.
    for (auto& v : env) {
        envp.push_back(v.data());
    }
    envp.push_back(nullptr);
    std::string program = self;
    std::string childFlag = "--child";
    std::string which = kind == ChildKind::Game ? "game" : kind == ChildKind::Memory ? "memory" : "bare";
    std::string fdFlag = "--report-fd";
    // The child inherits the write end under the same number, so the number alone can be passed to
    // it.
    std::string fd = std::to_string(fds[1]);
    std::string dataFlag = "--child-data";
    std::string data = (home / "data" / "vizir-tarv").string();
    std::vector<std::string> more = extra;
    std::vector<char*> args{program.data(), childFlag.data(), which.data(), fdFlag.data(),
                            fd.data(),      dataFlag.data(),  data.data()};
    for (auto& e : more) {
        args.push_back(e.data());
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (home / "log.txt").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), envp.data());
    // The parent closes its own write end right after this. While it stayed open, read would not
    // see the end of the pipe when the child dies.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::optional<ChildReport> result;
    if (spawned != 0) {
        why = "cannot start " + program;
    } else {
        pollfd p{fds[0], POLLIN, 0};
        std::string got;
        char buffer[64];
        // The limit is in seconds and holds for each wait for more bytes, not for the whole; the
        // line may come in pieces.
        while (got.find('\n') == std::string::npos && ::poll(&p, 1, static_cast<int>(timeout * 1000)) > 0) {
            ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
        }
        // Taken before the figures are parsed and the child's exit is waited for, so neither
        // counts.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (got.find('\n') != std::string::npos) {
            result = ChildReport{seconds, {}};
            std::istringstream figures(got);
            for (long f = 0; figures >> f;) {
                result->figures.push_back(f);
            }
        } else {
            why = "the child never showed its frame (its log: " + (home / "log.txt").string() + ")";
            ::kill(pid, SIGKILL);
        }
        // The wait collects the child, killed or ended by itself, so that no zombie stays and it
        // no longer writes to the folder removed below.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    ::close(fds[0]);
    // After a failure the folder stays, because why names the log in it.
    if (result) {
        std::error_code ec;
        fs::remove_all(home, ec);
    }
    return result;
}

}  // namespace bench
