/*
 * Reads the saved identifier and returns it if it is well formed; otherwise makes a new one from
 * kernel random bytes and tries to save it. A damaged file is moved aside before its place is
 * written again. Trouble with the file is logged and does not stop the game: the caller gets an
 * identifier even when it cannot be saved.
 */
#include "desktop/DeviceIdentity.h"

#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace desktop {

namespace {

constexpr std::size_t kBytes = 16;

std::array<unsigned char, kBytes> randomBytes() {
    std::array<unsigned char, kBytes> bytes{};
    std::size_t got = 0;
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ssize_t n = ::read(fd, bytes.data(), bytes.size());
        got = n > 0 ? static_cast<std::size_t>(n) : 0;
        ::close(fd);
    }
    // A short read counts as a failure too, and the whole array is then filled again.
    if (got < bytes.size()) {
        // No /dev/urandom (a bare container): the kernel's generator directly.
        ssize_t n = ::getrandom(bytes.data(), bytes.size(), 0);
        if (n != static_cast<ssize_t>(bytes.size())) {
            engine::log::error("no source of random bytes for the device identifier");
        }
    }
    return bytes;
}

}  // namespace

bool DeviceIdentity::isWellFormed(std::string_view id) {
    // Upper-case digits are refused, so a file edited to hold them is treated as damaged.
    return id.size() == kBytes * 2 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string DeviceIdentity::loadOrCreate(const std::filesystem::path& file) {
    std::string error;
    if (auto text = engine::AtomicFile::read(file, &error)) {
        std::string id = *text;
        // The file is written with a line end, which is not part of the identifier.
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) {
            id.pop_back();
        }
        if (isWellFormed(id)) {
            return id;
        }
        // Setting this sends readable but malformed text down the same path as a failed read.
        error = "not an identifier";
    }
    bool keep = true;
    // An empty error means that there was neither text nor a complaint from reading, so there is
    // nothing to set aside.
    if (!error.empty()) {
        auto aside = engine::AtomicFile::setAside(file);
        // What cannot be moved is never overwritten: the new identifier then lasts this run only.
        keep = aside.has_value();
        engine::log::error("device identifier in {} is unreadable ({}); {}", file.string(), error,
                           keep ? "moved to " + aside->string() : std::string("left as it is"));
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : randomBytes()) {
        // High half first: byte 0xa7 gives "a7", so 16 bytes make the 32 digits that
        // isWellFormed() asks for.
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    if (!keep) {
        return id;
    }
    // If this fails the identifier still serves this run, but the next start finds no saved copy
    // and makes another.
    if (std::string why = engine::AtomicFile::write(file, id + "\n", 0600); !why.empty()) {
        engine::log::error("cannot keep the device identifier: {}", why);
    }
    return id;
}

}  // namespace desktop
