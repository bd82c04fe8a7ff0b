#pragma once
// A whole game on the local server taken to the slots: from the day map's slots button to the
// slots map, into a slot city's room and its machine. The helpers find where to touch and read
// what came of it.

#include "scenarios/Scenario.h"

#include "game/slots/rules/SpinEvaluation.h"
#include "game/slots/rules/TreasureChest.h"

#include <functional>

class PlaySlots;
class Slots;
class SlotsGamePlay;
class TreasureChest;

class SlotScenario : public Scenario {
  public:
    static Slots* slotsMap();
    static PlaySlots* slotRoom();
    static SlotsGamePlay* machine();
    /// Fixes the chance so that the next spin left to stop by itself pays as `wanted` says, from
    /// the reels as they stand and the machine's stake; false when no such spin was found.
    static bool arrangeNextSpin(const std::function<bool(const game::slots::SpinResult&)>& wanted);

  protected:
    long long coins();

    /// Signs in and goes to the slots map with the day map's slots button.
    Slots& enterSlotsMap();
    /// From the day map: its slots button, and waits for the slots map.
    Slots& goToSlotsMap();
    /// From the slots map: taps city `index` (scrolled into view) and its Play, and waits for
    /// its slot room.
    SlotsGamePlay& enterCity(int index);
    /// Presses Back until the slots map is up again (a chest still to open comes first).
    void leaveRoom();

    static TreasureChest* chest();
    /// A control on the machine's panel, by tag.
    static engine::Node& control(int tag);
    void press(int controlTag) { tap(control(controlTag)); }
    /// Spins once with the chance fixed for an outcome, and waits until the spin is paid.
    game::slots::SpinResult spinFor(const std::function<bool(const game::slots::SpinResult&)>& wanted,
                                    const char* what);

    /// Whatever waits over the machine after a spin is taken care of, as a player would: a chest
    /// is picked and left, a card's Continue pressed, an overlay's Continue pressed.
    void answerWhatShows();
    /// Answers what shows until the machine stands still with nothing left to show.
    void settle();
    /// The tag of the running scene.
    static int runningTag();
    /// A node on screen below `node` with the tag, or nullptr.
    static engine::Node* findShownDeep(engine::Node& node, int tag);
    /// Fixes the chance so that the chest about to open gives what `wanted` says.
    static bool arrangeChest(int stake, const std::function<bool(const game::slots::ChestPrize&)>& wanted);
    /// Waits until the machine stands still and has shown what the spin left, within a limit.
    void waitUntilIdle(double seconds = 20);
};
