// The picture a big win shares: the screen with the win's overlay, its buttons left out.

#include "scenarios/SlotScenario.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/DecodedImage.h"
#include "engine/storage/AtomicFile.h"
#include "game/slots/SlotsGamePlay.h"

#include <cstdlib>
#include <filesystem>

// One test drives a whole share: it arranges a big win, spins, taps share, reads the captured file
// back from disk, then continues until the overlay is gone.
class BigWinShare : public SlotScenario {};

TEST_F(BigWinShare, ThePictureIsTheScreenWithTheWinAndTheButtonsComeBack) {
    using game::slots::WinTier;
    enterSlotsMap();
    ASSERT_NE(&enterCity(0), nullptr);
    // Must come before the spin it arranges; wins that also bring a chest or cards are turned
    // down.
    ASSERT_TRUE(arrangeNextSpin([](const game::slots::SpinResult& r) {
        return game::slots::winTier(r.win, r.stake.total()) == WinTier::Big && !r.chest && r.cards.empty();
    }));
    press(SlotsGamePlay::kSpinButton);
    // Waits at most 40 × 0.25 = 10 seconds, and less once the overlay exists.
    for (int i = 0; i < 40 && !machine()->winOverlay(); ++i) {
        wait(0.25);
    }
    ASSERT_NE(machine()->winOverlay(), nullptr);
    wait(1.5);
    shot("big-win");
    const auto file = engine::Engine::writablePath() / "screen.png";
    // Without this, a picture left by an earlier run could pass for the new one.
    std::filesystem::remove(file);
    tap(*machine()->shareItem());
    wait(1);
    auto bytes = engine::AtomicFile::read(file);
    // A missing file and an undecodable one both end as nullopt.
    auto picture = bytes ? engine::DecodedImage::decode(*bytes) : std::nullopt;
    ASSERT_TRUE(picture) << "the big win was captured";
    // Only the shape counts, 1.775 give or take 0.01, whatever the pixel size.
    EXPECT_NEAR(static_cast<float>(picture->width()) / static_cast<float>(picture->height()),
                1136.0f / 640.0f, 0.01f);
    if (const char* folder = std::getenv("VIZIR_SHOTS")) {
        std::filesystem::copy_file(file, std::filesystem::path(folder) / "big-win-picture.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    engine::MessageBox::dismissAll();
    EXPECT_TRUE(machine()->continueItem()->isVisibleOnScreen()) << "the buttons come back after the picture";
    tap(*machine()->continueItem());
    wait(0.5);
    EXPECT_EQ(machine()->winOverlay(), nullptr);
}
