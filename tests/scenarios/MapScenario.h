#pragma once
// The maps played by touches: the day map, the high-roller and VIP maps and the way between them,
// with looks into the running scene to find where to touch and what came of it.

#include "engine/scene/Scene.h"
#include "game/common/NodePath.h"
#include "game/vizir/PlayVizir.h"
#include "scenarios/RoomScenario.h"

class DailySpin;
class MenuBarMap;

class MapScenario : public RoomScenario {
  protected:
    /// The running scene's map layer when it is a T, else nullptr.
    template <class T>
    static T* showing() {
        engine::Scene* scene = runningScene();
        return scene ? scene->findChild<T>(kMapLayer) : nullptr;
    }
    /// Waits, a little at a time, until the running scene shows a T and its switch is over.
    template <class T>
    T* waitFor(double seconds = 10) {
        for (double t = 0; t < seconds && !showing<T>(); t += 0.25) {
            wait(0.25);
        }
        settle();
        return showing<T>();
    }
    static engine::Scene* runningScene();
    /// Lets a scene's transition end.
    void settle();
    /// Taps the node at the end of a path of tags below `root`.
    void tapPath(engine::Node& root, const TagPath& path) { tap(nodeAt(root, path)); }

    /// Raises the player's experience and chips on the server, as a season of rounds would, and
    /// waits until the answer has put the new level on the screen.
    void becomeSeasoned(int level);
    /// Waits until the day map has offered the daily spin and the spin stands built; nullptr when
    /// it never came.
    DailySpin* waitForDailySpin();
    /// Waits for the daily spin that the day map offers once the server has said so, and closes it
    /// by its button; the map offers it no more on this visit.
    void closeDailySpin();
    /// Closes the daily spin when the day map has offered it again on a new visit.
    void closeDailySpinIfOffered();

    static constexpr int kMapLayer = 10100;
};
