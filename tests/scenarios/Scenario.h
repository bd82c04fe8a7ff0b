#pragma once
// A whole game on the local server, played by touches through the driver, with a few looks into
// the running scene to find where to touch and what came of it.

#include "drive/Driver.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ScrollMap;

class Scenario : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string run(const std::string& command) { return driver->run(command); }
    void wait(double seconds) { driver->wait(seconds); }
    void tapAt(engine::Vec2 point);
    /// Taps the middle of a node as the screen shows it.
    void tap(const engine::Node& node);
    /// A window's mouse click on the middle of a node: press and release in one frame.
    void click(const engine::Node& node);
    /// Saves a picture of the screen when VIZIR_SHOTS names a folder for them. A screen worth a
    /// picture is also worth pressing: each of its buttons and menu entries in reach must answer.
    void shot(const std::string& name);
    /// Every file, frame or layout child that was required and missing since the last call.
    std::vector<std::string> problems();

    /// Signs in as a guest and waits until the day map is up.
    ScrollMap& enterDayMap();
    /// The day map when it is the running scene's layer, else nullptr.
    static ScrollMap* dayMap();
    /// The button of the box the stage shows with this title, or nullptr.
    static engine::Node* dialogButton(const std::string& title);
    /// From a guest's day map, by touches: the side panel, its connect button, the confirmation and
    /// the network's name box. Answers whether every step was there; the sign-in that follows leads
    /// to a new title, which moves on to the day map by itself.
    bool signInToNetwork(ScrollMap& guestMap, const std::string& name);

    std::unique_ptr<drive::Driver> driver;
    /// Set in a test's constructor to start as a new player who meets the first-run tutorial;
    /// otherwise its steps are stored as done before the game starts.
    bool freshPlayer = false;
};
