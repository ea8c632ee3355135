/*
 * Decides whether a won level counts as a crown or as gold, and credits the coins that result
 * pays. SettleCrown prices the phase through CrownCoins, adds the amount to the temporary coins
 * held by UIManager, then takes a lottery reward for the challenge, if there is one, and adds the
 * rest of the multiplied amount.
 */
#include "match/Crown.h"

#include "data/LevelRows.h"
#include "match/LotteryBuff.h"
#include "match/ShootView.h"
#include "screens/UIManager.h"

Zt::Data::ShootPhase crown::WonPhase(const Zt::Protobuf::ProChallengeData& challenge,
                                     tarnix::data::WeaponType weapon, int combo, int crownPower,
                                     bool obstacleDied) {
    using Zt::Data::ShootPhase;
    const auto kind = ShootView::SettleFor(challenge.ID, challenge.ConstraintType, weapon, ShootPhase::Crown,
                                           combo, crownPower, obstacleDied);
    // Every settle kind other than Crown comes out as gold, so this never yields a lower medal.
    return kind == ShootView::Settle::Crown ? ShootPhase::Crown : ShootPhase::Gold;
}

int CrownCoins(const tarnix::data::Level& level, Zt::Data::ShootPhase phase) {
    // A crown pays what gold pays.
    const auto medal = phase == Zt::Data::ShootPhase::Crown ? tarnix::MedalPhase::Gold
                                                            : static_cast<tarnix::MedalPhase>(phase);
    return tarnix::LevelRows::StarCoins(level, medal);
}

int SettleCrown(const tarnix::data::Level& level, const Zt::Data::PlayerShootParam& param, int challengeId) {
    int dollar = CrownCoins(level, param.phase);
    screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + dollar);
    std::optional<int> id = LotteryBuff::Take(challengeId);
    if (!id) return dollar;
    int factor = LotteryBuff::Factor(*id);
    // The base is already credited, so only the surplus is added: 100 coins at factor 3 add 100
    // and then 200, which matches the 300 returned.
    screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + dollar * (factor - 1));
    return dollar * factor;
}
