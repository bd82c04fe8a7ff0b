/*
 * Gives the map tests their waits, their player level and their way past the daily spin. settle()
 * holds on for as long as the stage is in transition, while the other waits poll the profile or
 * the scene a bounded number of times. closeDailySpinIfOffered() leads on to closeDailySpin(),
 * which gets the spin from waitForDailySpin().
 */
#include "scenarios/MapScenario.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/popups/DailySpin.h"

engine::Scene* MapScenario::runningScene() {
    return engine::Engine::stage().runningScene();
}

void MapScenario::settle() {
    while (engine::Engine::stage().isInTransition()) {
        wait(0.25);
    }
    wait(0.5);
}

void MapScenario::becomeSeasoned(int level) {
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    VizirClient::PLAYER_SERVER_PROFILE_DATA experience;
    // Climbing from level L takes 100 L + 10 L^2 points.
    for (int l = profile->getUserLevel(); l < level; ++l) {
        // From level 1 to level 3 the turns add 110 and 240, and the extra point below makes 351.
        experience.levelPoints += 100 * l + 10 * l * l;
    }
    experience.levelPoints += 1;
    // Enough chips for the dearest cards of a few rounds.
    experience.chips = 1000;
    VizirClient::getInstance()->updatePlayerProfileDataToServer(experience, "GAMEPLAY");
    for (int i = 0; i < 20 && profile->getUserLevel() < level; ++i) {
        wait(0.5);
    }
    ASSERT_GE(profile->getUserLevel(), level) << "the server never raised the level";
    profile->setIsUserLevelUp(false);
}

DailySpin* MapScenario::waitForDailySpin() {
    DailySpin* spin = nullptr;
    // Looks up to 60 times, half a second apart, so for about 30 seconds; spin stays nullptr when
    // nothing turns up.
    for (int i = 0; i < 60 && !(spin = runningScene()->findChild<DailySpin>(Tags::TAG_DAILY_SPIN)); ++i) {
        wait(0.5);
    }
    for (int i = 0; spin && i < 20 && !spin->isBuilt(); ++i) {
        wait(0.25);
    }
    wait(0.5);
    return spin;
}

void MapScenario::closeDailySpin() {
    DailySpin* spin = waitForDailySpin();
    ASSERT_NE(spin, nullptr) << "the day map never offered the daily spin";
    tapPath(*spin, {DailySpin::kLayoutRoot, DailySpin::kCloseButton});
    wait(0.6);
    ASSERT_EQ(runningScene()->findChild(Tags::TAG_DAILY_SPIN), nullptr);
}

void MapScenario::closeDailySpinIfOffered() {
    wait(1);
    if (runningScene()->findChild(Tags::TAG_DAILY_SPIN)) {
        closeDailySpin();
    }
}
