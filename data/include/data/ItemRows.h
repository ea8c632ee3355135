// What an item row does to the player's battle values when it is applied.
#pragma once

#include <cstdint>

#include "GamePredata.pb.h"

namespace tarnix {

// The player and gun values that items change during a battle run.
struct BattleBuffValues {
    int attackValue = 0;
    float attackPercent = 0;
    float crit = 0;
    float accuracy = 0;
    float reloadSpeed = 0;
    int hp = 0;
    int maxHp = 0;
    int coins = 0;
    int clipCapacity = 0;
    int clip = 0;
    bool endlessAmmo = false;
};

// What the screens show for one application.
struct ItemApplication {
    int hpGained = 0;             // amount of the heart tip
    int goldGained = 0;           // amount of the gold tip
    bool offerToTopList = false;  // the top buff list takes it (when the row says displayInTop)
    bool showBuffTip = false;     // the buff tip and the gun and screen effects play
};

class ItemRows {
  public:
    // Applies the item's type and then its parameter to `values`.
    static ItemApplication Apply(const data::ItemData& item, BattleBuffValues& values, bool inAwardRoom);
    // The heart or gold tip amount of an item dropped without a pick-up model; 0 for other parameters.
    static int TipAmount(const data::ItemData& item, int maxHp);
};

}  // namespace tarnix
