#pragma once
// One step of the first-run tutorial: a transparent overlay that a screen adds on top of itself.
// It dims the screen, may light one control through a hole, shows a bubble or a dialog with a
// text, and offers exactly one way on: a button in the dialog, or a stand-in over the real
// control. Every other touch stops at the dim. Taking the way on records the step as done, lets
// the screen do what its control does, and removes the overlay.
//
// The screens are data (TutorialSteps); the overlay builds each one from the same blocks: the dim,
// the hole, the ring, the popup, its label and button, the entrance, the stand-in and the ending.

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/popups/TutorialKeys.h"
#include "game/popups/TutorialSteps.h"

#include <string>

class TouchableLayer;

namespace engine {
class Sprite;
}

class TutorialLayer : public engine::Layer {
  public:
    TutorialLayer();
    ~TutorialLayer() override;
    bool init() override;

    /// Set once the bingo room has scheduled the place-bid step, so that it is offered at most
    /// once while the game runs.
    static bool isBidCardSelected;

    /// Whether the step of this index (0 to 18) is done; screens offer a step while it is not.
    static bool canTutorialShow(int index);
    /// Builds the step of this index on this overlay; indexes without a screen of their own build
    /// nothing. Steps that reach the screen need the overlay to be on it already.
    void showTutorialPopup(int index);
    /// Removes the overlay, and everything on it, from its screen.
    void removePopup();

    // ---- The builders ----
    void showWelcomePopup();
    void showMoveAroundPopup();
    void essentialLocations();
    void unlockNewCities();
    void collectAllTiem();
    void slotIconCall();
    void unlockMoreSlotLevel();
    void vipCall();
    void fbPopupCall();
    void viewGift();
    void inventoryMenuCall();
    void leaderboardCall();
    void freeChipsPopupShow();
    void collectingItems();
    void powerUpCall();
    void placeBid();
    void enterSlotRoom();
    void slotsbetShow();
    TutorialLayer* initComponents() { return this; }

    // ---- The ways on ----
    void inventoryCall(engine::Widget& sender, engine::TouchPhase phase);
    void fbClickCall(engine::Widget& sender, engine::TouchPhase phase);
    void slotsClickCall(engine::Widget& sender, engine::TouchPhase phase);
    void VipClickCall(engine::Widget& sender, engine::TouchPhase phase);
    void cardClick(engine::Widget& sender, engine::TouchPhase phase);
    void giftCall(engine::Widget& sender, engine::TouchPhase phase);
    void freeChipsClick(engine::Widget& sender, engine::TouchPhase phase);
    void essentialLocationsClick();
    void unlockNewCitiesClick();
    void leaderboardClick();
    void slotsBetClick();

    /// The node that carries the step's one way on (its button, or its stand-in over the
    /// control), or nullptr before a step is built. Tools that play the game look for it.
    engine::Node* wayOn() const { return wayOn_; }
    /// The step shown now, or nullptr.
    const tutorial::Step* step() const { return step_; }
    engine::Node* popup() const { return popup_; }
    TouchableLayer* dimLayer() const { return dimLayer_; }

  private:
    void build(const tutorial::Step& step);
    /// Takes the current dim and popup away, before the next screen of the same overlay.
    void clearScreen();
    TutorialScreen* screen() const;
    engine::Vec2 place(const tutorial::Place& place) const;
    void addDim(const tutorial::Step& step);
    void addRing(const tutorial::Ring& ring);
    void addPopup(const tutorial::Step& step);
    void addLabel(const tutorial::Step& step);
    void addButton(const tutorial::Button& button);
    /// The step's stand-in over its control, not yet added; nullptr when the screen lacks the
    /// control.
    engine::NodePtr makeProxy(const tutorial::Step& step, const tutorial::Proxy& proxy);
    void enter(const tutorial::Step& step);
    /// The player took the way on over the step's control.
    void finish(const tutorial::Step& step, engine::Node* proxy);
    /// A clone's touch, at the phase its step acts on.
    void cloneTouched(const tutorial::Step& step, engine::Widget& sender, engine::TouchPhase phase);

    engine::Size windowSize_;
    std::string dialogPicture_;
    std::string buttonPicture_;
    engine::Node* popup_ = nullptr;
    TouchableLayer* dimLayer_ = nullptr;
    engine::Node* wayOn_ = nullptr;
    engine::Node* proxy_ = nullptr;
    const tutorial::Step* step_ = nullptr;
    /// The stand-in over the control lies in the control's place; its centre, for holes and rings.
    engine::Rect proxyBox_;
};
