#pragma once
// Where tools that play the game find their way: which screen runs, and the few controls that
// lead from the start into the game. Shared by the scenario tests, the monkey and the benchmark.

#include "engine/base/Engine.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace drive::screens {

/// The running scene's screen of type T (screens are layers right under their scene), or nullptr.
template <class T>
T* running() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    if (!scene) {
        return nullptr;
    }
    for (const engine::NodePtr& child : scene->children()) {
        if (auto* found = dynamic_cast<T*>(child.get())) {
            return found;
        }
    }
    return nullptr;
}

/// The title's guest button while it shows, else nullptr.
const engine::Node* guestButton();
/// The title's button that connects a social account, while it shows, else nullptr.
const engine::Node* connectButton();
/// Whether the title shows its artwork.
bool titleShowsArtwork();
/// Whether the sign-in has brought the player's data.
bool signedIn();
/// The middle of a node as the screen shows it, in design points.
engine::Vec2 middle(const engine::Node& node);
/// How many nodes the running scene holds, itself included.
int nodeCount();

}  // namespace drive::screens
