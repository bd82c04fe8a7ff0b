// Every slot city opens its machine, spins and shows its pay table with nothing missing; with
// VIZIR_SHOTS naming a folder, each is pictured there.

#include "scenarios/SlotScenario.h"

#include "game/core/PlayerProfileManager.h"
#include "game/popups/TreasureChest.h"
#include "game/slots/SlotCities.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"

// All ten cities are visited in one session, each entered from the map and left to it again. The
// problems gathered on the way are read once at the end, so a picture missing in an early city
// does not keep the later ones from being tried.
TEST_F(SlotScenario, EveryCityOpensItsMachineAndPayTableWithNothingMissing) {
    enterSlotsMap();
    PlayerProfileManager::getInstance()->setUserLevel(60);
    shot("map");
    for (int city = 0; city < 10; ++city) {
        Slots* map = slotsMap();
        // When the map is not there, the start of the scene tree is reported first, because the
        // assertion below ends the test without telling what was on screen instead.
        if (!map) {
            std::string tree = run("tree");
            ADD_FAILURE() << tree.substr(0, 3000);
        }
        ASSERT_NE(map, nullptr);
        // Set again for each city, so that spins in the city before have no say in whether this
        // one opens.
        PlayerProfileManager::getInstance()->setUserLevel(60);
        // The tap is handed to the map directly, so it does not matter where its list stands.
        map->cityTapped(city, std::string(slotCities[static_cast<std::size_t>(city)].icon));
        wait(0.8);
        if (city == 0) {
            shot("panel");
        }
        map->playClicked(Slots::kPlayItem);
        for (int i = 0; i < 20 && !machine(); ++i) {
            wait(0.25);
        }
        wait(0.5);
        ASSERT_NE(machine(), nullptr) << city;
        shot("city" + std::to_string(city));
        tap(control(SlotsGamePlay::kSpinButton));
        wait(1.2);
        shot("city" + std::to_string(city) + "-spin");
        wait(3);
        // The spin's outcome is left to chance here, so whatever came up is answered in turn, a
        // chest by opening one and an overlay by Continue, until neither is left or twelve have
        // been answered.
        for (int i = 0; i < 12 && (chest() || (machine() && machine()->winOverlay())); ++i) {
            const std::string name = "city" + std::to_string(city) + "-extra" + std::to_string(i);
            if (TreasureChest* box = chest()) {
                shot(name + "-chests");
                tap(box->chest(7));
                wait(2.5);
                shot(name + "-opened");
                run("back");
            } else {
                shot(name + "-overlay");
                machine()->animationButtonsClicked(*machine()->continueItem());
            }
            wait(1.5);
        }
        ASSERT_NE(machine(), nullptr);
        tap(control(SlotsGamePlay::kPayTableGroup).child(SlotsGamePlay::kPayTableButton));
        wait(0.6);
        shot("city" + std::to_string(city) + "-page1");
        tap(machine()
                ->payTablePage(1)
                .child(SlotsGamePlay::kPageOneButtons)
                .child(SlotsGamePlay::kPageOneNext));
        wait(0.2);
        shot("city" + std::to_string(city) + "-page2");
        // The next pass begins by asking for the slots map, so the room must be left first.
        leaveRoom();
    }
    for (const auto& p : problems()) {
        ADD_FAILURE() << p;
    }
}
