#pragma once
// The VIP map: three cities of the night, a cabaret, a honeymoon beach and a harbour of uniforms,
// side by side on one boulevard under the menu bar.

#include "game/maps/MenuBarMap.h"

class AdultMap : public MenuBarMap {
  public:
    static constexpr int kLayoutTag = 591;

    static engine::ScenePtr createScene();
    AdultMap();

    /// The three city buttons are the first children of the layout root.
    void createAdultMapCities() {
        collectCityButtons();
        clickAdultMapCities();
    }
    void clickAdultMapCities() { clickCities(); }

  private:
    void createCities() override { createAdultMapCities(); }
};
