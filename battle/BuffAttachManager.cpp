/*
 * Chooses which monsters receive a buff and hands it to their BuffManagers. AttachBuff gets its
 * candidates from FindMonster, which filters them by the buff row's target kind, by range and by
 * the buff types they already carry. Its result tells whether a target was found, not whether
 * AddBuff accepted the buff.
 */
#include "battle/BuffAttachManager.h"

#include <optional>

#include "battle/BuffManager.h"
#include "detail/SkillBuffRows.h"
#include "game/GameRandom.h"
#include "targets/TargetObject.h"

using battle::detail::Row;

namespace {

BuffManager* ManagerOf(TargetObject& t) {
    return t.gameObject ? t.gameObject->GetComponentInChildren<BuffManager>() : nullptr;
}

}  // namespace

BuffAttachManager& BuffAttachManager::Instance() {
    static BuffAttachManager mgr;
    return mgr;
}

bool BuffAttachManager::AttachBuff(int buffId, const std::vector<TargetObject*>& monsters,
                                   TargetObject* emitter, int playerAttack) {
    auto found = FindMonster(buffId, monsters, emitter);
    for (TargetObject* m : found)
        if (m && !m->IsDead)
            if (BuffManager* mgr = ManagerOf(*m)) mgr->AddBuff(buffId, playerAttack);
    return !found.empty();
}

// MySelf returns the emitter at once, with no check of range or active buffs. Other kinds need a
// BuffManager without this buff type and a distance strictly below the radius, so at radius 3 a
// monster exactly 3 away is left out. Except for AllMonster, the emitter is skipped by ID.
std::vector<TargetObject*> BuffAttachManager::FindMonster(int buffId,
                                                          const std::vector<TargetObject*>& monsters,
                                                          TargetObject* emitter) {
    const auto row = buffId > 0 ? Row(buffId) : std::nullopt;
    if (!row || !emitter) return {};
    if (row->bufftarget() == tarnix::data::MySelf) return {emitter};
    const bool others = row->bufftarget() != tarnix::data::AllMonster;
    auto position = [](TargetObject& t) {
        return t.gameObject ? t.gameObject->transform().position() : engine::Vector3{};
    };
    std::vector<TargetObject*> out;
    for (TargetObject* m : monsters) {
        if (!m) continue;
        if (others && m->ID() == emitter->ID()) continue;
        BuffManager* mgr = ManagerOf(*m);
        if (!mgr || mgr->HasBuffID(row->bufftype())) continue;
        if ((position(*m) - position(*emitter)).magnitude() < row->radius()) out.push_back(m);
    }
    if (row->bufftarget() == tarnix::data::OneMonster && !out.empty())
        return {out[static_cast<std::size_t>(GameRandom::Get().Range(0, static_cast<int>(out.size())))]};
    return out;
}
