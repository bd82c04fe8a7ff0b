#pragma once
// What a screen that offers first-run tutorial steps lets those steps reach: the controls they
// point at, and what pressing each control does. The day map, the bingo room and the slots map
// implement it; a step finds its screen as the parent of its overlay.

#include "engine/scene/Node.h"

/// The controls the tutorial points at, on whichever screen has them.
enum class TutorialControl {
    FirstCity,      ///< the day map's first city
    DailyCoins,     ///< the day map's daily coins button
    GiftBox,        ///< the day map's gift box
    SlotsMap,       ///< the day map's switch to the slots map
    HighRollerMap,  ///< the day map's switch to the high-roller map
    AlbumEntry,     ///< the side menu's album entry
    FacebookEntry,  ///< the side menu's Facebook entry
    Leaderboard,    ///< the day map's leaderboard item
    FourCards,      ///< the bingo room's four-cards button
    PowerIcon,      ///< the bingo room's icon of the drawn power
    FirstSlotCity,  ///< the slots map's first slot city
};

class TutorialScreen {
  public:
    /// The control as the screen shows it, or nullptr when this screen has none such.
    virtual engine::Node* tutorialControl(TutorialControl control) = 0;
    /// Does what the screen's own control does when the player uses it; `proxy` is the step's
    /// stand-in, which carries the control's tag and name. Answers false when the screen took no
    /// action because it does not take that input just now.
    virtual bool tutorialPress(TutorialControl control, engine::Node& proxy) = 0;
    /// Scrolls the screen's list to a percentage of its vertical range (0 is the top).
    virtual void tutorialScroll(float /*percent*/, float /*seconds*/) {}
    /// Slides the screen's side menu out.
    virtual void tutorialOpenMenu() {}

  protected:
    ~TutorialScreen() = default;
};
