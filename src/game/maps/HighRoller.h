#pragma once
// The high-roller map: eight cities of high stakes along a golden road that climbs from a palace
// garden to the stars, scrolled up and down under the menu bar.

#include "game/maps/MenuBarMap.h"

class HighRoller : public MenuBarMap {
  public:
    static constexpr int kLayoutTag = 219;

    static engine::ScenePtr createScene();
    HighRoller();

    /// Puts the tap listener on the eight city buttons.
    void clickHighRollerCities() { clickCities(); }

  private:
    void createCities() override {
        collectCityButtons();
        clickHighRollerCities();
    }
};
