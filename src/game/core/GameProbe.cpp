/*
 * Copies the player's figures from the live managers into a plain struct, and destroys those
 * managers to reset the game.
 */
#include "game/GameProbe.h"
#include "game/popups/TutorialLayer.h"

#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/social/FacebookManager.h"
#include "game/vizir/PlayVizir.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"

namespace game {

ProfileProbe probeProfile() {
    ProfileProbe p;
    auto* profile = PlayerProfileManager::getInstance();
    p.id = std::to_string(profile->getPlayerUserID());
    p.coins = profile->getVizirCoins();
    p.chips = profile->getVizirCredits();
    p.level = profile->getUserLevel();
    if (engine::Scene* scene = engine::Engine::stage().runningScene()) {
        for (const engine::NodePtr& child : scene->children()) {
            // Held chips are read only while the running scene has a PlayVizir as a direct child;
            // otherwise the field keeps its default.
            if (dynamic_cast<const PlayVizir*>(child.get())) {
                p.heldChips = PlayVizir::cardCostToBeDeductedFromServer;
            }
        }
    }
    for (const PowerEntry& entry : PowerManager::getInstance()->getAvailablePowerUps()) {
        int kind = entry->getPowerName();
        if (kind >= 0 && kind < static_cast<int>(p.powers.size())) {
            // Entries of the same kind add up, and a kind outside the array is skipped.
            p.powers[kind] += entry->getTotalAvailableCount();
        }
    }
    return p;
}

void resetGame() {
    // GameSceneManager goes before CityDataManager because it keeps a raw pointer to it from its
    // constructor.
    VizirClient::destroyInstance();
    SceneManager::GameSceneManager::destroyInstance();
    FacebookManager::destroyInstance();
    CityDataManager::destroyInstance();
    PowerManager::destroyInstance();
    PlayerProfileManager::destroyInstance();
    // What lasts for one run of the game.
    TutorialLayer::isBidCardSelected = false;
}

}  // namespace game
