// The money side of the settlement screens: what the count-down settlement of a timed level (and of the
// result panels) pays and how the level's lottery buff multiplies it, and the crown result's coins.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "GamePredata.pb.h"
#include "data/PlayerProxy.h"

// The level's stored lottery buff: its reward id when the lottery result is a buff, consumed by the call.
// Filled by the lottery; none by default.
struct LotteryBuff {
    static inline std::function<std::optional<int>(int challengeId)> take;
    // Reward id 100 doubles, any other triples.
    static int Factor(int rewardId) { return rewardId == 100 ? 2 : 3; }
};

class CountdownSettlement {
  public:
    static constexpr int adMultiple = 4;

    // The dollars and diamonds a timed level collected; other currencies are not counted here.
    void OnSettleCurrency(const Zt::Data::PlayerShootParam& param);
    // A result panel's three-star payout: the level's star coins and 10 diamonds (kept in the backpack
    // build).
    void ThreeStarCurrency(const tarnix::data::Level& level, bool backpack);
    // The entry clip for the amounts.
    std::string EnterClip(bool backpack) const;
    // The lottery buff's multiplier, applied once to the amounts; 1 for a win panel or without a buff.
    int OnDouble(int challengeId);
    // Pays `multiple` times the amounts: a result panel or an unlock reward to the player through one
    // payment, a timed level into the pending currency the main screen credits.
    void SetCurrency(int multiple);
    void ReceiveCurrency() { pay(1); }
    // After a watched ad: four times.
    void ReceiveDoubleCurrency(bool watched) {
        if (watched) pay(adMultiple);
    }
    bool paid() const { return paid_; }

    int dollars = 0, diamonds = 0;
    bool isWinPanel = false, isReward = false;

  private:
    void pay(int multiple);
    bool paid_ = false;
};

// The coins of a won crown level by the result's medal.
int CrownCoins(const tarnix::data::Level& level, Zt::Data::ShootPhase phase);

// The crown result: its coins go to the pending coins at once, and a lottery buff adds (factor - 1) times
// more. Returns the coins shown at the end.
int SettleCrown(const tarnix::data::Level& level, const Zt::Data::PlayerShootParam& param, int challengeId);
