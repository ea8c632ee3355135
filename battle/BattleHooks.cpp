/*
 * Supplies the default callbacks through which battle code reaches weapons, monsters, stage rows,
 * coins and ads. The sound hooks get no default here, so Unfilled hands them to the check under
 * the names to report.
 */
#include "battle/BattleHooks.h"

#include "battle/MonsterHits.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "economy/KPAdManager.h"
#include "economy/Purchase.h"
#include "game/HookCheck.h"
#include "services/AdManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"
#include "shooting/Shooter.h"
#include "targets/TargetObject.h"

BattleHooks::BattleHooks()
    : weaponAllowsParts([] { return Shooter::curWeapon().allowaddparts(); }),
      dealDamage([](TargetObject& carrier, int damage) {
          carrier.Killed(0, MonsterHits::CurrentWave(carrier), damage);
      }) {}

BattleResultSources::BattleResultSources()
    : stage([](int id) -> const tarnix::data::StageData* {
          auto pre = tarnix::DataService::instance()->gamePredata();
          if (!pre) return nullptr;
          auto it = pre->stagedatas().find(id);
          // The pointer leads into the predata's own map, so it must not be used beyond the life
          // of that data. Null stands for missing predata as well as for an unknown id.
          return it == pre->stagedatas().end() ? nullptr : &it->second;
      }),
      coins([] { return tarnix::Player::instance().coins(); }),
      pay([](int amount, const std::string& reason) {
          economy::Grant g;
          g.coins = amount;
          economy::Purchase::Give(g, reason);
      }),
      adOffer([] {
          // The initialised test comes first, so the manager's instance is not asked for an ad
          // before it is set up.
          return tarnix::AdManager::IsInitialized() && tarnix::AdManager::Instance()->HasLoadedRewardedAd() &&
                 morlen::KPAdManager::Instance()->CanPlayDoubleAD();
      }) {}

void BattleHooks::Unfilled(std::vector<std::string>& out) const {
    game::Need(out, "battle.playSound", playSound);
    game::Need(out, "battle.stopSound", stopSound);
    game::Need(out, "battle.isSoundPlaying", isSoundPlaying);
}
