// The payout of the results: everything is settled and reported at its start, then shown.

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/core/AnimationManager.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/GameOverRules.h"

namespace {

// Flight points are in layoutRoot_'s coordinates, because the flying sprites are added to that
// node. kBoxAt is the start of every flight, whatever comes out, so it has to match the place
// where the box is drawn.
constexpr engine::Vec2 kBoxAt{568, 310};
constexpr engine::Vec2 kChipsLanding{243, 125};
constexpr engine::Vec2 kPowersLanding{936, 429};
constexpr const char* kChipPicture = "GameOverScene/Game winning/came-winning-(new)_11.png";
constexpr const char* kRaysPicture = "GameOverScene/rays.png";
constexpr int kFlightZ = 100;
constexpr float kSlotScale = 0.19f;

// Counted from the payout's start, experience runs from 1 s to 3 s, coins to 5 s, chips to 7 s,
// and the box opens at 7.1 s.
constexpr float kCountUpsAfter = 1.0f;
constexpr float kCountUpSeconds = 2.0f;
constexpr float kBoxAfterCountUps = 0.1f;
// The three box times count from the box's opening, not from each other. RunPresentBoxAction
// subtracts neighbours to get its delays (1.5 - 1.0 = 0.5 s), so they must stay in rising order.
constexpr float kBoxItemAfter = 1.0f;
constexpr float kBoxChipsAfter = 1.5f;
constexpr float kBoxPowersAfter = 2.5f;
constexpr float kItemFlightSeconds = 0.5f;
constexpr float kChipsFlightSeconds = 0.5f;
constexpr float kPowerFlightSeconds = 0.4f;

/// Above this much experience the count-up's figure shrinks a point a step, down to kSmallestFont.
constexpr int kLongExperience = 1'000'000;
constexpr float kSmallestFont = 18.0f;

/// Runs a figure from 0 to a value over a time, handing each step's value to `show`.
class CountUp : public engine::FiniteAction {
  public:
    CountUp(float seconds, float to, std::function<void(float)> show)
        : FiniteAction(seconds), to_(to), show_(std::move(show)) {}
    // t is the share of the duration that has passed, so a target of 500 shows 250 at t = 0.5.
    void update(float t) override { show_(to_ * t); }
    engine::ActionPtr clone() const override { return std::make_shared<CountUp>(duration_, to_, show_); }

  private:
    float to_;
    std::function<void(float)> show_;
};

// The label is captured by reference, so the action should run on that same label, as runCountUps
// does. The cast drops the fraction: 12.9 shows as 12, and the full figure appears with the last
// step.
engine::FiniteActionPtr countUp(engine::Label& label, int to) {
    return std::make_shared<CountUp>(kCountUpSeconds, static_cast<float>(to), [&label](float value) {
        label.setString(std::to_string(static_cast<long long>(value)));
    });
}

/// A little hop that says "this changed".
engine::FiniteActionPtr bump(float scale) {
    // Ends at the scale it is given, so callers pass the node's resting scale. It takes 0.27 s,
    // less than the 0.4 s between two power landings, so the next hop reads a scale that has
    // settled again.
    return engine::sequence(
        {engine::easeBackOut(engine::scaleTo(0.12f, scale * 1.35f)), engine::scaleTo(0.15f, scale)});
}

}  // namespace

// Everything that changes the player's holdings happens here in one go, before any animation step
// runs. The animations only display stored results, so cutting them short costs the player
// nothing.
void GameOver::startAnimations() {
    // Keeps one screen from paying twice; the zeroed counters further down do the same between
    // screens.
    if (payoutStarted_) {
        return;
    }
    payoutStarted_ = true;
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    PowerManager* pool = PowerManager::getInstance();
    CityDataManager* cityData = CityDataManager::getInstance();
    VizirClient* client = VizirClient::getInstance();

    using namespace game::vizir;
    const RoundCounters counters{.daubs = profile->roundDaubCount,
                                 .moneySquares = profile->roundMoneySquareCount,
                                 .bingos = profile->roundVizirCount,
                                 .presentBoxes = profile->roundPresentBoxCount};
    const PayoutRates rates{.xpPerDaub = cityRules_.xpPerDaub,
                            .cardPrice = cityRules_.costPerCard,
                            .coinsPerMoneySquare = cityRules_.coinsPerCoinSquareDaub};
    // The room leaves the chips of the bonus in one static and its coins in the other.
    const RankingBonus bonus{.chips = extraCoinsFromLeaderBoardWin, .coins = extraChipsFromLeaderBoardWin};
    // The boxes are drawn once, here, and the draw is kept in boxes_. Drawing again later would
    // show other prizes than those credited.
    const RoundPayout payout =
        roundPayout(counters, rates, bonus, pool->isDoubleXpActive(), pool->isDoubleWinActive(),
                    getPresentBoxContent(counters.presentBoxes, profile->getUserLevel(),
                                         cityData->getCurrentShadowCardIndex(), engine::Random::shared()));
    // The counters are spent: a results scene that is reached again without a round in between
    // (after a return to the title, say) pays nothing twice.
    profile->roundDaubCount = 0;
    profile->roundMoneySquareCount = 0;
    profile->roundVizirCount = 0;
    profile->roundPresentBoxCount = 0;
    boxes_ = payout.boxes;
    roundExperience_ = payout.experience;
    roundCoins_ = payout.coins;
    // The chips label counts up to this figure without the box's chips, which join it when the
    // chip lands. With 150 chips in all and 100 without the box, boxChips is 50.
    roundChips_ = payout.chipsWithoutBox;
    const int boxChips = payout.chips - payout.chipsWithoutBox;

    profile->setUserLevelPoints(roundExperience_);
    profile->setVizirCoins(profile->getVizirCoins() + roundCoins_);
    profile->setPowerUpCount(profile->getPowerUpCount() + static_cast<int>(boxes_.awardedPowers.size()));
    profile->setVizirCredits(profile->getVizirCredits() + roundChips_ + boxChips);

    // Carries what the round adds, not the player's new totals.
    VizirClient::PLAYER_SERVER_PROFILE_DATA change;
    change.coins = roundCoins_;
    change.chips = roundChips_ + boxChips;
    change.levelPoints = roundExperience_;
    const auto owned = pool->getAvailablePowerUps();
    // A kind is also its position in the owned list. The list's entries are pointers, so raising a
    // count reaches the entry itself although the list is const. A kind awarded twice passes here
    // twice and adds two.
    for (const PowerKind power : boxes_.awardedPowers) {
        const int kind = static_cast<int>(power);
        VizirClient::shortPowerUpTag(kind, change, ClientRecords::POWER_ALLOTTED);
        if (kind >= 0 && kind < static_cast<int>(owned.size())) {
            const PowerEntry& entry = owned[static_cast<std::size_t>(kind)];
            entry->setTotalAvailableCount(entry->getTotalAvailableCount() + 1);
        }
    }
    // Sent after the loop, so that the awarded powers have been handed to change before it leaves.
    client->updatePlayerProfileDataToServer(change, client->statusTypes.gamePlay);

    // The order matters: items are credited and saved first, then the collection is read again,
    // and only then counted. Counting earlier would miss an item unlocked by this very round.
    validateCardCollection();
    reloadCollection();
    currentUnlockedCount_ = unlockedItemCount(playedCollection_);

    // Only the round's own item flies now. The box's item is credited already but waits until the
    // box has opened.
    if (cityData->getCardCollected()) {
        runCollectionItemsAction(cityData->getCurrentShadowCardIndex());
    }
    runAction(
        engine::sequence({engine::delayTime(kCountUpsAfter), engine::callFunc([this] { runCountUps(); })}));
}

// Credits both possible items before anything is shown. If the box holds the same item as the
// round, it is credited twice, so a count of 3 becomes 5.
void GameOver::validateCardCollection() {
    CityDataManager* cityData = CityDataManager::getInstance();
    if (cityData->getCardCollected()) {
        creditItem(cityData->getCurrentShadowCardIndex());
    }
    if (boxes_.boxItemIndex) {
        creditItem(*boxes_.boxItemIndex);
    }
}

// Each call adds one copy, so it must run once per item won. An index outside the collection is
// ignored. The server hears of the item only when saveInventoryCardCount returns true.
void GameOver::creditItem(int item) {
    auto& items = playedCollection_.InventoryItems;
    if (item < 0 || item >= static_cast<int>(items.size())) {
        return;
    }
    items[static_cast<std::size_t>(item)].ItemUnlocked = true;
    ++items[static_cast<std::size_t>(item)].ItemCount;
    if (CityDataManager::getInstance()->saveInventoryCardCount(nameTag, item)) {
        VizirClient::getInstance()->syncCitiesInventoryPlayDataToServer(item, 1, -1, -1, false);
    }
}

// Purely visual, since the item was credited in validateCardCollection. An index without a slot
// shows nothing.
void GameOver::runCollectionItemsAction(int item) {
    if (item < 0 || item >= static_cast<int>(itemSlots_.size())) {
        return;
    }
    const std::string frame = itemFrame(item, true);
    auto flying = engine::Sprite::createWithFrame(frame);
    flying->setScale(0.5f);
    flying->setPosition(kBoxAt);
    layoutRoot_->addChild(flying, kFlightZ);
    // This turn never finishes by itself; it stops when removeSelf takes the sprite away at the
    // end of the flight.
    flying->runAction(engine::repeatForever(engine::rotateBy(0.5f, 360)));
    const engine::Vec2 slot = itemSlotPositions_[static_cast<std::size_t>(item)];
    // Path and shrinking share one duration, so the picture reaches the slot at slot size. The
    // callback copies the frame name because it runs long after this method has returned.
    flying->runAction(engine::sequence(
        {engine::spawn({engine::bezierTo(kItemFlightSeconds, kBoxAt, kBoxAt + engine::Vec2{200, 400}, slot),
                        engine::scaleTo(kItemFlightSeconds, kSlotScale)}),
         engine::callFunc([this, item, frame] { itemArrived(item, frame); }), engine::removeSelf()}));
}

void GameOver::itemArrived(int item, const std::string& frame) {
    engine::Sprite& slot = *itemSlots_[static_cast<std::size_t>(item)];
    slot.setFrameName(frame);
    slot.runAction(bump(slot.scale()));
    // The count comes from the collection as read again, so it includes everything credited at the
    // payout's start.
    reloadCollection();
    engine::Label& count = *itemCountLabels_[static_cast<std::size_t>(item)];
    const auto& items = playedCollection_.InventoryItems;
    if (item < static_cast<int>(items.size())) {
        count.setString(std::to_string(items[static_cast<std::size_t>(item)].ItemCount));
    }
    count.setVisible(true);
}

// The three labels start their actions together, and growing delays of 0, 2 and 4 s make them run
// one after another. A new count-up duration moves the later ones and the box along with it.
void GameOver::runCountUps() {
    const bool longFigure = roundExperience_ > kLongExperience;
    engine::Label& experience = *experienceLabel_;
    experience.runAction(std::make_shared<CountUp>(
        kCountUpSeconds, static_cast<float>(roundExperience_), [&experience, longFigure](float value) {
            experience.setString(std::to_string(static_cast<long long>(value)));
            // Judged by the final figure, so shrinking starts with the first step. Each step takes
            // one point off until 18 is reached; exactly 1,000,000 keeps its size.
            if (longFigure) {
                experience.setFontSize(std::max(kSmallestFont, experience.fontSize() - 1));
            }
        }));
    coinsLabel_->runAction(
        engine::sequence({engine::delayTime(kCountUpSeconds), countUp(*coinsLabel_, roundCoins_)}));
    chipsLabel_->runAction(
        engine::sequence({engine::delayTime(2 * kCountUpSeconds), countUp(*chipsLabel_, roundChips_)}));
    runAction(engine::sequence({engine::delayTime(3 * kCountUpSeconds + kBoxAfterCountUps),
                                engine::callFunc([this] { RunPresentBoxAction(); })}));
}

void GameOver::RunPresentBoxAction() {
    // The box bursts open over turning rays.
    presentBoxContainer_->setScale(1.5f);
    auto rays = engine::Sprite::create(kRaysPicture);
    rays->setScale(0.55f);
    rays->setOpacity(0);
    // The container holds the sprite from here on, and dimRays only fades it, so the plain pointer
    // stays usable while the container lives.
    rays_ = rays.get();
    presentBoxContainer_->addChild(rays, -1);
    rays->runAction(engine::fadeTo(0.4f, 220));
    rays->runAction(engine::repeatForever(engine::rotateBy(6.0f, 360)));

    // The 20-degree swings take twice as long as the 10-degree ones, which keeps the shake at an
    // even speed; it lasts 0.48 s.
    presentBoxContainer_->runAction(
        engine::sequence({engine::rotateTo(0.08f, -10), engine::rotateTo(0.16f, 10),
                          engine::rotateTo(0.16f, -10), engine::rotateTo(0.08f, 0)}));
    AnimationManager::getInstance()->runPowerAnimation("PresentBox", *presentBoxSprite_);

    // The delays run whether or not the box held anything, so callPopUps comes 2.5 s after the
    // opening even for an empty box.
    std::vector<engine::FiniteActionPtr> steps{
        engine::delayTime(kBoxItemAfter),
        engine::callFunc([this] {
            // The index is copied out before the reset, which marks the item as shown. From then
            // on presentBoxes() no longer reports it.
            if (boxes_.boxItemIndex) {
                const int item = *boxes_.boxItemIndex;
                boxes_.boxItemIndex.reset();
                runCollectionItemsAction(item);
            }
        }),
        engine::delayTime(kBoxChipsAfter - kBoxItemAfter),
        engine::callFunc([this] {
            if (boxes_.boxChipsWon) {
                runChipsFlight();
            }
        }),
        engine::delayTime(kBoxPowersAfter - kBoxChipsAfter),
        engine::callFunc([this] {
            // Starts the chain of power flights, whose last landing dims the rays. Without powers
            // there is no landing, so the rays are dimmed here. The popups do not wait for the
            // chain.
            if (powerFlightIndex_ < static_cast<int>(boxes_.awardedPowers.size())) {
                runPowerUpsAction(powerFlightIndex_);
            } else {
                dimRays();
            }
            callPopUps();
        })};
    runAction(engine::sequence(std::move(steps)));
}

void GameOver::runChipsFlight() {
    auto chip = engine::Sprite::create(kChipPicture);
    chip->setPosition(kBoxAt);
    layoutRoot_->addChild(chip, kFlightZ);
    chip->runAction(engine::sequence(
        {engine::bezierTo(kChipsFlightSeconds, kBoxAt, kBoxAt + engine::Vec2{-200, 300}, kChipsLanding),
         engine::callFunc([this] {
             // Written as a total rather than added to the label's text. The chips count-up is
             // over by then, so it cannot overwrite the figure. The cast widens the sum before the
             // addition.
             chipsLabel_->setString(
                 std::to_string(static_cast<long long>(roundChips_) + game::vizir::kBoxChips));
             chipsLabel_->runAction(bump(chipsLabel_->scale()));
         }),
         engine::removeSelf()}));
}

// Flies one power and lets its landing launch the next, so they never overlap in the air.
void GameOver::runPowerUpsAction(int index) {
    if (index < 0 || index >= static_cast<int>(boxes_.awardedPowers.size())) {
        return;
    }
    auto power = engine::Sprite::create(
        getPowerString(static_cast<int>(boxes_.awardedPowers[static_cast<std::size_t>(index)])));
    power->setPosition(kBoxAt);
    layoutRoot_->addChild(power, kFlightZ);
    power->runAction(engine::sequence(
        {engine::bezierTo(kPowerFlightSeconds, kBoxAt, kBoxAt + engine::Vec2{300, 400}, kPowersLanding),
         engine::callFunc([this] {
             // Raised before it is shown: with two powers the label reads 1, then 2, and the
             // second landing finds no further power and dims the rays.
             ++powerFlightIndex_;
             powersLabel_->setString(std::to_string(powerFlightIndex_));
             powersLabel_->runAction(bump(powersLabel_->scale()));
             if (powerFlightIndex_ < static_cast<int>(boxes_.awardedPowers.size())) {
                 runPowerUpsAction(powerFlightIndex_);
             } else {
                 dimRays();
             }
         }),
         engine::removeSelf()}));
}

void GameOver::dimRays() {
    // rays_ is null until the box has opened.
    if (rays_) {
        rays_->runAction(engine::fadeOut(0.6f));
    }
}
