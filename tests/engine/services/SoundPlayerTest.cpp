/*
 * Runs the shared SoundPlayer with no device, with a dummy device and with one opened in the
 * background, and expects the same results from playTable each time. The fixture writes a small
 * WAV into a temporary asset root and puts a second file just outside it. Both takePlayed and
 * problems::take are emptied in SetUp, since playTable compares exactly what was collected.
 */
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A tenth of a second of a quiet tone, as a 16-bit mono WAV file.
void writeTone(const fs::path& p) {
    const std::uint32_t rate = 22050;
    // 2205 samples of two bytes make 4410 bytes of sound.
    const std::uint32_t samples = rate / 10;
    std::ofstream out(p, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // Counts everything after this field: 36 bytes of headers plus the samples, here 4446.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: one channel of two-byte samples.
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // A square wave of 25 samples up and 25 down, so 22050 / 50 gives 441 Hz.
        u16(static_cast<std::uint16_t>((i % 50) < 25 ? 800 : -800));
    }
}

struct SoundFixture : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("sound-" + std::to_string(::getpid()));
    // Read while the fixture is built, before SetUp points the engine elsewhere, so that TearDown
    // can restore it.
    fs::path savedRoot = Engine::assetRoot();
    SoundPlayer& sound = SoundPlayer::shared();
    void SetUp() override {
        fs::create_directories(root / "sounds");
        writeTone(root / "sounds" / "beep.wav");
        // This file does exist, so a refusal has to come from its place outside the root and not
        // from a missing file.
        std::ofstream(root.string() + "-secret.wav") << "outside";
        Engine::setAssetRoot(root / "");
        sound.takePlayed();
        problems::take();
    }
    void TearDown() override {
        sound.close();
        Engine::setAssetRoot(savedRoot);
        fs::remove_all(root);
        fs::remove(root.string() + "-secret.wav");
    }

    /// Plays the same table of paths; only the good one plays and is recorded.
    void playTable() {
        // For a root named "sound-12" this is "../sound-12-secret.wav".
        std::string outside = "../" + root.filename().string() + "-secret.wav";
        for (std::string refused : {outside, std::string("/etc/passwd"), std::string("sounds/../../x.wav"),
                                    std::string(""), std::string("sounds/missing.mp3")}) {
            SCOPED_TRACE(refused);
            // Zero means nothing was played; a started effect has a positive handle.
            EXPECT_EQ(sound.playEffect(refused), 0);
        }
        int a = sound.playEffect("sounds/beep.wav");
        int b = sound.playEffect("./sounds//beep.wav", true);
        EXPECT_GT(a, 0);
        EXPECT_GT(b, 0);
        EXPECT_NE(a, b);
        sound.stopEffect(b);
        // Paths are recorded as the caller wrote them, so two spellings of one file stay distinct,
        // and refused ones are absent.
        EXPECT_EQ(sound.takePlayed(), (std::vector<std::string>{"sounds/beep.wav", "./sounds//beep.wav"}));
        auto reported = problems::take();
        // One report for each of the five refused paths.
        EXPECT_EQ(reported.size(), 5u);
        EXPECT_NE(std::find(reported.begin(), reported.end(), "file sounds/missing.mp3"), reported.end());
    }
};

}  // namespace

TEST_F(SoundFixture, WithoutADeviceEverythingSucceedsSilently) {
    ASSERT_TRUE(sound.isSilent());
    sound.preloadEffect("sounds/beep.wav");
    playTable();
    sound.pauseAll();
    EXPECT_TRUE(sound.isPaused());
    // Playing while paused still gives a valid handle.
    EXPECT_GT(sound.playEffect("sounds/beep.wav"), 0);
    sound.resumeAll();
    EXPECT_FALSE(sound.isPaused());
    sound.stopAllEffects();
}

TEST_F(SoundFixture, OnTheDummyDeviceEffectsDecodeAndPlayButNothingIsHeard) {
    EXPECT_FALSE(sound.open());  // the dummy driver: the mixer runs, nobody hears it
    EXPECT_TRUE(sound.isSilent());
    sound.preloadEffect("sounds/beep.wav");
    playTable();
    sound.pauseAll();
    int paused = sound.playEffect("sounds/beep.wav");
    EXPECT_GT(paused, 0);
    sound.resumeAll();
    sound.unloadEffect("sounds/beep.wav");  // halts what plays it first
    EXPECT_GT(sound.playEffect("sounds/beep.wav"), 0);
    sound.takePlayed();
}

TEST_F(SoundFixture, OpenedInTheBackgroundTheDeviceArrivesWithTheEffectsPreloadedMeanwhile) {
    sound.openInBackground();
    sound.preloadEffect("sounds/beep.wav");
    sound.preloadEffect("sounds/missing.mp3");
    // The missing file is reported straight away, without waiting for the device.
    EXPECT_EQ(problems::take(), std::vector<std::string>{"file sounds/missing.mp3"});
    // Waits for about two seconds at least before giving up, running a frame on each turn.
    for (int i = 0; i < 400 && !sound.isOpen(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Engine::stage().tick(0);
    }
    ASSERT_TRUE(sound.isOpen());
    EXPECT_TRUE(sound.isSilent());
    playTable();

    // Closed while it still opens, it waits for the opening and closes what it opened.
    sound.close();
    // Closing right after the start must leave nothing open, however far the opening had got.
    sound.openInBackground();
    sound.close();
    EXPECT_FALSE(sound.isOpen());
}
