#pragma once
// The treasure chest: the bonus a slot spin with three scatters opens. Fifteen closed chests wait;
// the one the player picks comes forward, opens, and pays most often the stake of the spin in
// coins, flying out four at a time onto a counter, and sometimes a card of the slot city's
// collection instead. What it pays is the player's at once, in the profile and on the server;
// Continue or any key goes back to the slot machine, picked or not.

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string>
#include <vector>

class VizirClient;

class TreasureChest : public engine::Layer {
  public:
    static constexpr int kChestCount = 15;
    static constexpr int kCoinCount = 4;
    static constexpr int kContinueButton = 200;
    static constexpr int kPrize = 234;
    static constexpr int kCounterPanel = 229;
    static constexpr int kCounter = 56;
    static constexpr int kBackdrop = 300;

    /// A scene holding a chest for the slot city of this name, paying `coins` in coins.
    static engine::ScenePtr createScene(std::string city, int coins);
    /// What the opener passed in.
    static std::string cityNameIS;
    static int coinsToGiveAre;

    TreasureChest();
    ~TreasureChest() override;
    bool init() override;
    void update(float dt) override;

    /// One of the two sheets has arrived; the second builds the scene.
    void loadingComplete(std::string path);
    void chestClicked();
    /// The picked chest has opened: draws what it holds and starts showing it.
    void randomGenerator();
    void moveCoins();
    void buttonClicked(engine::Widget& sender, engine::TouchPhase phase);

    bool isBuilt() const { return layoutRoot != nullptr; }
    bool pickAllowed() const { return pickAllowed_; }
    engine::Node& chest(int index) const { return *chests[static_cast<std::size_t>(index)]; }
    engine::Label& counter() const { return *coinCounter; }

  private:
    void pick(engine::Sprite& chest);
    void coinArrived();
    void leave();

    VizirClient* client;
    int sheetsLoaded = 0;
    engine::Node* layoutRoot = nullptr;
    std::vector<engine::Sprite*> chests;
    bool pickAllowed_ = true;
    engine::Sprite* prizeSprite = nullptr;
    std::vector<engine::Sprite*> coinSprites;
    std::array<int, kCoinCount> coinShares{};
    int coinIndex = 0;
    engine::Label* coinCounter = nullptr;
    int coinsShown = 0;
    bool leaving_ = false;
};
