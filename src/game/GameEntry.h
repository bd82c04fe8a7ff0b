#pragma once
// How a host starts the game: it sets up the engine's services (stage, renderer, stores, settings),
// then calls launchGame() once, before its first frame. The game answers what it wants to hear of
// the application's lifecycle.

#include "engine/scene/Stage.h"

#include <memory>

namespace game {

std::unique_ptr<engine::AppLifecycle> launchGame();

}  // namespace game
