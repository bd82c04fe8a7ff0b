/*
 * Pays the player for the levels gained and shows the amounts on an animated card. init wires the
 * buttons, starts the entrance and pays straight away, so the reward does not depend on the
 * collect button being pressed. The entrance is a chain in which each piece starts the next, and
 * the buttons take touches only at its end. Collecting then removes the card or starts the next
 * round, depending on the selected map.
 */
#include "game/popups/LevelUp.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/common/PressAnimation.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/popups/PopupParts.h"
#include "game/social/SharePicture.h"
#include "game/vizir/GameOver.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr const char* kLayout = "LevelUP/levelUp.csb";
constexpr const char* kSharePicture = "CompleteCollection/Collection/f_share.png";

constexpr int kCard = 81;
constexpr int kBurst = 83;
constexpr int kTitle = 91;
constexpr int kSparkles = 88;
constexpr int kHourglass = 94;
constexpr int kRays = 84;
constexpr int kStar = 87;
constexpr int kLevelText = 95;
constexpr int kRewardsTitle = 92;
constexpr int kCoinsPanel = 85;
constexpr int kCoinsHolder = 16;
constexpr int kCoinsText = 19;
constexpr int kPowersPanel = 86;
constexpr int kPowersHolder = 17;
constexpr int kPowersText = 20;
constexpr int kCollectButton = 89;
constexpr int kShareButton = 169;

// Both amounts are multiplied by the sum of the level numbers passed, not by how many levels there
// were.
constexpr int kCoinsPerLevel = 20;
constexpr int kPowerUpsPerLevel = 2;
constexpr float kButtonScale = 0.61f;
/// The card's buttons stand smaller than their pictures, and settle smaller still once pressed.
constexpr Pulse kLevelUpButtonPulse{0.4f, 0.1f, 0.6f, 0.1f};

/// One scale change of an entrance: to a scale over a time.
struct ScaleStep {
    float seconds;
    float to;
};

/// Fades a node in from nothing while it runs from `startScale` through the scale steps, then
/// runs `next` (when the scaling ends, or the fade where there is none).
void appear(engine::Node& node, float fade, float startScale, const std::vector<ScaleStep>& scaling,
            std::function<void()> next) {
    node.setOpacity(0);
    if (scaling.empty()) {
        // Without scale steps, startScale is not used and the node keeps the scale it has.
        node.runAction(engine::sequence({engine::fadeIn(fade), engine::callFunc(std::move(next))}));
        return;
    }
    node.setScale(startScale);
    // The fade runs beside the scaling, and next waits for the scaling alone: with a fade of 0.3
    // and steps of 0.5 and 0.2 seconds, it runs after 0.7.
    node.runAction(engine::fadeIn(fade));
    std::vector<engine::FiniteActionPtr> steps;
    steps.reserve(scaling.size() + 1);
    for (const ScaleStep& s : scaling) {
        steps.push_back(engine::scaleTo(s.seconds, s.to));
    }
    steps.push_back(engine::callFunc(std::move(next)));
    node.runAction(engine::sequence(std::move(steps)));
}

}  // namespace

// Level 5 with 2 gained sums 5 and 4 to 9, which pays 180 coins and 18 power-ups. A gain above the
// level is cut to the level, so the lowest number added is 1. A negative gain, or a level of 0 or
// below, pays nothing.
LevelUpReward levelUpReward(int level, int gained) {
    // Levels passed are those between the old level and the new one, none of them below 1.
    const int passed = std::clamp(gained, 0, std::max(level, 0));
    std::int64_t levels = 0;
    for (int i = 0; i < passed; ++i) {
        levels += level - i;
    }
    // Capped before multiplying, so that a huge gain cannot overflow on its way to the cap.
    const std::int64_t capped = std::min<std::int64_t>(levels, std::numeric_limits<int>::max());
    auto times = [capped](int each) {
        // The product is taken in 64 bits and cut to the largest int before the cast, so a capped
        // sum still gives a valid amount.
        return static_cast<int>(std::min<std::int64_t>(capped * each, std::numeric_limits<int>::max()));
    };
    return {times(kCoinsPerLevel), times(kPowerUpsPerLevel)};
}

std::shared_ptr<LevelUp> LevelUp::create() {
    return engine::make<LevelUp>();
}

// Puts the card in a scene of its own, while create gives the bare layer to add to another node.
engine::ScenePtr LevelUp::createScene() {
    return engine::Scene::with(create());
}

LevelUp::~LevelUp() {
    popups::emptyTextureCache();
}

bool LevelUp::init() {
    popups::addShade(*this);
    layoutRoot_ = &engine::addLayout(*this, kLayout);
    setVisibility();
    return true;
}

void LevelUp::setVisibility() {
    engine::Node& card = layoutRoot_->child(kCard);
    collectButton_ = &card.child<engine::Button>(kCollectButton);
    shareButton_ = &card.child<engine::Button>(kShareButton);
    shareButton_->loadTextures(kSharePicture, kSharePicture, kSharePicture);
    for (engine::Button* button : {collectButton_, shareButton_}) {
        // Both buttons stay hidden and deaf to touches until the last step of the entrance enables
        // them.
        button->setTouchEnabled(false);
        button->setOpacity(0);
    }
    collectButton_->addTouchEventListener([this](engine::Widget&, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended && !popups::socialLoginOpen()) {
            collect();
        }
    });
    shareButton_->addTouchEventListener([this](engine::Widget&, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended && !popups::socialLoginOpen()) {
            share();
        }
    });
    startEntrance();
    payReward();
}

void LevelUp::payReward() {
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    PowerManager* pool = PowerManager::getInstance();
    VizirClient* client = VizirClient::getInstance();
    const int level = profile->getUserLevel();
    // Read before the count is cleared below; reward_ keeps the amounts for the labels, the
    // balances and the server.
    reward_ = levelUpReward(level, profile->getLevelUpCount());

    engine::Node& card = layoutRoot_->child(kCard);
    card.child(kCoinsPanel)
        .child(kCoinsHolder)
        .child<engine::Label>(kCoinsText)
        .setString(std::to_string(reward_.coins));
    card.child(kPowersPanel)
        .child(kPowersHolder)
        .child<engine::Label>(kPowersText)
        .setString(std::to_string(reward_.powerUps));
    card.child(kStar).child<engine::Label>(kLevelText).setString(std::to_string(level));

    profile->setVizirCoins(profile->getVizirCoins() + reward_.coins);
    // The power-up amount counts in two places: it is added to the credits, sent as chips, and
    // also to the number of power-ups.
    profile->setVizirCredits(profile->getVizirCredits() + reward_.powerUps);
    profile->setPowerUpCount(profile->getPowerUpCount() + reward_.powerUps);
    // Cleared once paid, so another card does not pay for the same levels again.
    profile->setLevelUpCount(0);

    VizirClient::PLAYER_SERVER_PROFILE_DATA change;
    change.coins = reward_.coins;
    change.chips = reward_.powerUps;
    // The drawn kinds are remembered because each draw is random: the report to the server and the
    // local counts below must name the same ones.
    std::vector<int> drawn;
    for (int i = 0; i < reward_.powerUps; ++i) {
        drawn.push_back(pool->getRandomAwardedPowerUpIndex());
        VizirClient::shortPowerUpTag(drawn.back(), change, ClientRecords::POWER_ALLOTTED);
    }
    client->updatePlayerProfileDataToServer(change, client->statusTypes.gamePlay);
    const auto owned = pool->getAvailablePowerUps();
    for (const int kind : drawn) {
        // A kind outside the list is passed over, so it cannot index past the end.
        if (kind >= 0 && kind < static_cast<int>(owned.size())) {
            owned[static_cast<std::size_t>(kind)]->setTotalAvailableCount(
                owned[static_cast<std::size_t>(kind)]->getTotalAvailableCount() + 1);
        }
    }
}

void LevelUp::startEntrance() {
    engine::Node& card = layoutRoot_->child(kCard);
    // All pieces are hidden up front, otherwise they would show on the card before their turn.
    for (int tag :
         {kBurst, kTitle, kHourglass, kSparkles, kRays, kStar, kRewardsTitle, kCoinsPanel, kPowersPanel}) {
        card.child(tag).setOpacity(0);
    }
    engine::Node& levelText = card.child(kStar).child(kLevelText);
    levelText.setOpacity(0);

    // Each piece comes in when the one before it is in.
    auto buttons = [this] {
        // The chain is written from its end: each piece captures the one after it by value, since
        // these locals are gone when the callbacks run. Read it upwards from the last line. The
        // buttons come about 5.1 seconds after the start, by the sum of the times.
        for (engine::Button* button : {collectButton_, shareButton_}) {
            appear(*button, 0.3f, 4, {{0.3f, 3}, {0.2f, kButtonScale}},
                   [button] { button->setTouchEnabled(true); });
        }
    };
    auto panels = [&card, buttons] {
        appear(card.child(kCoinsPanel), 0.3f, 1, {}, [] {});
        // Both panels fade in together, but only this one leads on, or the buttons would make
        // their entrance twice.
        appear(card.child(kPowersPanel), 0.3f, 1, {}, buttons);
    };
    auto rewardsTitle = [&card, panels] { appear(card.child(kRewardsTitle), 0.3f, 1, {}, panels); };
    auto level = [&levelText, rewardsTitle] {
        appear(levelText, 0.3f, 0.1f, {{0.3f, 3}, {0.2f, 1}}, rewardsTitle);
    };
    auto star = [&card, level] {
        // Read before appear sets the scale to 4, so the star settles at the size the layout gave
        // it.
        const float scale = card.child(kStar).scale();
        appear(card.child(kStar), 0.3f, 4, {{0.3f, 0.3f}, {0.2f, scale}}, level);
    };
    auto rays = [&card, star] {
        engine::Node& node = card.child(kRays);
        appear(node, 0.3f, 1, {}, [&node, star] {
            // The turning never ends, so the star is started beside it and not after it.
            node.runAction(engine::repeatForever(engine::rotateBy(5.0f, 360)));
            star();
        });
    };
    auto sparkles = [&card, rays] { appear(card.child(kSparkles), 0.1f, 5, {{0.5f, 1}}, rays); };
    auto hourglass = [&card, sparkles] { appear(card.child(kHourglass), 0.5f, 1, {}, sparkles); };
    auto title = [&card, hourglass] { appear(card.child(kTitle), 0.5f, 1, {}, hourglass); };
    auto burst = [&card, title] { appear(card.child(kBurst), 0.5f, 1, {}, title); };
    appear(card, 0.3f, 4, {{0.5f, 0.3f}, {0.2f, 1}}, burst);
}

void LevelUp::collect() {
    // Disabled at the first press, so a second tap during the pulse cannot remove the card or
    // start a round again.
    collectButton_->setEnabled(false);
    playPulse(*collectButton_, kLevelUpButtonPulse, [this] {
        // The reward is already paid by now; the map only decides what follows the card.
        if (CityDataManager::getInstance()->getSelectedMapTag() == CityDataManager::MAP_SLOTS) {
            removeFromParent();
        } else {
            GameOver::startNextRound();
        }
    });
}

bool LevelUp::collectIfOffered() {
    // The first test fails until the entrance is over, and the second once collecting has begun.
    // The result tells the caller whether this call collected.
    if (!collectButton_->isTouchEnabled() || !collectButton_->isEnabled()) {
        return false;
    }
    collect();
    return true;
}

void LevelUp::share() {
    // Sharing leaves the card up and the collect button as it was.
    playPulse(*shareButton_, kLevelUpButtonPulse, [this] {
        SharePicture::shareCardOnce(layoutRoot_->child(kCard), *shareButton_, SharePicture::wonItemCaption());
    });
}
