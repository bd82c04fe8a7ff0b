#include "game/vizir/PlayVizir.h"

engine::ScenePtr PlayVizir::createScene() {
    return engine::Scene::with(engine::make<PlayVizir>());
}
