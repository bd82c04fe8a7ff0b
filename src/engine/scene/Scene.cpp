/*
 * Sizes scenes and layers to the stage's visible area once, at construction, so a later change of
 * design size does not reach them; a null layer gives an empty scene.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Engine::stage().visibleSize());
}

ScenePtr Scene::with(const NodePtr& layer) {
    auto scene = create();
    if (layer) {
        scene->addChild(layer);
    }
    return scene;
}

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Engine::stage().visibleSize());
}

}  // namespace engine
