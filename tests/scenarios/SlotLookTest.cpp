// Pictures of the slot screens, for looking at them: VIZIR_SHOTS names the folder.

#include "scenarios/SlotScenario.h"

#include "game/slots/SlotsGamePlay.h"

TEST_F(SlotScenario, LookAtTheFirstCity) {
    enterSlotsMap();
    shot("map");
    SlotsGamePlay& machine = enterCity(0);
    shot("machine");
    tap(control(SlotsGamePlay::kSpinButton));
    wait(0.7);
    shot("spinning");
    wait(3);
    shot("stopped");
    (void)machine;
    for (const auto& p : problems()) {
        ADD_FAILURE() << p;
    }
}
