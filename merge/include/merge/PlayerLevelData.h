/*
 * Turns a sheet page into the player-level table; ReadRows puts the page's row i at position i.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/PlayerLevelInfo.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class PlayerLevelData : public engine::Object {
  public:
    std::vector<PlayerLevelInfo> playerLevelDatas;
    explicit PlayerLevelData(const SheetPage& p) : playerLevelDatas(ReadRows<PlayerLevelInfo>(p)) {}
};

}  // namespace CompoundInterface
