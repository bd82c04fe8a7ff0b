/*
 * Finds popups by tag on the running scene; with no scene running, child gives nullptr and shows
 * therefore gives false.
 */
#include "game/common/RunningScene.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/Tags.h"

namespace running {

engine::Node* child(int tag) {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild(tag) : nullptr;
}

bool shows(int tag) {
    const engine::Node* node = child(tag);
    return node && node->isVisible();
}

}  // namespace running
