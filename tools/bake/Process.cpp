/*
 * Starts the child with posix_spawnp and sends its output to a log file in the working folder,
 * which is read back and removed once the child has ended. With a file in place of a pipe, the
 * child never blocks on a reader while this thread waits for it.
 */
#include "bake/Process.h"

#include "bake/SourceFiles.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

extern char** environ;

namespace bake {

ProcessResult Process::run(const std::vector<std::string>& arguments,
                           const std::filesystem::path& directory) {
    // Atomic, so that calls from several threads get log names of their own.
    static std::atomic<int> serial{0};
    const auto log = directory / (".output" + std::to_string(serial++));
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The folder changes last, so that a relative log path above is still resolved from the
    // parent's own folder.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    ProcessResult result;
    if (started != 0) {
        result.output = arguments[0] + " cannot be started; is its package installed?";
        return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal may interrupt the wait; only other errors end it.
        if (errno != EINTR) {
            result.output = "lost track of " + arguments[0];
            return result;
        }
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    try {
        result.output = readWholeFile(log);
    } catch (const std::runtime_error&) {
    }
    std::error_code error;
    std::filesystem::remove(log, error);
    return result;
}

}  // namespace bake
