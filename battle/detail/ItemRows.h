// The item rows the award room's pieces read: an item's row by its id, and its description text.
#pragma once

#include <string>

#include "GamePredata.pb.h"
#include "battle/BattleRoomManager.h"
#include "frame/boot/Global.h"

namespace battle::detail {

inline const tarnix::data::ItemData* Item(int id) {
    auto design = BattleRoomManager::Instance().Design();
    if (!design) return nullptr;
    const auto& rows = design->root().itemdatas();
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

inline std::string Description(const tarnix::data::ItemData& item) {
    return item.itemdescription() > 0 ? Global::GetLanguage(item.itemdescription()) : std::string();
}

}  // namespace battle::detail
