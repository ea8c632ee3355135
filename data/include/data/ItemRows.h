// What an item row does in a battle run: which of the player's and the gun's values it changes, and what
// the screens show for it.
#pragma once

#include <cstdint>

#include "GamePredata.pb.h"
#include "data/ItemReceiver.h"

namespace tarnix {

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
