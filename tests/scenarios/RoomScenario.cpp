/*
 * Plays the bingo room by finding nodes in the live scene, touching them, and reading the round's
 * state back from their tags, names, pictures and positions. A round runs through enterRoom,
 * buyCards, waitForCards, playRound and continueToNextRound, which ends in a room where buyCards
 * can start the next one. Within playRound the rack of called balls decides which tiles are
 * tapped, and the marks those taps leave decide which card is claimed. Nodes are looked up again
 * on each call, because the room can be replaced between two waits. Only the popups seen, the
 * count of powers played and the picture name carry over from one call to the next.
 */
#include "scenarios/RoomScenario.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/maps/CollectionComplete.h"
#include "game/maps/ItemEarnedPop.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/CongratsScreen.h"
#include "game/popups/LevelUp.h"
#include "game/popups/SecondChance.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"
#include "game/vizir/rules/Patterns.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int kCities = 101;
constexpr int kPanelMenu = 1014;
constexpr int kPlayItem = 1;
constexpr int kCardCountPanel = 222;
// The button for n cards has the tag 224 + n: 225 buys one card and 228 buys four.
constexpr int kFirstBuyButton = 224;
constexpr int kSingleCard = 62;
constexpr int kPowerIcon = 113;
constexpr int kScrollArrow = 1121;
constexpr float kRackY = 594;
// Sprites on the rack to the left of this x are not counted as called.
constexpr float kCalledFrom = 94;
// The step of the playing loops. They count only these steps, so the time spent on taps, scrolling
// and claims comes on top of their limit.
constexpr double kBallSeconds = 5;

/// Chicago, the first city, shows at this share of the day map's scroll.
constexpr float kChicagoScroll = 11;

bool hasChildPicture(const engine::Node& node, std::string_view prefix) {
    for (const auto& child : node.children()) {
        // rfind with position 0 matches only at the start of the name, so a prefix further inside
        // a path does not count. Grandchildren are not looked at.
        if (child->isVisible() && child->describePicture().rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

/// The room's own layout: the room layer's child that holds the single card.
engine::Node* roomLayout(PlayVizir* room) {
    if (!room) {
        return nullptr;
    }
    for (const auto& child : room->children()) {
        // The card's node only has to exist, not to be visible, so the layout is recognised while
        // no card is shown.
        if (child->findChild(kSingleCard)) {
            return child.get();
        }
    }
    return nullptr;
}

}  // namespace

engine::Node* RoomScenario::inRoom(std::initializer_list<int> path) {
    engine::Node* node = roomLayout(room());
    for (int tag : path) {
        // Once a tag is missing, node stays null for the rest of the path. An empty path gives the
        // layout itself.
        node = node ? node->findChild(tag) : nullptr;
    }
    return node;
}

// A failed ASSERT here returns from this method only; the calling test goes on unless it checks
// for the failure itself.
void RoomScenario::enterRoom() {
    ScrollMap* map = dayMap();
    ASSERT_NE(map, nullptr) << "not on the day map";
    map->cityScrollView().jumpToPercentVertical(kChicagoScroll);
    wait(0.3);
    chooseDayMapCity(kChicago);
    tap(map->cityScrollView().child(kCities).child(kChicago));
    wait(1.5);
    ASSERT_TRUE(map->playPanel().isVisible()) << "the city's panel did not open";
    tap(map->playPanel().child(kPanelMenu).child(kPlayItem));
    // Up to 40 waits of half a second, so Play has 20 seconds to bring up the room, which leaves
    // space for the 3 s latency runs.
    for (int i = 0; i < 40 && !room(); ++i) {
        wait(0.5);
    }
    ASSERT_NE(room(), nullptr) << "Play did not lead to the room";
    // The room's buttons come after its short opening.
    wait(3);
}

void RoomScenario::buyCards(int cards) {
    // Cards go to a round that can still be joined: its countdown, or its first balls. The room
    // may start over meanwhile, so it is looked for afresh each time.
    auto joinable = [] {
        // The panel's wording is what tells whether a round can be joined, so these two prefixes
        // have to match the labels the room shows.
        engine::Node* panel = find({kCardCountPanel});
        if (!panel) {
            return false;
        }
        for (const auto& child : panel->children()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label && label->isVisible() &&
                (label->string().rfind("Choose your cards the Game will start in", 0) == 0 ||
                 label->string().rfind("Choose Cards now to join", 0) == 0)) {
                return true;
            }
        }
        return false;
    };
    // Waits at most 90 seconds, long enough to sit out part of a round that no longer takes cards.
    for (int i = 0; i < 180 && !joinable(); ++i) {
        wait(0.5);
    }
    engine::Node* button = find({kCardCountPanel, kFirstBuyButton + cards});
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < 10 && !button->isVisibleOnScreen(); ++i) {
        wait(0.5);
        // Fetched again after each wait, since a room that started over has new buttons and the
        // old pointer would no longer be valid.
        button = find({kCardCountPanel, kFirstBuyButton + cards});
        ASSERT_NE(button, nullptr);
    }
    press(button);
    wait(0.5);
}

bool RoomScenario::waitForCards(double seconds) {
    for (double t = 0; t < seconds; t += 0.5) {
        if (!cardPanels().empty()) {
            return true;
        }
        wait(0.5);
    }
    // One more look after the last wait, so cards dealt during it still count. With 0 seconds this
    // is the only look.
    return !cardPanels().empty();
}

std::vector<std::string> RoomScenario::calledBalls() {
    // Each ball's x is kept only for sorting. New balls stand at the left, so descending x gives
    // the order of calling: balls at 300, 200 and 100 were called in just that order.
    std::vector<std::pair<float, std::string>> rack;
    if (engine::Node* layout = roomLayout(room())) {
        for (const auto& child : layout->children()) {
            const engine::Vec2 at = child->position();
            if (dynamic_cast<engine::Sprite*>(child.get()) && game::vizir::parseBall(child->name()) &&
                std::abs(at.y - kRackY) < 1 && at.x >= kCalledFrom) {
                rack.emplace_back(at.x, child->name());
            }
        }
    }
    // The ball called last stands leftmost.
    std::sort(rack.begin(), rack.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> balls;
    balls.reserve(rack.size());
    for (auto& [x, name] : rack) {
        balls.push_back(name);
    }
    return balls;
}

// The pointers belong to the scene and are good only until it changes, so callers ask again after
// a wait. Without a room the list is empty, which waitForCards takes as not dealt yet.
std::vector<engine::Node*> RoomScenario::cardPanels() {
    std::vector<engine::Node*> panels;
    engine::Node* layout = roomLayout(room());
    if (!layout) {
        return panels;
    }
    if (engine::Node* single = layout->findChild(kSingleCard); single && single->isVisibleOnScreen()) {
        panels.push_back(single);
        return panels;
    }
    if (auto* cards = findFirst<FourCard>(); cards && cards->isVisibleOnScreen()) {
        for (int k = 0; k < FourCard::kMaxCards; ++k) {
            engine::Node& panel = cards->cardPanel(k);
            // Where the panel stands is not tested here, so a listed card may still need
            // bringIntoView before it is touched.
            if (panel.isVisible()) {
                panels.push_back(&panel);
            }
        }
    }
    return panels;
}

std::vector<engine::Node*> RoomScenario::tilesOf(engine::Node& panel) {
    std::vector<engine::Node*> tiles;
    tiles.reserve(game::vizir::kTileCount);
    for (int t = 0; t < game::vizir::kTileCount; ++t) {
        // A missing tile is kept as nullptr so that the position in the list stays the tile index.
        // Callers have to check for it.
        tiles.push_back(panel.findChild(t));
    }
    return tiles;
}

bool RoomScenario::marked(const engine::Node& tile) {
    return hasChildPicture(tile, "65/");
}

game::vizir::TileSet RoomScenario::markedTiles(engine::Node& panel) {
    game::vizir::TileSet set;
    const auto tiles = tilesOf(panel);
    for (int t = 0; t < game::vizir::kTileCount; ++t) {
        const engine::Node* tile = tiles[static_cast<std::size_t>(t)];
        // The free centre is set whatever it shows, so a card without a single daub already has a
        // count of 1. Anyone counting daubs has to subtract it.
        set[t] = t == game::vizir::kFreeTile || (tile && (marked(*tile) || daubedByPower(*tile)));
    }
    return set;
}

void RoomScenario::bringIntoView(engine::Node& panel) {
    auto* cards = findFirst<FourCard>();
    if (!cards || !cards->isVisibleOnScreen()) {
        return;
    }
    const engine::Rect box = panel.worldBoundingBox();
    // A panel counts as shown when it lies between y -1 and 560. One that starts at 300 and is 280
    // high ends at 580, so the arrow is tapped.
    const bool shown = box.origin.y >= -1 && box.origin.y + box.size.height <= 560;
    engine::Node* arrow = find({FourCard::kRootTag, kScrollArrow});
    if (!shown && arrow && arrow->isVisibleOnScreen()) {
        tap(*arrow);
        // Lets the layer finish moving before the caller taps a tile or button on it.
        wait(1.7);
    }
}

bool RoomScenario::daubedByPower(const engine::Node& tile) {
    // Known by the sprite's name from the moment it lands: its animation shows other pictures.
    const std::string daub = std::to_string(SINGLE_DAUB);
    return std::any_of(tile.children().begin(), tile.children().end(), [&](const engine::NodePtr& child) {
        return child->tag() == room::kTileSprite && child->name() == daub;
    });
}

std::optional<int> RoomScenario::shownNumber(const engine::Node& tile) {
    const auto* button = dynamic_cast<const engine::Button*>(&tile);
    if (!button) {
        return std::nullopt;
    }
    const std::string text = button->titleText();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole title has to be a number: "12" gives 12, while "12a" and an empty title give
    // nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// Can be called again at any time: tiles that already have a mark or a power's daub are passed
// over. The answer counts the taps sent, without checking that each left a mark.
int RoomScenario::daubCalled() {
    // Matched by the number the tile shows, as a player does: the free centre shows none, though
    // it keeps the name of the number it was dealt.
    std::set<int> calledSet;
    for (const std::string& ball : calledBalls()) {
        if (auto number = game::vizir::parseBall(ball)) {
            calledSet.insert(*number);
        }
    }
    int daubed = 0;
    for (engine::Node* panel : cardPanels()) {
        for (engine::Node* tile : tilesOf(*panel)) {
            const std::optional<int> number = tile ? shownNumber(*tile) : std::nullopt;
            if (number && tile->isVisibleOnScreen() && calledSet.count(*number) && !marked(*tile) &&
                !daubedByPower(*tile)) {
                bringIntoView(*panel);
                tap(*tile);
                ++daubed;
            }
        }
    }
    return daubed;
}

void RoomScenario::claim(engine::Node& panel) {
    bringIntoView(panel);
    engine::Node* button = nullptr;
    // A std::function, because a lambda held in auto could not call itself. The walk goes through
    // the whole panel without stopping, so the last button with this picture is the one pressed.
    std::function<void(engine::Node&)> look = [&](engine::Node& node) {
        for (const auto& child : node.children()) {
            if (auto* item = dynamic_cast<engine::MenuItemSprite*>(child.get());
                item && item->describePicture() == "play_menu/vizir-button.png") {
                button = item;
            }
            look(*child);
        }
    };
    look(panel);
    press(button);
}

engine::Node* RoomScenario::cardWithBingo() {
    for (engine::Node* panel : cardPanels()) {
        bool covered = false;
        for (const engine::Node* tile : tilesOf(*panel)) {
            // One hidden tile is enough to rule the card out: its tiles have given way to an
            // overlay, so there is nothing left to claim on it.
            covered = covered || (tile && !tile->isVisible());
        }
        if (!covered && game::vizir::hasWinningPattern(markedTiles(*panel))) {
            return panel;
        }
    }
    return nullptr;
}

engine::Node* RoomScenario::playUntilBingo(double seconds) {
    for (double t = 0; t < seconds && !roundOver(); t += kBallSeconds) {
        daubCalled();
        if (engine::Node* card = cardWithBingo()) {
            return card;
        }
        wait(kBallSeconds);
    }
    // The loop ends on a wait, so the balls called during it are daubed here. A bingo made by the
    // last of them is still answered.
    daubCalled();
    return cardWithBingo();
}

bool RoomScenario::roundOver() {
    if (findFirst<GameOver>() || findFirst<SecondChance>() || findFirst<ItemEarnedPop>()) {
        return true;
    }
    engine::Node* layout = roomLayout(room());
    if (!layout) {
        // No room layout counts as over, so the playing loops also stop once the room has made way
        // for another scene.
        return true;
    }
    for (const auto& child : layout->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get());
            label && label->string() == "ROUND OVER" && label->opacity() > 0) {
            return true;
        }
    }
    return false;
}

engine::Node* RoomScenario::powerIcon() {
    engine::Node* layout = roomLayout(room());
    return layout ? layout->findChild(kPowerIcon) : nullptr;
}

bool RoomScenario::powerReady() {
    // The icon can be on screen without a power to play; only a picture from the powerUp folder
    // means that one is ready.
    engine::Node* icon = powerIcon();
    return icon && icon->isVisibleOnScreen() && icon->describePicture().rfind("powerUp/", 0) == 0;
}

void RoomScenario::playPower() {
    press(powerIcon());
    wait(0.3);
}

engine::Node* RoomScenario::jokerButton() {
    engine::Node* layout = roomLayout(room());
    if (!layout) {
        return nullptr;
    }
    for (const auto& child : layout->children()) {
        for (const auto& item : child->children()) {
            if (dynamic_cast<engine::MenuItemSprite*>(item.get()) &&
                item->worldBoundingBox().contains({118, 486})) {
                return item.get();
            }
        }
    }
    return nullptr;
}

void RoomScenario::expectTheServerKeepsIt() {
    // Read before signing out, as the new sign-in replaces it. Call this last in a test, since the
    // player is no longer in the round afterwards.
    const AccountView screen = shown(kChicago);
    signOut();
    signIn();
    EXPECT_EQ(shown(kChicago), screen);
}

int RoomScenario::chips() {
    return PlayerProfileManager::getInstance()->getVizirCredits();
}

std::string RoomScenario::named(const std::string& name, double latency) {
    // The latency is cut to whole seconds: 3.0 becomes "3s", but 0.5 would become "0s" and share
    // its name with 0.0.
    return name + "-" + std::to_string(static_cast<int>(latency)) + "s";
}

std::vector<std::string> RoomScenario::messages() {
    std::vector<std::string> out;
    for (const auto& m : engine::MessageBox::dismissAll()) {
        out.push_back(m.title + ": " + m.text);
    }
    return out;
}

bool RoomScenario::won(engine::Node& panel) {
    const auto tiles = tilesOf(panel);
    const bool covered =
        std::none_of(tiles.begin(), tiles.end(), [](engine::Node* t) { return t && t->isVisible(); });
    // A refused claim can cover the tiles too, so hidden tiles alone do not make a win.
    return covered && !lost(panel);
}

bool RoomScenario::lost(engine::Node& panel) {
    bool badCall = false;
    std::function<void(engine::Node&)> look = [&](engine::Node& node) {
        for (const auto& child : node.children()) {
            const std::string picture = child->describePicture();
            if (child->isVisibleOnScreen() &&
                (picture.rfind("bad call", 0) == 0 || picture == "4panel/card/Bad-call.png")) {
                badCall = true;
            }
            look(*child);
        }
    };
    look(panel);
    return badCall;
}

bool RoomScenario::playRound(bool playPowers, double seconds) {
    bool claimed = false;
    for (double t = 0; t < seconds && !roundOver(); t += kBallSeconds) {
        daubCalled();
        if (playPowers && powerReady()) {
            playPower();
            ++powersPlayed;
            daubCalled();
        }
        // Only one claim is made in a round. After a refused one, a later bingo on another card is
        // left unclaimed.
        if (!claimed) {
            if (engine::Node* card = cardWithBingo()) {
                shot(shotName + "-bingo-made");
                claim(*card);
                claimed = true;
                wait(2.5);
                shot(shotName + "-bingo-claimed");
            }
        }
        wait(kBallSeconds);
    }
    const auto panels = cardPanels();
    // With no panels left on screen, any_of answers false.
    return std::any_of(panels.begin(), panels.end(), [](engine::Node* p) { return won(*p); });
}

void RoomScenario::notePopups() {
    auto note = [this](bool open, const char* name) {
        // insert reports true only for a name not yet in the set, so each kind of popup is
        // pictured once, under the shotName of the round that first showed it. Later rounds of the
        // same test add no second picture.
        if (open && popupsSeen.insert(name).second) {
            shot(shotName + "-popup-" + name);
        }
    };
    note(findFirst<SecondChance>() != nullptr, "second-chance");
    note(findFirst<ItemEarnedPop>() != nullptr, "item-earned");
    note(findFirst<CongratsScreen>() != nullptr, "congratulations");
    note(findFirst<LevelUp>() != nullptr, "level-up");
    note(findFirst<CollectionComplete>() != nullptr, "collection-complete");
}

void RoomScenario::continueToNextRound() {
    for (int i = 0; i < 60 && !findFirst<GameOver>(); ++i) {
        notePopups();
        if (findFirst<SecondChance>()) {
            if (engine::Node* answer = find({520, acceptSecondChance ? 525 : 524})) {
                press(answer);
            }
        }
        if (auto* earned = findFirst<ItemEarnedPop>()) {
            // The card with tag 123 sits one level below the popup, under a child without a known
            // tag, so each child is tried.
            for (const auto& child : earned->children()) {
                if (engine::Node* card = child->findChild(123)) {
                    if (engine::Node* next = card->findChild(127)) {
                        press(next);
                    }
                }
            }
        }
        wait(1);
    }
    if (!findFirst<GameOver>()) {
        shot("no-results");
    }
    ASSERT_NE(findFirst<GameOver>(), nullptr) << "no results after the round";
    // The payout counts up before Continue moves on; a podium's congratulations, a level-up or a
    // completed collection may come on the way.
    for (int i = 0; i < 60 && !room(); ++i) {
        wait(1);
        // Noted before anything is pressed, because the press may close the popup.
        notePopups();
        // The order matters: congratulations, level-up and completed collection come before the
        // results' Continue at {140, 152}. Only the first visible one is pressed, then the next
        // pass looks again at whatever the press brought up.
        for (std::initializer_list<int> path :
             {std::initializer_list<int>{90, 215}, {81, 89}, {3919, 3925}, {140, 152}}) {
            if (engine::Node* next = find(path); next && next->isVisibleOnScreen()) {
                press(next);
                wait(1);
                break;
            }
        }
    }
    for (int i = 0; i < 20 && !room(); ++i) {
        wait(0.5);
    }
    if (!room()) {
        shot("continue-stuck");
    }
    ASSERT_NE(room(), nullptr) << "Continue did not lead to the next round";
    wait(3);
}

int RoomScenario::playRoundsUntilBingo(int cards, int mostRounds) {
    for (int round = 1; round <= mostRounds; ++round) {
        buyCards(cards);
        if (!waitForCards()) {
            shot("no-cards");
            // ADD_FAILURE rather than ASSERT, which cannot be used in a method that returns a
            // value.
            ADD_FAILURE() << "no cards in round " << round;
            return 0;
        }
        if (playRound(false)) {
            // Returns with the won round still at its end; the caller has to call
            // continueToNextRound before buying again. An answer of 0 means that no round was won,
            // or that no cards came, which is also recorded as a failure.
            return round;
        }
        continueToNextRound();
    }
    return 0;
}
