#include "battle/BattleHooks.h"

#include "battle/MonsterHits.h"
#include "game/HookCheck.h"
#include "shooting/Shooter.h"
#include "targets/TargetObject.h"

BattleHooks::BattleHooks()
    : weaponAllowsParts([] { return Shooter::curWeapon().allowaddparts(); }),
      dealDamage([](TargetObject& carrier, int damage) {
          carrier.Killed(0, MonsterHits::CurrentWave(carrier), damage);
      }) {}

void BattleHooks::Unfilled(std::vector<std::string>& out) const {
    game::Need(out, "battle.playSound", playSound);
    game::Need(out, "battle.stopSound", stopSound);
    game::Need(out, "battle.isSoundPlaying", isSoundPlaying);
}
