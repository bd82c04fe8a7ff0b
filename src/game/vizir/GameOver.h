#pragma once
// The results of a bingo round: it pays the round out (experience, coins, chips, power-ups from the
// present boxes and the collection item), reports the payout to the server at once, and then shows
// it: the item flying into the city's collection, three count-ups and the present box opening.
// A player among the first three winners sees a congratulation first; the payout waits for it.
// At the end it offers the collection-complete or the level-up popup; Continue starts the next round
// in the same city.
//
// GameOver.cpp builds the screen and runs its flow; GameOverPayout.cpp pays and animates.

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "game/core/CitiesItems.h"
#include "game/vizir/rules/RoundPayout.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class GameOver : public engine::Layer {
  public:
    static constexpr int kCongratsZ = 50000;  ///< Z_CONGRATS

    /// `city` is the played city's index in the player's collections of the selected map.
    static engine::ScenePtr createScene(int city);
    bool init() override;
    ~GameOver() override;

    /// The city the results are for (set by createScene, read by every later step).
    static int nameTag;
    /// The ranking bonus that the room leaves: a chips amount, added to the round's chips.
    static int extraCoinsFromLeaderBoardWin;
    /// The ranking bonus that the room leaves: a coins amount, added to the round's coins.
    static int extraChipsFromLeaderBoardWin;

    /// Forgets the round that was played and opens the bingo room again in the same city: what
    /// Continue, the level-up popup and the collection-complete popup do at the end of a round.
    static void startNextRound();
    /// The icon of a power kind, "powerUp/" + key + ".png".
    static std::string getPowerString(int kind);

    // What the screen settled, for whoever looks at it.
    int roundExperience() const { return roundExperience_; }
    int roundCoins() const { return roundCoins_; }
    int roundChips() const { return roundChips_; }
    const game::vizir::PresentBoxContents& presentBoxes() const { return boxes_; }
    bool payoutStarted() const { return payoutStarted_; }

  private:
    // ---- Flow (GameOver.cpp) ----
    void uiElements();
    void showCollection();
    void checkCongratulations();
    void runNextAnimation(float dt);
    void callPopUps();
    /// The round completed the city's collection (11 or fewer before, 12 now).
    bool roundCompletedCollection() const;
    void handleCompletion();
    void uiElementsClicked();
    void reloadCollection();
    void loadCollectionSheet() const;
    std::string itemFrame(int item, bool unlocked) const;

    // ---- Payout (GameOverPayout.cpp) ----
    void startAnimations();
    void validateCardCollection();
    void creditItem(int item);
    void runCollectionItemsAction(int item);
    void itemArrived(int item, const std::string& frame);
    void runCountUps();
    void RunPresentBoxAction();
    void runChipsFlight();
    void runPowerUpsAction(int index);
    /// The light behind the box goes once everything has come out of it.
    void dimRays();

    CitiesItems::CITYINVENTORYDATA playedCollection_;
    CitiesItems::CITYDATA cityRules_;
    int previousUnlockedCount_ = 0;
    int currentUnlockedCount_ = 0;
    bool congratsShown_ = false;
    bool levelUpShown_ = false;
    bool completionHandled_ = false;
    bool payoutStarted_ = false;
    int roundExperience_ = 0;
    int roundCoins_ = 0;
    int roundChips_ = 0;
    game::vizir::PresentBoxContents boxes_;
    int powerFlightIndex_ = 0;
    std::array<engine::Vec2, 12> itemSlotPositions_{};

    engine::Node* layoutRoot_ = nullptr;
    engine::Node* resultPanel_ = nullptr;
    engine::Node* presentBoxContainer_ = nullptr;
    engine::Sprite* presentBoxSprite_ = nullptr;
    engine::Sprite* rays_ = nullptr;
    engine::Label* experienceLabel_ = nullptr;
    engine::Label* coinsLabel_ = nullptr;
    engine::Label* chipsLabel_ = nullptr;
    engine::Label* powersLabel_ = nullptr;
    engine::Button* continueButton_ = nullptr;
    std::vector<engine::Sprite*> itemSlots_;
    std::vector<engine::Label*> itemCountLabels_;
};
