#pragma once
// A whole game on the local server, played by touches through the driver, taken to the slots and
// their machine: the helpers find where to touch and read what came of it.

#include "drive/Driver.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class PlaySlots;
class Slots;
class SlotsGamePlay;
class TreasureChest;

class SlotScenario : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string run(const std::string& command) { return driver->run(command); }
    void wait(double seconds) { driver->wait(seconds); }
    void tapAt(engine::Vec2 point);
    /// Taps the middle of a node as the screen shows it.
    void tap(const engine::Node& node);
    /// Saves a picture of the screen when VIZIR_SHOTS names a folder for them.
    void shot(const std::string& name);
    std::vector<std::string> problems();
    long long coins();

    /// Signs in as a guest and waits for the first map.
    void signIn();
    /// Signs in and goes to the slots map through the scene switcher.
    Slots& enterSlotsMap();
    /// From the slots map: taps city `index` and its Play, and waits for its slot room.
    SlotsGamePlay& enterCity(int index);

    static Slots* slotsMap();
    static PlaySlots* slotRoom();
    static SlotsGamePlay* machine();
    static TreasureChest* chest();
    /// A control of the machine's panel, by tag.
    static engine::Node& control(int tag);

    /// Presses Back until the slots map is up again (a chest still to open comes first).
    void leaveRoom();
    /// Presses spin and waits until the spin is paid and shown, follow-ups included.
    void spinAndSettle();

    std::unique_ptr<drive::Driver> driver;
};
