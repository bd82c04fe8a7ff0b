#pragma once
// The player's profile as every screen and the server client see it: the id, the two currencies,
// the power-up count, the level, the daily amounts, the dauber and its colour, the current city,
// the second-chance hand-off, the cards the server dealt and the counters of the current round.
//
// The game server holds the master copy of the currencies and the level; its answers overwrite
// them, and screens change them locally in between. The id, the power-up count, the dauber, its
// colour and the owned daubers are also kept in the key-value store.

#include "engine/base/Geometry.h"
#include "game/core/InGamePowerUps.h"
#include "game/core/Singleton.h"

#include <array>
#include <string>
#include <vector>

class PlayerProfileManager {
  public:
    /// The cards and balls the server dealt for the round. Each column holds five entries a card,
    /// card k at 5(k-1) to 5k-1, each the column letter and the number ("B7").
    struct VizirPanelComposition {
        std::vector<std::string> B;
        std::vector<std::string> I;
        std::vector<std::string> G;
        std::vector<std::string> N;
        std::vector<std::string> O;
        std::vector<std::string> balls;  ///< in call order
        bool ballsResynced = false;      ///< the server's pending balls were merged in
    };

    static constexpr int kDauberCount = 10;
    static constexpr int kDaubColorCount = 11;

    static PlayerProfileManager* getInstance();
    /// Forgets the profile (between tests); the store keeps what was written.
    static void destroyInstance();

    virtual ~PlayerProfileManager() = default;

    virtual int getPreviousShadowCardTag() const { return previousShadowCardTag_; }
    virtual void setPreviousShadowCardTag(int v) { previousShadowCardTag_ = v; }
    virtual bool getIsSecondChanceActive() const { return isSecondChanceActive_; }
    virtual void setIsSecondChanceActive(bool v) { isSecondChanceActive_ = v; }

    virtual int getPlayerUserID() const { return playerUserId_; }
    virtual int getVizirCoins() const { return vizirCoins_; }
    virtual int getVizirCredits() const { return vizirCredits_; }
    virtual int getPowerUpCount() const { return powerUpCount_; }
    virtual int getUserLevel() const { return userLevel_; }
    virtual int getUserLevelPoints() const { return userLevelPoints_; }

    virtual int getLevelCompletePercentage() const { return levelCompletePercentage_; }
    virtual void setLevelCompletePercentage(int v) { levelCompletePercentage_ = v; }
    virtual int getDailyCreditCount() const { return dailyCreditCount_; }
    virtual void setDailyCreditCount(int v) { dailyCreditCount_ = v; }
    virtual int getDailyVizirCoinCount() const { return dailyVizirCoinCount_; }
    virtual void setDailyVizirCoinCount(int v) { dailyVizirCoinCount_ = v; }
    virtual bool getIsUserLevelUp() const { return isUserLevelUp_; }
    virtual void setIsUserLevelUp(bool v) { isUserLevelUp_ = v; }
    virtual int getLevelUpCount() const { return levelUpCount_; }
    virtual void setLevelUpCount(int v) { levelUpCount_ = v; }
    virtual int getCurrentCityTag() const { return currentCityTag_; }
    virtual void setCurrentCityTag(int v) { currentCityTag_ = v; }
    virtual int getSelectedCardCount() const { return selectedCardCount_; }
    virtual void setSelectedCardCount(int v) { selectedCardCount_ = v; }
    virtual int getTotalVizirCardsDaubbed() const { return totalVizirCardsDaubbed_; }
    virtual void setTotalVizirCardsDaubbed(int v) { totalVizirCardsDaubbed_ = v; }
    virtual int getSlotsLevel() const { return slotsLevel_; }
    virtual void setSlotsLevel(int v) { slotsLevel_ = v; }
    virtual int getSlotsLevelPercentage() const { return slotsLevelPercentage_; }
    virtual void setSlotsLevelPercentage(int v) { slotsLevelPercentage_ = v; }
    virtual bool getIsDailyCollected() const { return isDailyCollected_; }
    virtual void setIsDailyCollected(bool v) { isDailyCollected_ = v; }
    virtual VizirPanelComposition getVizirPanelCompositionData() const { return panel_; }
    virtual void setVizirPanelCompositionData(VizirPanelComposition v) { panel_ = std::move(v); }

    /// Also stored, so that the next start signs in as the same player.
    void setPlayerUserID(int id);
    void setVizirCoins(int v) { vizirCoins_ = v; }
    void setVizirCredits(int v) { vizirCredits_ = v; }
    /// Never below 0; also stored.
    void setPowerUpCount(int n);
    void setUserLevel(int v) { userLevel_ = v; }
    void setUserLevelPoints(int v) { userLevelPoints_ = v; }

    /// The dauber and colour live in the store; the getters read it on every call.
    void setActiveDaubTag(int dauber);
    int getActiveDaubTag() const;
    void setActiveDaubColorIndex(int color);
    int getActiveDaubColorIndex() const;
    /// The stored colour from the table; black for an index outside it.
    engine::Color3 getDaubColor() const;
    void setDaubIndexUnlocked(int dauber);
    bool isDaubIndexUnlocked(int dauber) const;

    /// Nine new entries (kinds 0 to 8, two of each) appended to the power list; the whole list.
    std::vector<PowerEntry> getPowers();
    /// Adds the daily amounts to the currencies and marks the daily reward taken.
    void provideDailyCredits();
    /// Zeroes the round's counters and the level-up hand-off.
    void resetGameInstanceData();

    static constexpr std::array<engine::Color3, kDaubColorCount> daubColors{{
        {0, 0, 0},
        {128, 0, 128},
        {0, 0, 255},
        {245, 119, 13},
        {96, 71, 8},
        {14, 83, 14},
        {255, 0, 0},
        {255, 192, 203},
        {255, 83, 113},
        {125, 183, 240},
        {255, 255, 0},
    }};

    // Counters of the round, paid out by the results scene.
    int roundDaubCount = 0;
    int roundMoneySquareCount = 0;
    int roundVizirCount = 0;
    int roundPresentBoxCount = 0;

  private:
    friend class Singleton<PlayerProfileManager>;
    PlayerProfileManager();

    int previousShadowCardTag_ = 0;
    bool isSecondChanceActive_ = false;
    int playerUserId_ = 0;
    int vizirCoins_ = 80000;
    int vizirCredits_ = 70000;
    int powerUpCount_ = 10;
    int userLevel_ = 0;
    int userLevelPoints_ = 0;
    int levelCompletePercentage_ = 0;
    int dailyCreditCount_ = 20;
    int dailyVizirCoinCount_ = 10;
    bool isUserLevelUp_ = false;
    int levelUpCount_ = 0;
    int currentCityTag_ = 0;
    int selectedCardCount_ = 0;
    int totalVizirCardsDaubbed_ = 0;
    int slotsLevel_ = 0;
    int slotsLevelPercentage_ = 0;
    bool isDailyCollected_ = false;
    VizirPanelComposition panel_;
    std::vector<PowerEntry> powers_;
};
