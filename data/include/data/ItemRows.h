// What an item row does in a battle run: which of the player's and the gun's values it changes, and what
// the screens show for it.
#pragma once

#include <cstdint>

#include "GamePredata.pb.h"

namespace tarnix {

// The values an item changes; the battle view answers with the arm's and the match player's own steps.
class ItemReceiver {
  public:
    virtual ~ItemReceiver() = default;
    // The gun's values: `replace` sets the value, otherwise the amount is added.
    virtual void AttackValue(int amount, bool replace) = 0;
    virtual void AttackPercent(float percent, bool replace) = 0;
    virtual void Crit(float percent, bool replace) = 0;
    virtual void Accuracy(float amount, bool replace) = 0;
    virtual void ReloadSpeed(float amount, bool replace) = 0;
    // The player's hit points; the percentage answers the points it gave.
    virtual void AddHp(int amount) = 0;
    virtual int AddHpPercent(float percent) = 0;
    virtual void AddCoins(int amount) = 0;
    // The clip's capacity grows by the percentage and the clip is filled.
    virtual void GrowClip(float percent) = 0;
    // Endless ammunition for the rest of the run, the clip filled at once.
    virtual void FillEndless() = 0;
};

// What the screens show for one item.
struct ItemShows {
    bool offerToTopList = false;  // the top buff list takes it (when the row says displayInTop)
    bool showBuffTip = false;     // the buff tip and the gun and screen effects play
};

// What one application gave.
struct ItemApplication {
    bool heals = false;  // a hit-point item: the hit points are shown again and the heart tip may rise
    int hpGained = 0;    // amount of the heart tip
    int goldGained = 0;  // amount of the gold tip
};

class ItemRows {
  public:
    static ItemShows Shows(const data::ItemData& item, bool inAwardRoom);
    // The item type's own step that acts on the values (endless ammunition); the gun parts are models.
    static void ApplyType(const data::ItemData& item, ItemReceiver& to);
    // The item's parameter, by its use type.
    static ItemApplication ApplyParam(const data::ItemData& item, ItemReceiver& to);
    // The heart or gold tip amount of an item dropped without a pick-up model; 0 for other parameters.
    static int TipAmount(const data::ItemData& item, int maxHp);
};

}  // namespace tarnix
