/*
 * Keeps the data for one use of a monster skill and turns its bullet ids into results. The
 * constructor copies the monster's life, base damage and the player position, and the damage,
 * treatment and defence values are worked out from those copies. CreateBullet looks an id up in
 * the design data: hidden bullets act at once, while the others become targets whose controller
 * receives the bullet data. Defence bullets and attack bullets enter through separate methods that
 * share this path.
 */
#include "battle/SkillObj.h"

#include <cmath>

#include "battle/BattleRoomManager.h"
#include "battle/SkillBulletController.h"
#include "battle/SkillBulletObj.h"
#include "data/MonsterRows.h"
#include "engine/Messenger.h"
#include "game/GameRandom.h"
#include "targets/TargetObject.h"

// The values are a snapshot: life the monster loses later does not change GetTreatment or
// GetDefences. The remaining launch count starts at the number in the skill data.
SkillObj::SkillObj(const TargetObject& monster, const tarnix::data::MonsterSkillData& skill,
                   engine::Vector3 playerPos)
    : skillData(skill), mCurLanuchNum(skill.launchnumber()) {
    // A skill without bullets neither shoots nor heals: it keeps no values of the monster.
    if (monster.gameObject && skill.bullets_size() > 0) {
        MaxHp = monster.Life();
        mBaseDamage = monster.BaseDamage;
        mPlayerPos = playerPos;
    }
}

int SkillObj::GetDamage() const {
    return tarnix::MonsterRows::SkillDamage(skillData, mBaseDamage);
}

int SkillObj::GetTreatment() const {
    return tarnix::MonsterRows::SkillTreatment(skillData, MaxHp);
}

std::vector<int> SkillObj::GetDefences() const {
    return tarnix::MonsterRows::SkillDefences(skillData, MaxHp);
}

namespace {

bool IsZombieType(const TargetObject& t) {
    return t.monsterType == tarnix::data::Zombie || t.monsterType == tarnix::data::ZombieBoss;
}

}  // namespace

// Unknown ids, ids below 1 and a missing design are ignored without an error. createAttack is
// false while shields are being set up, which keeps hidden bullets and shots from going off then.
void SkillObj::CreateBullet(int bulletId, TargetObject& monster, engine::Vector3 playerPos,
                            bool createAttack) {
    if (bulletId <= 0) return;
    auto design = BattleRoomManager::Instance().Design();
    if (!design) return;
    const auto& rows = design->root().skillbulletdatas();
    auto it = rows.find(bulletId);
    if (it == rows.end()) return;
    const tarnix::data::SkillBulletData& data = it->second;
    engine::Transform* attach = monster.gameObject && !data.bornattach().empty()
                                    ? monster.gameObject->transform().Find(data.bornattach())
                                    : nullptr;
    // Without a target id or a birth point there is nothing to put into the scene, so the bullet
    // takes effect right here.
    if (data.bullettargetid() < 1 || data.bornattach().empty()) {
        if (!createAttack) return;
        if (data.bullettype() == tarnix::data::HideBullet) {
            engine::Messenger::Broadcast("HIT_PLAYER", GetDamage(), IsZombieType(monster));
        } else if (data.bullettype() == tarnix::data::HideBoomBullet) {
            if (monster.gameObject)
                SkillBulletController::HiddenBulletEffect(data.hitsound(), data.hiteffect(),
                                                          data.hiteffectattach(),
                                                          &monster.gameObject->transform());
            const auto& monsters = design->root().monsterdatas();
            auto m = monsters.find(monster.DropTargetID);
            if (m != monsters.end()) {
                // The blast adds a percentage of the skill damage to the base damage and rounds
                // up: param 50, skill damage 25 and base damage 10 give 12.5 + 10 = 22.5, so 23.
                const int damage = static_cast<int>(
                    std::ceil(m->second.boomattackparam() * 0.01 * GetDamage() + m->second.basedamage()));
                monster.KilledWithRadius(monster.mRound, damage, m->second.boomradius());
                engine::Messenger::Broadcast("HIT_PLAYER", GetDamage(), IsZombieType(monster));
            }
            // The bomber dies by its own blast, for its full remaining life. This comes last,
            // after the blast and the player hit have used the monster, and also happens when its
            // row is not found.
            monster.Killed(0, monster.mRound, monster.Life());
        }
        return;
    }
    const bool defence = data.bullettype() == tarnix::data::DefenceBullet;
    const bool shot =
        data.bullettype() == tarnix::data::NormalBullet || data.bullettype() == tarnix::data::BoomBullet;
    // A defence bullet passes whatever createAttack says; a normal or boom bullet needs it to be
    // true.
    if (!attach || !(defence || (shot && createAttack))) return;
    auto target = defence ? monster.CreateDefenceBullet(data.bullettargetid(), attach)
                          : monster.CreateAttackBullet(data.bullettargetid(), attach);
    // A target whose player is not a bullet controller gets no data and is not listed.
    auto* ctrl = target ? dynamic_cast<SkillBulletController*>(target->animPlayer()) : nullptr;
    if (!ctrl) return;
    SkillBulletObj obj;
    obj.bulletData = data;
    obj.TargetPlayerPos = playerPos;
    if (defence) obj.bulletDefanceList = GetDefences();
    ctrl->BulletObj = std::move(obj);
    bulletCtrlList.emplace_back(ctrl);
}

// Goes through all bullet ids of the skill; passing false leaves just the defence ones to take
// effect.
void SkillObj::CreateDefenceBullets(TargetObject& monster) {
    if (!monster.gameObject) return;
    for (int id : skillData.bullets()) CreateBullet(id, monster, mPlayerPos, false);
}

void SkillObj::CreateAttackBullet(TargetObject& monster) {
    // The list then holds at most the bullet of this attack, and earlier controllers are dropped
    // from it.
    bulletCtrlList.clear();
    const int n = skillData.bullets_size();
    if (n == 0) return;
    // One bullet is fired per call. A single id skips the random draw; with three ids the draw
    // picks index 0, 1 or 2.
    CreateBullet(skillData.bullets(n == 1 ? 0 : GameRandom::Get().Range(0, n)), monster, mPlayerPos, true);
}
