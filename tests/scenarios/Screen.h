#pragma once
// What a player sees of the game, read from the driver's tree: the nodes on screen with their
// tags, names, texts, pictures and boxes, and where to touch them.

#include "drive/Driver.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scenario {

struct Shown {
    std::string cls;
    int tag = -1;
    std::string name;
    std::string text;
    std::string picture;
    bool visible = false;
    float x = 0, y = 0, width = 0, height = 0;
    std::vector<int> ancestors;  ///< tags from the scene's root down to the parent

    float centreX() const { return x + width / 2; }
    float centreY() const { return y + height / 2; }
    bool onScreen() const;
    bool under(int tag) const;
};

/// Every node of the running scene, in drawing order.
std::vector<Shown> screen(drive::Driver& driver);

std::optional<Shown> findShown(const std::vector<Shown>& nodes,
                               const std::function<bool(const Shown&)>& test);
std::vector<Shown> allShown(const std::vector<Shown>& nodes, const std::function<bool(const Shown&)>& test);

/// Taps the middle of a node.
void tap(drive::Driver& driver, const Shown& node);

}  // namespace scenario
