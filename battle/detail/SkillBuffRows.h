// The buff rows of the battle's design data, as the buff pieces read them.
#pragma once

#include <optional>

#include "GamePredata.pb.h"
#include "battle/BattleRoomManager.h"

namespace battle::detail {

// A copy: the design data the row came from may go before the caller is done with it.
inline std::optional<tarnix::data::SkillBuffData> Row(int id) {
    auto design = BattleRoomManager::Instance().Design();
    if (!design) return std::nullopt;
    const auto& rows = design->root().skillbuffdatas();
    auto it = rows.find(id);
    if (it == rows.end()) return std::nullopt;
    return it->second;
}

}  // namespace battle::detail
