#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace server {

/// Where the server's chance comes from: ball orders, cards, house players, tokens and session
/// hashes. A seeded source replays a game; the system source is unpredictable.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual std::uint64_t next() = 0;

    /// A uniform integer from lo to hi, both included.
    int uniform(int lo, int hi);
    /// Lower-case hexadecimal text of the given number of random bytes.
    std::string hex(int bytes);
};

/// Reads the operating system's random source.
class SystemRandom final : public RandomSource {
  public:
    std::uint64_t next() override;

  private:
    std::random_device device_;
};

/// A repeatable source for tests and simulations.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t next() override { return engine_(); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace server
