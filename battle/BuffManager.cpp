/*
 * Holds the buffs active on one monster and runs them from start to removal. AddBuff turns a
 * design row into a buff object, Update ticks the buffs and drops expired ones, and both adding
 * and removing end in UpdateAttributes, which recomputes the flags other code reads. mBuffList
 * owns the objects; mBuffDict holds bare pointers to them by serial, so the two must change
 * together.
 */
#include "battle/BuffManager.h"

#include <algorithm>

#include "battle/AttackBuff.h"
#include "battle/BaseBuff.h"
#include "battle/CureBuff.h"
#include "battle/DodgeBuff.h"
#include "battle/DotBuff.h"
#include "battle/IceBuff.h"
#include "battle/MoveSpeedBuff.h"
#include "detail/SkillBuffRows.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "targets/TargetObject.h"

using battle::detail::Row;

bool BuffManager::AddBuff(int buffId, int playerAttack) {
    const auto row = Row(buffId);
    if (!row) {
        engine::Debug::LogError("BuffManager AddBuff buffID is not exist :" + std::to_string(buffId));
        return false;
    }
    // NoAdd refuses a second buff of the same type while one is active; with other overlay values
    // buffs of one type stack.
    if (row->overlay() == tarnix::data::NoAdd && HasBuffID(row->bufftype())) return false;
    const int serial = GenSrl();
    std::shared_ptr<BaseBuff> buff;
    switch (row->bufftype()) {
        case tarnix::data::MoveSpeed:
            buff = std::make_shared<MoveSpeedBuff>(serial, *row, mMonster);
            break;
        case tarnix::data::BaseAttack:
            buff = std::make_shared<AttackBuff>(serial, *row, mMonster);
            break;
        case tarnix::data::Dodge:
            buff = std::make_shared<DodgeBuff>(serial, *row, mMonster);
            break;
        case tarnix::data::Cure:
            buff = std::make_shared<CureBuff>(serial, *row, mMonster);
            break;
        case tarnix::data::Poison:
        case tarnix::data::Fire:
            buff = std::make_shared<DotBuff>(serial, *row, mMonster, playerAttack);
            break;
        case tarnix::data::Ice:
            buff = std::make_shared<IceBuff>(serial, *row, mMonster, playerAttack);
            break;
        default:
            engine::Debug::LogError("BuffManager AddBuff has unknown bufftype");
            engine::Debug::LogError("BuffManager AddBuff create budd is null :" + std::to_string(buffId));
            return false;
    }
    if (!mBuffDict.count(serial)) {
        // raw is taken before the move empties buff, and it stays valid because mBuffList now owns
        // the object.
        BaseBuff* raw = buff.get();
        mBuffDict[serial] = raw;
        mBuffList.push_back(std::move(buff));
        raw->OnStart();
    }
    UpdateAttributes();
    return true;
}

bool BuffManager::HasBuffID(int buffType) const {
    return std::find(mBuffTypeList.begin(), mBuffTypeList.end(), buffType) != mBuffTypeList.end();
}

// Rebuilds from scratch, so a flag set by one buff survives as long as another still asks for it.
// Two Poison buffs give one type entry, and removing one of them keeps Poison listed.
void BuffManager::UpdateAttributes() {
    IsAllowMove = true;
    IsInvincible = false;
    mBuffTypeList.clear();
    for (const auto& b : mBuffList) {
        if (!HasBuffID(b->BuffData.bufftype())) mBuffTypeList.push_back(b->BuffData.bufftype());
        if (!b->AllowMove()) IsAllowMove = false;
        if (b->Invincible()) IsInvincible = true;
    }
}

void BuffManager::RemoveBuff(BaseBuff* buff) {
    auto it =
        std::find_if(mBuffList.begin(), mBuffList.end(), [buff](const auto& b) { return b.get() == buff; });
    if (it == mBuffList.end()) return;
    // owned keeps the buff alive through OnStop after the list has let go of it. Callers should
    // not use their pointer once this returns.
    std::shared_ptr<BaseBuff> owned = std::move(*it);
    mBuffList.erase(it);
    mBuffDict.erase(owned->BuffSrl);
    owned->OnStop();
    UpdateAttributes();
}

void BuffManager::Update() {
    if (!mMonster) return;
    for (auto it = mBuffList.begin(); it != mBuffList.end();) {
        // The next position is read first because RemoveBuff may erase the current entry.
        auto next = std::next(it);
        BaseBuff* buff = it->get();
        buff->OnUpdate();
        if (!buff->IsAlive()) RemoveBuff(buff);
        it = next;
    }
}

void BuffManager::DestroyAll() {
    for (auto& b : mBuffList) b->OnDestroy();
    mBuffDict.clear();
    mBuffList.clear();
    mBuffTypeList.clear();
    mBuffSrl = 0;
}

ENGINE_COMPONENT_TYPES(BuffManager) {
    engine::ComponentTypes::Define<BuffManager>("BuffManager").Base<engine::Component>();
}
