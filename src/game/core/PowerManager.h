#pragma once
// The player's stock of power-ups and the draws that release them: the bingo room's meter draws
// one of the owned kinds (the once-a-round kinds at most once a round, never the joker), and
// rewards draw a kind by fixed odds.

#include "game/core/InGamePowerUps.h"

#include <vector>

class PlayerProfileManager;
template <class T>
class Singleton;

class PowerManager {
  public:
    static PowerManager* getInstance();
    /// Forgets the pool (between tests).
    static void destroyInstance();

    /// Makes the list the pool and sets the profile's power-up count to what it owns.
    void setPowerInstance(std::vector<PowerEntry> pool);
    /// The pool's list; the entries are the pool's own.
    std::vector<PowerEntry> getAvailablePowerUps() const { return pool_; }
    /// The meter's draw: the released entry, or nullptr.
    PowerEntry getRandomPower();
    /// The candidate that the meter's draw would release, or nullptr.
    PowerEntry getPower();
    /// What the meter released last, or nullptr.
    PowerEntry getPowerToReturn() const { return lastDraw_; }
    /// The meter's last draw was never played: it goes back to the stock, and a kind released once
    /// a round counts as not released (a double win or double XP kept unplayed doubles nothing).
    void returnUnplayed();

    bool isDoubleXpActive() const;
    bool isDoubleWinActive() const;
    void resetOccurenceChecks();

    int getJokerCardCount() const;
    void deductJokerCardCount(int n);

    /// A kind from 0 to 7 for a reward; the instant win is the rarest.
    int getRandomAwardedPowerUpIndex() const;

  private:
    friend class Singleton<PowerManager>;
    PowerManager();
    int ownedInAll() const;
    bool isActive(int kind) const;

    PlayerProfileManager* profile_;
    std::vector<PowerEntry> pool_;
    PowerEntry lastDraw_;
};
