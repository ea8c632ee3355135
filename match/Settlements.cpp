/*
 * Works out what a finished match pays and books it. For the countdown settlement the totals are
 * filled first, OnDouble may then multiply them, and pay comes last because it books whatever they
 * hold at that moment. The crown settlement does all of this in a single call to SettleCrown.
 */
#include "match/Settlements.h"

#include "economy/Purchase.h"
#include "engine/Debug.h"
#include "screens/UIManager.h"

// Adds to the existing totals, so calling it twice with the same record counts it twice. Other
// currency types are passed over.
void CountdownSettlement::OnSettleCurrency(const Zt::Data::PlayerShootParam& param) {
    if (param.getCurrencies.empty()) engine::Debug::Log("No data have been collected");
    for (const auto& c : param.getCurrencies) {
        if (c.type() == tarnix::data::Dollar)
            dollars += c.value();
        else if (c.type() == tarnix::data::Diamond)
            diamonds += c.value();
    }
}

// Overwrites the dollars instead of adding: star rewards of 100, 150 and 250 give 500.
void CountdownSettlement::ThreeStarCurrency(const tarnix::data::Level& level, bool backpack) {
    dollars = level.coinsstar1() + level.coinsstar2() + level.coinsstar3();
    if (!backpack) diamonds = 10;
}

std::string CountdownSettlement::EnterClip(bool backpack) const {
    if (backpack) return "CountMoneyNewAni";
    if (dollars == 0) return "CountDownMasonryAni";
    return diamonds != 0 ? "CountDownMoneyAni" : "CountDownOnlyMoneyAni";
}

// Changes the totals themselves: 200 dollars at factor 3 become 600. The returned factor is for
// information; passing it on to pay would apply it a second time. A result of 1 means nothing was
// multiplied.
int CountdownSettlement::OnDouble(int challengeId) {
    if (isWinPanel || !LotteryBuff::take) return 1;
    auto id = LotteryBuff::take(challengeId);
    if (!id) return 1;
    int factor = LotteryBuff::Factor(*id);
    dollars *= factor;
    diamonds *= factor;
    return factor;
}

void CountdownSettlement::SetCurrency(int multiple) {
    // Reward and win panels grant the currency directly, while others add it to the UIManager's
    // temporary totals.
    if (isReward || isWinPanel) {
        economy::Grant g;
        g.dollars = multiple * dollars;
        g.diamonds = multiple * diamonds;
        economy::Purchase::Give(g, economy::Purchase::ForLevel);
    } else {
        screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + multiple * dollars);
        screens::UIManager::setTempDiamonds(screens::UIManager::TempDiamonds() + multiple * diamonds);
    }
}

void CountdownSettlement::pay(int multiple) {
    // One payment per settlement, whichever button is pressed first.
    if (paid_) return;
    paid_ = true;
    SetCurrency(multiple);
}

// Rewards add up by phase: with 100, 150 and 250, Copper gives 100, Silver 250, and Gold or Crown
// 500.
int CrownCoins(const tarnix::data::Level& level, Zt::Data::ShootPhase phase) {
    using Zt::Data::ShootPhase;
    switch (phase) {
        case ShootPhase::Copper:
            return level.coinsstar1();
        case ShootPhase::Silver:
            return level.coinsstar1() + level.coinsstar2();
        case ShootPhase::Gold:
        case ShootPhase::Crown:
            return level.coinsstar1() + level.coinsstar2() + level.coinsstar3();
        default:
            return 0;
    }
}

int SettleCrown(const tarnix::data::Level& level, const Zt::Data::PlayerShootParam& param, int challengeId) {
    int dollar = CrownCoins(level, param.phase);
    screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + dollar);
    std::optional<int> id = LotteryBuff::take ? LotteryBuff::take(challengeId) : std::nullopt;
    if (!id) return dollar;
    int factor = LotteryBuff::Factor(*id);
    // The base is already booked, so only the extra goes in: 500 at factor 3 adds another 1000,
    // and 1500 is returned.
    screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + dollar * (factor - 1));
    return dollar * factor;
}
