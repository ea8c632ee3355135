// What the level map's pieces share: the level reached and a level's design data.
#pragma once

#include "GamePredata.pb.h"
#include "data/SaveManager.h"

namespace screens::levelmap {

// The highest target level won.
inline int MaxLevel() {
    return morlen::SaveManager::Instance()->playerConfig.maxLevel;
}

// The design-data level of a challenge record; null when the data has none.
inline const tarnix::data::Level* LevelOf(const tarnix::data::GamePredata* design, int id) {
    if (!design) return nullptr;
    auto it = design->levels().find(id);
    return it == design->levels().end() ? nullptr : &it->second;
}

}  // namespace screens::levelmap
