#pragma once
// The local game server, run inside the driver on its simulated clock and answered without sockets.

#include "engine/base/Clock.h"
#include "engine/net/HttpClient.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace drive {

class LocalServerLink {
  public:
    LocalServerLink(const engine::Clock& clock, const std::filesystem::path& dataDir, std::uint64_t seed);
    ~LocalServerLink();

    /// The base address the game is given; requests to it never leave the process.
    std::string baseUrl() const { return "http://127.0.0.1:8084"; }
    engine::HttpResponse handle(const engine::HttpRequest& request);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace drive
