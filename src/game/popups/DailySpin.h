#pragma once
// The daily spin: a small three-reel machine over the day map, played by pulling its lever or
// pressing Spin. Three equal symbols on the bottom row win that symbol's prize, which is credited at
// once and reported to the server; every spin, won or lost, tells the server a spin was taken.
//
// The popup loads its own sheet first (a turning circle meanwhile) and builds itself when it is
// there. While the reels turn, neither the lever nor Spin starts another spin; closing the popup
// then settles the turning spin first.

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/common/Tags.h"
#include "game/popups/rules/DailySpinRules.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class VizirClient;

class DailySpin : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_DAILY_SPIN;
    static constexpr int kLayoutRoot = 14;
    static constexpr int kPanel = 277;
    static constexpr int kSpinButton = 282;
    static constexpr int kCloseButton = 795;
    static constexpr std::array<int, dailyspin::kReelCount> kReelHolders{296, 317, 337};
    /// The prize table's icons, by symbol.
    static constexpr std::array<int, dailyspin::kSymbolCount> kPrizeIcons{294, 286, 291, 288, 289,
                                                                          292, 290, 293, 287};
    static constexpr engine::Vec2 kLeverRest{740, 363};
    static constexpr engine::Vec2 kLeverHitCorner{720, 344};
    static constexpr float kRowSpacing = 113;
    static constexpr float kBottomRowY = 73;
    static constexpr float kTickSeconds = 0.05f;

    /// A new popup; `onClosed` runs when its close button closes it (the map under it opens up).
    static std::shared_ptr<DailySpin> create(std::function<void()> onClosed = {});

    DailySpin();
    ~DailySpin() override;
    bool init() override;
    void update(float dt) override;

    void loadingComplete(std::string picture);
    void buttonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void retainPosition(float dt);

    /// Stops turning reels at once and settles their result, so that a spin taken is never lost:
    /// closing, by the close button or by Back, does it first.
    void finishSpin();

    bool isBuilt() const { return layoutRoot != nullptr; }
    /// From a spin's start until its result is paid.
    bool isSpinning() const { return spinning_; }
    int ticks() const { return tickCount; }
    engine::Sprite* leverBall() const { return lever.get(); }
    /// The symbols shown on the result row, reel by reel.
    std::array<int, dailyspin::kReelCount> resultRow() const;

  private:
    void build();
    void startSpin();
    void spinReel(std::size_t reel);
    void payPrize(int symbol);
    void close();
    void returnLever(float wait);
    bool leverHit(engine::Vec2 at) const;
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);

    VizirClient* client;
    std::function<void()> onClosed_;
    std::vector<engine::NodePtr> prizeIcons;
    int sheetsLoaded = 0;
    engine::Node* layoutRoot = nullptr;
    engine::SpritePtr lever;
    bool leverGrabbed = false;
    std::array<std::vector<engine::NodePtr>, dailyspin::kReelCount> reelIcons;
    float touchStartY = 0;
    int tickCount = 0;
    std::array<std::vector<int>, dailyspin::kReelCount> reelOrder;
    bool spinning_ = false;
    bool closing_ = false;
};
