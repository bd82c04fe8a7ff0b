/*
 * Keeps named values in memory and saves the whole set to one file. Setters change the map and
 * mark it dirty; a hook run by the stage each frame then saves once, however many values changed,
 * and does not wait for the disk. Opening another file or flushing saves at once and does wait.
 * After a failed save the values stay dirty and the frame hook counts down before it tries again.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoreFormat.h"

namespace engine {

namespace {

/// Frames to wait before trying again after a failed write, so that a full disk is not hammered.
constexpr int kRetryFrames = 120;

}  // namespace

// All the state sits in this one object, so reset() can drop it by putting a new one in its place.
struct KeyValueStore::Impl {
    // The map is the truth and the file a copy of it: each save writes all the values, not just
    // the changed ones.
    StoreValues values;
    std::filesystem::path file;
    bool dirty = false;
    // Calls of onFrame() left to sit out after a failed write; it counts down only while there is
    // something to save.
    int retryIn = 0;
    // True from the first failed write to the next good one, so a long run of failures logs one
    // error and the recovery one line.
    bool failing = false;

    /// Frames write without waiting for the disk; the close waits for it.
    void write(AtomicFile::Flush flush) {
        if (file.empty()) {
            dirty = false;  // in memory only
            return;
        }
        std::string why = AtomicFile::write(file, StoreFormat::write(values), 0600, flush);
        if (why.empty()) {
            dirty = false;
            if (failing) {
                log::info("key-value store: written again to {}", file.string());
            }
            failing = false;
            return;
        }
        if (!failing) {
            log::error("key-value store: {}", why);
        }
        failing = true;
        // dirty stays set, so the values are not forgotten. The next 120 frames count down to 0
        // and the one after them writes.
        retryIn = kRetryFrames;
    }

    void onFrame() {
        if (!dirty) {
            return;
        }
        if (retryIn > 0) {
            --retryIn;
            return;
        }
        // The path through write() that flush() and open() use ignores the countdown; it holds
        // back frames alone.
        write(AtomicFile::Flush::Later);
    }

    void put(std::string_view key, StoreValue value) {
        auto it = values.find(key);
        if (it != values.end()) {
            // Setting an equal value costs no write. The type counts too: the integer 1 and the
            // boolean true differ, so going from one to the other marks the store dirty.
            if (it->second == value) {
                return;
            }
            it->second = std::move(value);
        } else {
            values.emplace(std::string(key), std::move(value));
        }
        dirty = true;
    }

    // The pointer leads into the map and is good until that key is removed or the values are
    // replaced.
    const StoreValue* find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
};

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore instance;
    return instance;
}

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {
    // The hook holds the store and looks up impl_ at each call, so it goes on working after
    // reset() has swapped the object.
    Engine::stage().addFrameHook([this] { impl_->onFrame(); });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::open(const std::filesystem::path& file) {
    // Changes still waiting for a frame belong to the old file, so they are saved there before the
    // map is cleared.
    if (impl_->dirty && !impl_->file.empty()) {
        impl_->write(AtomicFile::Flush::Now);
    }
    // Values set before the first open() are dropped here too; they are not merged into the
    // file's.
    impl_->values.clear();
    impl_->dirty = false;
    impl_->failing = false;
    impl_->retryIn = 0;
    // Set before reading, so that each good outcome below leaves the store tied to this file.
    impl_->file = file;

    std::string readError;
    std::optional<std::string> text = AtomicFile::read(file, &readError);
    if (!text && readError.empty()) {
        return;  // a first run: the file appears with the first value
    }
    // Carries the reason for the log: the read error if the file could not be read, else what the
    // parser puts here.
    std::string parseError = readError;
    if (text) {
        if (auto parsed = StoreFormat::read(*text, parseError)) {
            impl_->values = std::move(*parsed);
            return;
        }
    }
    if (auto aside = AtomicFile::setAside(file)) {
        log::error("key-value store: {} is damaged ({}); moved to {}, starting empty", file.string(),
                   parseError, aside->string());
    } else {
        // Never overwrite what could not be moved: keep the values in memory only.
        log::error("key-value store: {} is damaged ({}) and cannot be moved aside; nothing will be saved",
                   file.string(), parseError);
        // With no path, write() just clears the dirty mark, and the file on disk stays as it is.
        impl_->file.clear();
    }
}

void KeyValueStore::reset() {
    // Unsaved changes are dropped, not written. With no file set, the store is back to memory
    // only.
    impl_ = std::make_unique<Impl>();
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    const StoreValue* v = impl_->find(key);
    // The fallback serves two cases: a key that is absent, and a value that does not convert to
    // the type asked for.
    return v ? StoreFormat::asBool(*v).value_or(fallback) : fallback;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const StoreValue* v = impl_->find(key);
    return v ? StoreFormat::asInt(*v).value_or(fallback) : fallback;
}

double KeyValueStore::getDouble(std::string_view key, double fallback) const {
    const StoreValue* v = impl_->find(key);
    return v ? StoreFormat::asDouble(*v).value_or(fallback) : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const StoreValue* v = impl_->find(key);
    // Every stored type has a text form, so the fallback is needed for an absent key alone.
    return v ? StoreFormat::asString(*v) : std::string(fallback);
}

bool KeyValueStore::contains(std::string_view key) const {
    return impl_->find(key) != nullptr;
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    impl_->put(key, value);
}

void KeyValueStore::setInt(std::string_view key, int value) {
    impl_->put(key, value);
}

void KeyValueStore::setDouble(std::string_view key, double value) {
    impl_->put(key, value);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    impl_->put(key, std::string(value));
}

void KeyValueStore::remove(std::string_view key) {
    auto it = impl_->values.find(key);
    // Removing an absent key leaves the store unmarked, so no file is written for it.
    if (it != impl_->values.end()) {
        impl_->values.erase(it);
        impl_->dirty = true;
    }
}

void KeyValueStore::flush() {
    if (impl_->dirty) {
        impl_->write(AtomicFile::Flush::Now);
    }
    // Reached even when nothing is dirty: an earlier frame may have written the file without its
    // having reached the disk yet.
    AtomicFile::waitForFlushes();
}

}  // namespace engine
