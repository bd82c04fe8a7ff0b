// The monkey in CI: a short stretch for a few seeds, as a guest and connecting on the title. The
// long run and the replay of a failure are the MonkeyLong tests, disabled in CI:
//
//   VIZIR_MONKEY_SEEDS=1,2,3,4 VIZIR_MONKEY_ACTIONS=25000 monkey_tests
//       --gtest_also_run_disabled_tests --gtest_filter='MonkeyLong.*'

#include "monkey/Monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

long fromEnvironment(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

std::vector<std::uint64_t> seedsFromEnvironment(std::vector<std::uint64_t> fallback) {
    const char* v = std::getenv("VIZIR_MONKEY_SEEDS");
    if (!v || !*v) {
        return fallback;
    }
    std::vector<std::uint64_t> seeds;
    std::stringstream in(v);
    std::string one;
    while (std::getline(in, one, ',')) {
        seeds.push_back(std::strtoull(one.c_str(), nullptr, 10));
    }
    return seeds;
}

void play(monkey::MonkeyOptions options) {
    options.trace = options.trace || fromEnvironment("VIZIR_MONKEY_TRACE", 0) != 0;
    monkey::Monkey m(options);
    monkey::MonkeyReport report = m.run();
    std::cout << report.summary() << std::endl;
    EXPECT_TRUE(report.ok()) << report.summary();
    EXPECT_EQ(report.actions, options.actions);
}

}  // namespace

TEST(Monkey, AGuestTapsDragsTypesAndPressesBackWithoutHarm) {
    for (std::uint64_t seed : {101u, 102u}) {
        play({.seed = seed, .actions = 800});
    }
}

TEST(Monkey, APlayerWhoConnectsOnTheTitleComesToNoHarm) {
    play({.seed = 201, .actions = 600, .signedIn = true});
}

TEST(MonkeyLong, DISABLED_Guests) {
    for (std::uint64_t seed : seedsFromEnvironment({1, 2, 3, 4})) {
        play({.seed = seed, .actions = static_cast<int>(fromEnvironment("VIZIR_MONKEY_ACTIONS", 25000))});
    }
}

TEST(MonkeyLong, DISABLED_Connected) {
    for (std::uint64_t seed : seedsFromEnvironment({11, 12})) {
        play({.seed = seed,
              .actions = static_cast<int>(fromEnvironment("VIZIR_MONKEY_ACTIONS", 25000)),
              .signedIn = true});
    }
}

/// Replays one seed up to a number of actions, with every action written out.
TEST(MonkeyLong, DISABLED_Replay) {
    play({.seed = static_cast<std::uint64_t>(fromEnvironment("VIZIR_MONKEY_SEED", 1)),
          .actions = static_cast<int>(fromEnvironment("VIZIR_MONKEY_ACTIONS", 1000)),
          .trace = true,
          .signedIn = fromEnvironment("VIZIR_MONKEY_CONNECTED", 0) != 0});
}
