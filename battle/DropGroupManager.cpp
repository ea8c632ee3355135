/*
 * Connects drop-group draws to the current room design, which is looked up again on each call.
 * Without a design, a draw gives 0 or an empty list.
 */
#include "battle/DropGroupManager.h"

#include "battle/BattleHooks.h"
#include "battle/BattleRoomManager.h"

DropGroupManager& DropGroupManager::Instance() {
    static DropGroupManager mgr;
    return mgr;
}

bool DropGroupManager::Parts() {
    const auto& allows = BattleHooks::Get().weaponAllowsParts;
    // With no hook set, parts count as not allowed.
    return allows && allows();
}

int32_t DropGroupManager::HandleDropInMany(int32_t groupId) {
    auto design = BattleRoomManager::Instance().Design();
    // Goes through the draws_ member, whereas HandleMoreDropInOnce uses a static function and
    // keeps nothing here.
    return design ? draws_.HandleDropInMany(design->root(), groupId, Parts()) : 0;
}

std::vector<int32_t> DropGroupManager::HandleMoreDropInOnce(int32_t groupId) {
    auto design = BattleRoomManager::Instance().Design();
    return design ? tarnix::DropGroupDraws::HandleMoreDropInOnce(design->root(), groupId, Parts())
                  : std::vector<int32_t>{};
}
