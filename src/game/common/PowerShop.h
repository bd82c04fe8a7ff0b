#pragma once
// The power-up shop: how many of each kind the player owns, and three packs of random power-ups
// sold for coins. One layout, "top_icons/Scene.csb", serves every screen that has a shop; the packs
// and the number of kinds counted are the screen's `PowerShopStyle`.
//
// A purchase is applied at once to the coins, the pool and the power-up count, and reported to the
// game server as one profile change; the server's answer then carries the absolute values.

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "game/common/PowerPacks.h"
#include "game/common/ScreenLock.h"

#include <functional>

struct PowerShopStyle {
    const PowerPacks* packs = &kDayMapPacks;
    int countedKinds = 8;  ///< kinds shown, from double XP on (the joker is never shown)
    const char* successMessage = "Purchase Sucess";
};

struct PowerShopHooks {
    ScreenLock lock;
    std::function<void()> showCover;
    std::function<void()> hideCover;
};

class PowerShop {
  public:
    static constexpr int kPage = 335;
    static constexpr int kClose = 337;
    static constexpr int kFirstCount = 317;

    /// Loads the shop onto the screen layer, hidden; its buttons are wired later, by
    /// createTopButtonsPannel().
    PowerShop(engine::Node& screen, PowerShopStyle style, PowerShopHooks hooks);

    /// Wires the close and pack buttons and writes the counts; only the first call does anything.
    void createTopButtonsPannel();
    bool topPanelBuilt() const { return topPanelBuilt_; }
    /// The pack buttons' handler: buys the sender's pack as the touch ends.
    void topIconsPowerClicked(engine::Widget& sender, engine::TouchPhase phase);

    void open();
    void close();
    bool isOpen() const { return powerShopPanel_->isVisible(); }
    /// Writes the owned count of every shown kind.
    void refreshCounts();
    /// Buys the pack of a button (2, 3 or 4); other tags do nothing.
    void buy(int button);

    /// The shop's layout root (the shop layer), and its content page.
    engine::Node& root() { return *powerShopPanel_; }
    engine::Node& powerShopPage() { return powerShopPanel_->child(kPage); }

  private:
    PowerShopStyle style_;
    PowerShopHooks hooks_;
    engine::Node* powerShopPanel_ = nullptr;
    bool topPanelBuilt_ = false;
};
