/*
 * Makes a green sprite in the middle of the visible area and turns it by a scheduled task named
 * "spin", which `stop` removes by the same name.
 */
#include "game/common/ConnectingCircle.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"

std::shared_ptr<ConnectingCircle> ConnectingCircle::create() {
    auto circle = engine::make<ConnectingCircle>();
    circle->setPicture("misc/connectingCircle.png");
    const engine::Stage& stage = engine::Engine::stage();
    circle->setPosition(stage.visibleOrigin() + stage.visibleSize().center() + engine::Vec2(0, 75));
    circle->setScale(0.5f);
    circle->setColor({39, 240, 59});
    return circle;
}

void ConnectingCircle::spin(float secondsPerTurn) {
    schedule("spin", [this, secondsPerTurn](float dt) {
        // With one second per turn, a frame of 0.05 s adds 18 degrees: 350 becomes 368 and wraps
        // to 8. `secondsPerTurn` must not be zero.
        float turned = rotation() + 360.0f * dt / secondsPerTurn;
        if (turned >= 360.0f) {
            turned -= 360.0f;
        }
        setRotation(turned);
    });
}

void ConnectingCircle::stop() {
    unschedule("spin");
}
