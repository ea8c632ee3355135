/*
 * Readies a battle room's monsters, wakes them wave by wave, reports what they do and lets go of
 * them at the end. Prepare links the walk, skill, buff and animation components of one target and
 * stores the result in monsters. Activate, ActivateAuto and Tell work on that list alone, so a
 * monster must be prepared before they can reach it. Release cuts the links again before it
 * empties the list and drops the animators owned here. WithSkillBullets stands apart: it widens
 * the record lookup for bullet targets.
 */
#include "battle/RoomMonsters.h"

#include <fmt/format.h>

#include <map>

#include "battle/BattleRoomManager.h"
#include "battle/BuffManager.h"
#include "battle/IMonsterAnim.h"
#include "battle/MonsterAnimController.h"
#include "battle/MonsterHits.h"
#include "battle/SkillController.h"
#include "battle/ToldMonsterAnim.h"
#include "engine/GameObject.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetSources.h"

namespace {

// True when a row of the loaded design's skill-bullet table makes a target of that id; false without design
// data. The hidden bullets' rows carry 0: no id below 1 is named.
bool NamedBySkillBullets(int id) {
    if (id < 1) return false;
    auto design = BattleRoomManager::Instance().Design();
    if (!design) return false;
    for (const auto& entry : design->root().skillbulletdatas())
        if (entry.second.bullettargetid() == id) return true;
    return false;
}

}  // namespace

// Wraps the record lookup: the given table answers first, then records made here for ids that a
// skill bullet names. The returned function shares ownership of the map, and a std::map never
// moves its entries, so a pointer handed out stays good while later ids are added.
TargetSources RoomMonsters::WithSkillBullets(TargetSources sources) {
    auto made = std::make_shared<std::map<int, TargetManager::Record>>();
    // The old lookup is copied into the lambda before the assignment replaces it, so table calls
    // the former function and not itself.
    sources.record = [made, table = sources.record](int id) -> const TargetManager::Record* {
        if (const auto* r = table ? table(id) : nullptr) return r;
        // Any other unknown id stays unknown: a stand-in would put a bullet where the data has nothing.
        if (!NamedBySkillBullets(id)) return nullptr;
        auto& r = (*made)[id];
        r.ID = id;
        r.ResourceName = id == 803 ? "SkillBullet_Shield" : "SkillBullet_Stone";
        r.Life = 1;
        r.Scale = 1;
        return &r;
    };
    return sources;
}

// Returns false and stores nothing unless the target has a game object with both a walk and a
// skill component. The buff and clip components are optional.
bool RoomMonsters::Prepare(const std::shared_ptr<TargetObject>& target, int wave) {
    if (!target || !target->gameObject) return false;
    engine::GameObject* go = target->gameObject.get();
    auto* walk = go->GetComponent<EnemyController>();
    auto* skills = go->GetComponent<SkillController>();
    if (!walk || !skills) return false;
    Monster m;
    m.target = target;
    m.wave = wave;
    m.walk = walk;
    m.skills = skills;
    TargetObject& t = *target;
    // The speed is scaled in place, so each target should be prepared once: two passes with a
    // factor of 0.5 would leave a quarter of the speed.
    t.MoveSpeed *= walkFactor;
    if (auto* buffs = go->GetComponent<BuffManager>()) buffs->Init(&t);
    walk->skills = skills;
    // Walk and skills must end up with the same animator: the walk's own wins, then the skills'
    // one, then a told one made here. Moving the unique_ptr into anims_ leaves the object where it
    // is, so the plain pointer stays valid.
    IMonsterAnim* anim = walk->anim ? walk->anim : skills->anim;
    if (!anim) {
        auto told = std::make_unique<ToldMonsterAnim>();
        told->line = line;
        told->where = where;
        told->target = &t;
        told->skills = skills;
        anim = told.get();
        anims_.push_back(std::move(told));
    }
    walk->anim = skills->anim = anim;
    if (auto* clips = go->GetComponent<MonsterAnimController>()) {
        clips->Monster = &t;
        clips->skills = skills;
        clips->line = line;
        clips->where = where;
    }
    auto design = BattleRoomManager::Instance().Design();
    // The facing is set before the walk's Init runs; an id without a row keeps the value the
    // component already had.
    if (design)
        if (auto row = design->root().monsterdatas().find(t.m_targetData.ID);
            row != design->root().monsterdatas().end())
            walk->faceTo = row->second.monsterfaceto();
    walk->Init(&t, wave);
    skills->Init(&t);
    // The start lies 6 units along z from the first way point: a point at z 10 puts the monster at
    // z 16.
    if (!walk->PathPointList().empty())
        go->transform().setPosition(walk->PathPointList()[0]->postion() + engine::Vector3{0, 0, 6});
    if (line)
        line(fmt::format("monster {} hp {} takes {}", MonsterHits::Name(t), t.MaxLife,
                         walk->mPath ? fmt::format("{} ({} way points, {} attack points)",
                                                   walk->mPath->gameObject().name(),
                                                   walk->PathPointList().size(), walk->attackPoints.size())
                                     : std::string("no path")));
    monsters.push_back(std::move(m));
    return true;
}

// The key of roundTargets becomes the monster's wave. Targets with a FatherObj are skipped even if
// they are monsters.
void RoomMonsters::PrepareAll(TargetManager& targets) {
    for (auto& [wave, list] : targets.roundTargets)
        for (auto& t : list)
            if (t && !t->FatherObj && t->isMonster()) Prepare(t, wave);
}

void RoomMonsters::Activate(int wave) {
    for (auto& m : monsters)
        if (m.wave == wave && m.walk && !m.target->IsDead) m.walk->MonsterActive(wave);
}

// Wakes monsters of wave 0 whose row asks for automatic activation. Without a row function, or for
// an id it does not know, the monster is left as it is.
void RoomMonsters::ActivateAuto(const std::function<const tarnix::data::MonsterData*(int id)>& row) {
    for (auto& m : monsters) {
        if (m.wave != 0 || !m.walk || m.target->IsDead) continue;
        const tarnix::data::MonsterData* data = row ? row(m.target->m_targetData.ID) : nullptr;
        if (!data || data->activecondition() != tarnix::data::Auto) continue;
        m.target->Activate();
        m.walk->MonsterActive(0);
    }
}

// Reports each change once, with attacking and toldDead as the memory. The result is true only in
// the call that first sees a living monster enter its attack state, and the flags advance even
// when no line function is set.
bool RoomMonsters::Tell() {
    bool attacks = false;
    for (auto& m : monsters) {
        TargetObject& t = *m.target;
        if (!t.IsDead && !m.attacking && m.walk && m.walk->enterAttackState) {
            m.attacking = true;
            attacks = true;
            engine::Vector3 p = t.gameObject->transform().position();
            if (line)
                line(fmt::format("monster {} leaves its way points at ({:.1f}, {:.1f}) for its attack points",
                                 MonsterHits::Name(t), p.x, p.z));
        }
        if (t.IsDead && !m.toldDead) {
            m.toldDead = true;
            if (line) line(fmt::format("monster {} dies", MonsterHits::Name(t)));
        }
    }
    return attacks;
}

// The components are cleared and disabled first, because walk and skills may point at animators
// that anims_ owns. Emptying anims_ before that would leave them with dangling pointers.
void RoomMonsters::Release() {
    for (auto& m : monsters) {
        if (m.skills) {
            m.skills->mMonster = nullptr;
            m.skills->anim = nullptr;
            m.skills->setEnabled(false);
        }
        if (m.target && m.target->gameObject)
            if (auto* clips = m.target->gameObject->GetComponent<MonsterAnimController>()) {
                clips->Monster = nullptr;
                clips->line = nullptr;
                clips->where = nullptr;
            }
        if (m.walk) {
            m.walk->targetObj = nullptr;
            m.walk->anim = nullptr;
            m.walk->setEnabled(false);
        }
        if (m.target && m.target->gameObject)
            if (auto* buffs = m.target->gameObject->GetComponent<BuffManager>()) buffs->Init(nullptr);
    }
    monsters.clear();
    anims_.clear();
}
