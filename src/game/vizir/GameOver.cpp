#include "game/vizir/GameOver.h"

int GameOver::playedCity = 0;

engine::ScenePtr GameOver::createScene(int city) {
    playedCity = city;
    return engine::Scene::with(engine::make<GameOver>());
}
