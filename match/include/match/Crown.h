// The crown rules of a won level: the medal it ends with, and the crown result's coins.
#pragma once

#include "GamePredata.pb.h"
#include "config/records/ProChallengeData.h"
#include "data/PlayerProxy.h"

namespace crown {
// The medal a won target level ends with: the crown on a crown level that is not timed, won with the crown
// play (a shotgun's combo at the level's crown power, a rifle's protected target standing); else gold.
Zt::Data::ShootPhase WonPhase(const Zt::Protobuf::ProChallengeData& challenge,
                              tarnix::data::WeaponType weapon, int combo, int crownPower, bool obstacleDied);
}  // namespace crown

// The coins of a won crown level by the result's medal.
int CrownCoins(const tarnix::data::Level& level, Zt::Data::ShootPhase phase);

// The crown result: its coins go to the pending coins at once, and a lottery buff adds (factor - 1) times
// more. Returns the coins shown at the end.
int SettleCrown(const tarnix::data::Level& level, const Zt::Data::PlayerShootParam& param, int challengeId);
