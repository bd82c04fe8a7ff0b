#pragma once
// The device identifier that names a guest player to the game server: random, made once, and kept
// in a file of its own so that it outlives a damaged key-value store.

#include <filesystem>
#include <string>

namespace desktop {

class DeviceIdentity {
  public:
    /// The identifier kept in `file`; a missing or unreadable one is replaced by a new one (the
    /// unreadable file set aside). 32 lower-case hex digits.
    static std::string loadOrCreate(const std::filesystem::path& file);
    static bool isWellFormed(std::string_view id);
};

}  // namespace desktop
