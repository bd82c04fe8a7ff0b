// Power-ups that lie on tiles: where they land, the parachute boxes of every round, the tap that
// collects a box or a money square, and the instant win. Also the round's collection item.

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "game/client/VizirClient.h"
#include "game/core/AnimationManager.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"
#include "game/vizir/RoomSounds.h"
#include "game/vizir/rules/CardCharges.h"
#include "game/vizir/rules/RoundPayout.h"

#include <algorithm>

namespace {

// Puts power-up sprites on tiles and turns taps on them into rewards or a win. Played power-ups
// come in through addPowerToCard and parachute boxes through presentBoxes; both take up a tile,
// append the sprite to the card's poww list and then call setPowerListeners with its index. A tap
// travels from there to powerSpriteTapped, which collects the reward or goes on to
// verifyInstantWin. The round's item is chosen by shadowMethods, which must run before
// showRoundItem; the end of the item's animation is what releases the boxes.
constexpr int kSpriteZ = 100;
/// The round's item lies over the free centre, as large as a tile.
constexpr float kItemSide = 58;
/// Not won yet: the item shows dimmed.
constexpr std::uint8_t kLockedItemOpacity = 150;
constexpr int kParachuteZ = 10;
constexpr float kDaubScale = 1.3f;
/// Boxes, money squares and instant wins sit in a corner of their tile, clear of its number.
constexpr float kBadgeScale = 0.45f;
constexpr engine::Vec2 kBadgeInset{8, 6};
/// A box or square waits, a little dimmed, for its tile to be daubed.
constexpr std::uint8_t kWaitingOpacity = 190;
constexpr float kFallFrom = 764;
constexpr const char* kParachute = "misc/parachute-clipart.png";
constexpr const char* kLandedBox = "powerUp/PresentBox.png";
/// A sprite takes taps a little beyond its picture, the easier to hit with a finger.
constexpr float kReachAcross = 20;
constexpr float kReachUpDown = 30;

/// The scale at which an item's picture is as large as a tile.
float itemScale(const engine::Node& item) {
    // The longer side decides, so the whole picture fits: 116 by 80 gives 58 / 116 = 0.5. A
    // picture without a size keeps scale 1 instead of dividing by zero.
    const float side = std::max(item.contentSize().width, item.contentSize().height);
    return side > 0 ? kItemSide / side : 1;
}

engine::Vec2 tileCentre(const engine::Node& tile) {
    return tile.contentSize().center();
}

engine::Vec2 badgeSpot(const engine::Node& tile) {
    // Measured back from the far corner: a tile of 60 by 60 gives the spot (52, 54).
    const engine::Size size = tile.contentSize();
    return {size.width - kBadgeInset.x, size.height - kBadgeInset.y};
}

// A bare cast without a range check: the caller must pass a number that is a PowerKind.
// addPowerToCard also uses the same number as an index into powerKinds.
PowerKind kindOf(int kind) {
    return static_cast<PowerKind>(kind);
}

}  // namespace

void PlayVizir::addPowerToCard(int k, int kind) {
    const game::vizir::Placement placement = game::vizir::placementOf(kindOf(kind));
    // Both daubs of a double daub look like a single daub once they land.
    const std::string key = placement.daubsAtOnce ? "SingleDaub" : std::string(powerKinds[kind].key);
    // Each sprite draws a free tile of its own, so two daubs land on two different tiles. If one
    // free tile is left, the first daub takes it and the second is dropped.
    for (int i = 0; i < placement.sprites; ++i) {
        setRandomPower(k, kind, key);
    }
}

void PlayVizir::setRandomPower(int k, int kind, const std::string& key) {
    using namespace engine;
    PlayedCard& card = cards[static_cast<std::size_t>(k)];
    const auto tile = card.freeTilePositions.takeRandom(Random::shared());
    if (!tile) {
        return;  // a full card takes no more; the power-up is spent all the same
    }
    Button& under = card.view->tile(*tile);
    const bool daubs = game::vizir::placementOf(kindOf(kind)).daubsAtOnce;
    auto sprite = Sprite::create("powerUp/" + key + ".png");
    sprite->setPosition(daubs ? tileCentre(under) : badgeSpot(under));
    under.addChild(sprite, kSpriteZ, room::kTileSprite);
    switch (kind) {
        case MONEY_SQUARE:
        case PRESENT_BOX:
            // The sprite's name carries its kind as a number. The fade takes no time of its own:
            // the sprite stays bright for 0.8 seconds and then dims at once.
            sprite->setName(std::to_string(kind));
            sprite->runAction(sequence({delayTime(0.8f), fadeTo(0, kWaitingOpacity)}));
            break;
        case INSTANT_WIN:
            sprite->setName(std::to_string(kind));
            animations_->runPowerAnimation("InstantWin", *sprite);
            break;
        default:
            break;
    }
    sprite->setScale(daubs ? kDaubScale : kBadgeScale);
    // The entry must be in the list before the listeners are set, since setPowerListeners finds
    // the sprite by its index there.
    card.poww.push_back({game::vizir::PlacedPower(kindOf(kind), *tile), sprite});
    setPowerListeners(k, card.poww.size() - 1);
    if (daubs) {
        // Daubed outright, called or not: it counts for a bingo but earns nothing.
        sprite->setName(std::to_string(SINGLE_DAUB));
        animations_->runPowerAnimation("SingleDaub", *sprite);
        card.rules.daubOutright(*tile);
        card.view->stopBlink(*tile);
    }
}

void PlayVizir::prepareParachutes() {
    landedBoxPicture = engine::TextureStore::shared().load(kLandedBox);
    // Emptied first, so that a second call replaces the boxes instead of adding to them. They
    // belong to no tile until presentBoxes hands them out.
    parachutes.clear();
    for (std::size_t i = 0; i < cards.size() * game::vizir::kParachutesPerCard; ++i) {
        auto box = engine::Sprite::create(kParachute);
        box->setScale(0.2f);
        box->setName(std::to_string(PRESENT_BOX));
        parachutes.push_back(std::move(box));
    }
}

void PlayVizir::presentBoxes() {
    using namespace engine;
    // Too few boxes, because none were prepared or cards were added since, means a fresh set for
    // the present number of cards; next then cannot run past the end.
    if (parachutes.size() < cards.size() * game::vizir::kParachutesPerCard) {
        prepareParachutes();
    }
    std::size_t next = 0;
    for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
        PlayedCard& card = cards[static_cast<std::size_t>(k)];
        const std::array<int, game::vizir::kParachutesPerCard> tiles =
            game::vizir::drawParachuteTiles(Random::shared());
        for (int t : tiles) {
            Button& under = card.view->tile(t);
            const Vec2 spot = badgeSpot(under);
            SpritePtr box = parachutes[next++];
            box->setPosition(spot.x, kFallFrom);
            under.addChild(box, kParachuteZ, room::kTileSprite);
            // Marks the tile as taken, so that a power-up played later does not land on the box.
            card.freeTilePositions.setOccupiedTile(t);
            Sprite* falling = box.get();
            // The swing runs beside the fall: three times 0.4 seconds makes 1.2, and the turns of
            // 16 and -16 cancel out, so the box hangs straight again before it lands at 1.5.
            box->runAction(repeat(sequence({rotateBy(0.2f, 16), rotateBy(0.2f, -16)}), 3));
            // The parachute gives way to the box 2 seconds after the start, 1.5 falling and 0.5
            // resting. The closure holds a plain pointer, so the sprite's own action does not keep
            // the sprite alive; the entry in poww does.
            box->runAction(sequence({moveTo(1.5f, spot), delayTime(0.5f), callFunc([falling] {
                                         falling->setPicture(kLandedBox);
                                         falling->setScale(kBadgeScale);
                                     })}));
            card.poww.push_back({game::vizir::PlacedPower(PRESENT_BOX, t), box});
            setPowerListeners(k, card.poww.size() - 1);
        }
    }
    // The pool lets go of its boxes, which now live on through their tiles and poww. A later call
    // finds it empty and prepares new ones.
    parachutes.clear();
}

void PlayVizir::setPowerListeners(int k, std::size_t index) {
    // The listener keeps the index rather than a reference to the entry, because poww may move its
    // entries as it grows. The index holds as long as no earlier entry is removed from the list.
    engine::Sprite* sprite = cards[static_cast<std::size_t>(k)].poww[index].sprite.get();
    auto reaches = [sprite](engine::Vec2 at) {
        // Worked out afresh at each touch, so a falling box is hit where it is now. A box of 40 by
        // 40 at (100, 200) answers from (80, 170) over 80 by 100.
        engine::Rect box = sprite->worldBoundingBox();
        box.origin.x -= kReachAcross;
        box.origin.y -= kReachUpDown;
        box.size.width += 2 * kReachAcross;
        box.size.height += 2 * kReachUpDown;
        return box.contains(at);
    };
    sprite->addTouchListener({.began = [reaches](const engine::Touch& t) { return reaches(t.location); },
                              .ended =
                                  [this, reaches, k, index](const engine::Touch& t) {
                                      if (reaches(t.location)) {
                                          powerSpriteTapped(k, index);
                                      }
                                  }});
}

void PlayVizir::powerSpriteTapped(int k, std::size_t index) {
    PlayedCard& card = cards[static_cast<std::size_t>(k)];
    PlacedSprite& placed = card.poww[index];
    // A box or a square counts once, when its tile is daubed, however often it is tapped.
    auto collect = [&](int& counter, const char* animation) {
        // The counter goes up only when the rules accept the collection; a refused tap leaves the
        // sprite and its actions alone. Stopping the actions first keeps a pending fade from
        // disturbing the collect animation.
        if (placed.power.collect(card.rules)) {
            ++counter;
            placed.sprite->stopAllActions();
            animations_->runPowerAnimation(animation, *placed.sprite);
        }
    };
    switch (placed.power.kind()) {
        case PRESENT_BOX:
            collect(profile_->roundPresentBoxCount, "PresentBox");
            break;
        case MONEY_SQUARE:
            collect(profile_->roundMoneySquareCount, "MoneySquare");
            break;
        case INSTANT_WIN:
            verifyInstantWin(k, placed.power.tile());
            break;
        default:
            break;
    }
}

void PlayVizir::verifyInstantWin(int k, int tile) {
    PlayedCard& card = cards[static_cast<std::size_t>(k)];
    const bool over = roundOverStarted || FourCard::gameOver;
    switch (game::vizir::instantWinTap(card.rules, tile, roundClaims(), over)) {
        case game::vizir::FreeWin::DisarmJoker:
            disarmJoker();
            break;
        case game::vizir::FreeWin::Win:
            room::playEffect(room::kBingoSound);
            card.rules.claimOutright();
            card.view->hideClaim();
            // These two make callGameOver wait until "ROUND OVER" has been seen, so the win is not
            // cut short. They are set before the claim goes out, so the wait is in place whenever
            // the answer comes.
            winClaimPending = true;
            roundOverShown = false;
            sendClaim(k);
            break;
        case game::vizir::FreeWin::None:
            break;
    }
}

void PlayVizir::hidePowerSprites(int k) {
    // The sprites are hidden but their entries stay, so the indices held by the listeners remain
    // right.
    for (PlacedSprite& placed : cards[static_cast<std::size_t>(k)].poww) {
        placed.sprite->setVisible(false);
    }
}

void PlayVizir::hideAllPowerSprites() {
    for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
        hidePowerSprites(k);
    }
}

// ---- The collection item of the round ----

int PlayVizir::getRandomActiveShadowCard() {
    // Not a plain query: a second chance is used up here, so a second call would draw at random.
    // It brings back the previous round's item and sets the card price anew, and secondChanceRound
    // lets restartRoom pass the chance on if the round has not started.
    if (profile_->getIsSecondChanceActive()) {
        profile_->setIsSecondChanceActive(false);
        secondChanceRound = true;
        cardPrice = game::vizir::cardPrice(cityRules.costPerCard, true);
        return profile_->getPreviousShadowCardTag();
    }
    return game::vizir::drawRoundItem(engine::Random::shared());
}

void PlayVizir::shadowMethods() {
    roundItemIndex = getRandomActiveShadowCard();
    cityData_->setCurrentShadowCardIndex(roundItemIndex);
    singleCardItemSprite = engine::Sprite::createWithFrame(cityCollection.InventoryAssetsFolderPath +
                                                           std::to_string(roundItemIndex) + ".png");
    singleCardItemSprite->setTag(room::kSingleCardItem);
    singleCardItemSprite->setPosition(198, 270);
    // Starts at a tenth of tile size, 5.8 units on the longer side, and hidden; showRoundItem
    // makes it visible and lets it grow.
    singleCardItemSprite->setScale(0.1f * itemScale(*singleCardItemSprite));
    singleCardItemSprite->setVisible(false);
    singleCardPanel->addChild(singleCardItemSprite, 1);
}

void PlayVizir::showRoundItem() {
    using namespace engine;
    const std::string locked =
        cityCollection.InventoryAssetsFolderPath + std::to_string(roundItemIndex) + "_locked.png";
    // The closing step of the item's entrance: it swaps in the locked picture and starts the
    // parachutes. They therefore fall 1.4 seconds after the start with one card, and 1.3 with
    // several.
    auto dimmed = [this, locked](Sprite* item) {
        return callFunc([this, item, locked] {
            item->setFrameName(locked);
            item->setOpacity(kLockedItemOpacity);
            cityData_->setCurrentShadowCardIndex(roundItemIndex);
            presentBoxes();
        });
    };
    auto appear = [](Sprite& item, float wait) {
        const float size = itemScale(item);
        // The item overshoots and settles: its longer side grows to 1.5 times 58, which is 87,
        // then shrinks to 69.6.
        return sequence({delayTime(wait), scaleTo(0.5f, 1.5f * size), scaleTo(0.5f, 1.2f * size)});
    };
    // A single card uses the sprite that shadowMethods placed on its panel. With several cards one
    // is drawn to hold the item, and a new sprite is made for it.
    if (cards.size() == 1) {
        cards.front().holdsItem = true;
        Sprite* item = singleCardItemSprite.get();
        item->setVisible(true);
        item->runAction(sequence({appear(*item, 0.4f), dimmed(item)}));
        return;
    }
    const int k = Random::shared().uniform(0, static_cast<int>(cards.size()) - 1);
    cards[static_cast<std::size_t>(k)].holdsItem = true;
    cityData_->setCurrentShadowCardIndex(roundItemIndex);
    Node& panel = cardsLayer->cardPanel(k);
    roundItemSprite = Sprite::createWithFrame(cityCollection.InventoryAssetsFolderPath +
                                              std::to_string(roundItemIndex) + ".png");
    roundItemSprite->setPosition(panel.contentSize().center());
    roundItemSprite->setScale(0.1f * itemScale(*roundItemSprite));
    panel.addChild(roundItemSprite, 1, room::kRoundItem);
    roundItemSprite->runAction(sequence({appear(*roundItemSprite, 0.3f), dimmed(roundItemSprite.get())}));
}
