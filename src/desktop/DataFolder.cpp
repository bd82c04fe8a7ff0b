/*
 * Makes the player's folder, guards it with an flock on a file inside, and hands both out as one
 * movable object. The lock lives as long as the open descriptor, so exactly one DataFolder may own
 * it: moving passes it on and destruction closes it. The lock file stays on disk afterwards; its
 * presence alone does not mean that a game is running.
 */
#include "desktop/DataFolder.h"

#include "desktop/XdgFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace desktop {

std::filesystem::path DataFolder::defaultFolder() {
    return XdgFolders::data() / "vizir-tarv";
}

std::variant<DataFolder, std::string> DataFolder::claim(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path = fs::absolute(folder, ec);
    if (ec) {
        path = folder;
    }
    // Asked before creating, so that a folder the player already had keeps its permissions.
    bool existed = fs::exists(path, ec);
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path)) {
        return "cannot use the data folder " + path.string() + ": " + (ec ? ec.message() : "not a folder");
    }
    if (!existed) {
        fs::permissions(path, fs::perms::owner_all, ec);
    }
    fs::path lockFile = path / "lock";
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return "cannot use the data folder " + path.string() + ": " + std::strerror(errno);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close() may change errno.
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            return "another Vizir Tarv is already running on the data folder " + path.string();
        }
        return "cannot lock the data folder " + path.string() + ": " + std::strerror(err);
    }
    // The holder's process id, for a person wondering which game it is.
    std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied before writing, or a shorter id would leave old digits behind: 678 over 12345 would
    // read 678, then 5. This happens only once the lock is held, so a refused game leaves the
    // holder's id alone.
    if (::ftruncate(fd, 0) == 0) {
        ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
        (void)written;
    }
    fs::create_directories(path / "files", ec);
    return DataFolder(path, fd);
}

DataFolder::DataFolder(DataFolder&& o) noexcept : path_(std::move(o.path_)), lockFd_(o.lockFd_) {
    // -1 marks the source as owning nothing, so its destructor leaves the descriptor open.
    o.lockFd_ = -1;
}

DataFolder& DataFolder::operator=(DataFolder&& o) noexcept {
    if (this != &o) {
        if (lockFd_ >= 0) {
            ::close(lockFd_);
        }
        path_ = std::move(o.path_);
        lockFd_ = o.lockFd_;
        o.lockFd_ = -1;
    }
    return *this;
}

DataFolder::~DataFolder() {
    if (lockFd_ >= 0) {
        ::close(lockFd_);  // releases the lock
    }
}

}  // namespace desktop
