/*
 * Replaces a file whole by filling a temporary one in the same folder and renaming it over the old
 * name, so a reader meets either the old contents or the new. A write that must last at once syncs
 * the data before the rename and the folder after it. A deferred write hands its path to one
 * background thread, which syncs files in batches. Waiting for deferred writes means waiting until
 * that thread has nothing queued and nothing in hand.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace engine {

namespace {

// Reads errno, so call it straight after the failed call, before another system call can change
// the value.
std::string describeErrno(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

/// Closes a descriptor on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// The system may take fewer bytes than offered: of 10 bytes it may take 4, and the loop then
// offers the other 6. Empty input succeeds without a call.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are offered again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

/// The rename is durable only once the folder that holds the name is on the disk too.
void syncFolder(const std::filesystem::path& folder) {
    Descriptor dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) {
        ::fsync(dir.fd);
    }
}

constexpr std::size_t kMaxReadBytes = 64 * 1024 * 1024;

/// Flushes renamed files to the disk on a thread of its own: each file once, however often it was
/// written while it waited.
class Flusher {
  public:
    static Flusher& shared() {
        // Built on first use and destroyed at normal exit, where the destructor lets the thread
        // finish what is queued.
        static Flusher flusher;
        return flusher;
    }

    void add(const std::filesystem::path& file) {
        {
            std::lock_guard lock(mutex_);
            waiting_.insert(file);
            // The thread starts with the first deferred write, under the lock, so two callers
            // cannot both start it.
            if (!thread_.joinable()) {
                thread_ = std::thread([this] { run(); });
            }
        }
        wake_.notify_all();
    }

    void waitUntilDone() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: run() empties it before it syncs, and busy_ covers that
        // stretch.
        done_.wait(lock, [this] { return waiting_.empty() && !busy_; });
    }

    ~Flusher() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

  private:
    Flusher() = default;

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            // Tested on the queue and not on stopping_, so files still waiting at shutdown get one
            // more round before the thread ends.
            if (waiting_.empty()) {
                return;  // stopping, with everything flushed
            }
            std::set<std::filesystem::path> batch;
            // Taking the whole set lets the lock go during the slow syncs. A file added again
            // meanwhile lands in the new set and is synced once more, with its newer contents.
            batch.swap(waiting_);
            busy_ = true;
            lock.unlock();
            std::set<std::filesystem::path> folders;
            for (const auto& file : batch) {
                Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
                if (in.fd >= 0) {
                    ::fsync(in.fd);
                }
                // Folders are gathered in a set and synced after the files: ten files from one
                // folder cost ten file syncs and one folder sync.
                folders.insert(file.parent_path());
            }
            for (const auto& folder : folders) {
                syncFolder(folder);
            }
            lock.lock();
            busy_ = false;
            done_.notify_all();
        }
    }

    // Guards waiting_, busy_ and stopping_, which both the callers and the thread touch.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::set<std::filesystem::path> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

std::string AtomicFile::write(const std::filesystem::path& file, std::string_view contents, unsigned mode,
                              Flush flush) {
    // The temporary file must share the folder, because rename() cannot cross file systems.
    std::string pattern = file.string() + ".XXXXXX";
    Descriptor tmp{::mkostemp(pattern.data(), O_CLOEXEC)};
    if (tmp.fd < 0) {
        return describeErrno("cannot create a file beside", file);
    }
    // Copied only now, since mkostemp() has put the real name in place of the X's.
    std::filesystem::path tmpPath = pattern;
    auto fail = [&](std::string_view what) {
        // The text is made before unlink(), which could overwrite errno.
        std::string why = describeErrno(what, tmpPath);
        ::unlink(tmpPath.c_str());
        return why;
    };
    // fchmod() sets the mode exactly, whatever the process umask, and before any contents are in
    // the file.
    if (::fchmod(tmp.fd, static_cast<mode_t>(mode)) != 0) {
        return fail("cannot set the mode of");
    }
    if (!writeAll(tmp.fd, contents)) {
        return fail("cannot write");
    }
    if (flush == Flush::Now && ::fsync(tmp.fd) != 0) {
        return fail("cannot flush");
    }
    int fd = tmp.fd;
    // Ownership is given up first, so the destructor does not close the same number again; by then
    // another thread could have been given it.
    tmp.fd = -1;
    if (::close(fd) != 0) {
        return fail("cannot close");
    }
    if (::rename(tmpPath.c_str(), file.c_str()) != 0) {
        return fail("cannot rename");
    }
    if (flush == Flush::Now) {
        syncFolder(file.parent_path());
    } else {
        Flusher::shared().add(file);
    }
    return {};
}

void AtomicFile::waitForFlushes() {
    Flusher::shared().waitUntilDone();
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& file, std::string* error) {
    if (error) {
        error->clear();
    }
    Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) {
        // A missing file leaves the error empty, which is how KeyValueStore::open() tells a first
        // run from an unreadable file.
        if (errno != ENOENT && error) {
            *error = describeErrno("cannot open", file);
        }
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16 * 1024];
    for (;;) {
        ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (error) {
                *error = describeErrno("cannot read", file);
            }
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Tested after each chunk, so a file of exactly the limit passes and one byte more is
        // refused.
        if (bytes.size() > kMaxReadBytes) {
            if (error) {
                *error = "file " + file.string() + " is too large";
            }
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<std::filesystem::path> AtomicFile::setAside(const std::filesystem::path& file) {
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path target = file.string() + ".damaged-" + std::to_string(n);
        // The check for a free name and the move are one step, so no other process can take the
        // name in between. With -1 and -2 taken, the third round yields "-3".
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            return target;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno != EINVAL && errno != ENOSYS) {
            return std::nullopt;
        }
        // A file system without the no-replace rename: a hard link fails the same way on a taken name.
        if (::link(file.c_str(), target.c_str()) == 0) {
            ::unlink(file.c_str());
            return target;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace engine
