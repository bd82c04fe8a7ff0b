#pragma once
// The game's persistent settings: a handful of named booleans, integers, reals and texts.
//
// The file lives in the data folder, readable by its owner only (it holds the session hash), and
// is replaced atomically after each frame that changed a value; the frame does not wait for the disk
// to take it (the system holds the new file at once), the close does. A file that cannot be read is
// set aside, not overwritten.
// A key that was never written reads as the default the caller gives.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
  public:
    /// The process-wide store. Until open() is called it holds values in memory only.
    static KeyValueStore& shared();

    /// Reads the file (creating nothing yet); a damaged file is moved aside to "<name>.damaged-<n>".
    void open(const std::filesystem::path& file);
    /// Forgets every value and the file (between tests).
    void reset();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool contains(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    /// Writes the file now and waits until it is on the disk (setters also write, at most once a
    /// frame, without waiting).
    void flush();

    struct Impl;

  private:
    KeyValueStore();
    ~KeyValueStore();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
