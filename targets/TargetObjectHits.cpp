// The target's side of being hit: one hit of a shot, life loss with dodge and critical hits, death and its
// delayed removal, and the synthetic hits of area kills and blasts.
#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "frame/Game.h"
#include "frame/RoutineProvider.h"
#include "frame/scene/MorlenUtils.h"
#include "game/GameRandom.h"
#include "shooting/arrows/ArrowObject.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace {

// The draw of a dodge or a critical hit, a percentage.
float Roll() {
    return GameRandom::Get().Range(0.0f, 100.0f);
}

// Bits 4 and 2 of viewAttribute are tested first, then the controller's type. An attribute of 6 or
// 2 passes, while 16 passes just for a monster or a monster bullet. A target refused here plays
// its hit animation in MultiOnCollider and loses no life.
bool Hurtable(const TargetObject& t) {
    if ((t.viewAttribute & 4) != 0 || (t.viewAttribute & 2) != 0) return true;
    auto* c = t.targetCtrl();
    return c && (c->TcType == ObstacleType::KPMonster || c->TcType == ObstacleType::KPMonsterBullet);
}

// None stands for a target without a controller, so callers compare types without a null check and
// HandleDamage takes its default branch.
ObstacleType TypeOf(const TargetObject& t) {
    auto* c = t.targetCtrl();
    return c ? c->TcType : ObstacleType::None;
}

// The shot record of a synthetic hit: every position zero, the material and hit type of a collider.
std::shared_ptr<ShootData> SyntheticData(int round, engine::Collider* collider) {
    // Both stay None without a collider, as when Killed finds a controller with no entities.
    EnvMaterials mat = EnvMaterials::None;
    HitObjectType type = HitObjectType::None;
    if (collider) {
        mat = static_cast<EnvMaterials>(Zt::Data::CommonDefines::getMaterial(collider->gameObject().tag()));
        type = static_cast<HitObjectType>(Zt::Data::CommonDefines::getHitType(
            engine::LayerMask::LayerToName(collider->gameObject().layer())));
    }
    return ShootData::GetData({}, {}, {}, {}, 0, mat, type, round);
}

}  // namespace

// Settles one hit in a fixed order: record it, refuse it or play the effect, take life, then play
// the hit or the death animation. Shots and the synthetic hits of Killed, BoomAllTarget and
// CheckSpreadTarget share this path, so a change here reaches them too.
void TargetObject::MultiOnCollider(ShootData& data, ShootResult& result, int sequence) {
    // Recorded before the checks below, so hits that are then refused, such as those on a dead
    // target, are listed as well.
    reportedHits.push_back(sequence);
    // An immortal target still reacts with its life at 0, and a negative hitScore drops the hit
    // before any effect is played.
    if (IsDead || (m_life < 1 && !m_isImmortal) || result.hitScore < 0) return;
    // The ring is read from the last result in the shot record, so a caller has to push its result
    // before calling. With an empty list the ring is 0 and the effect receives 1.
    const int ring = data.listResults.empty() ? 0 : data.listResults.back()->hitScoreIndex;
    playEffect(TargetEffStatus::Hit, result.hitRealPos.x, result.hitRealPos.y, result.hitRealPos.z, ring + 1,
               sequence);
    if (!Hurtable(*this)) {
        PlayAnimation(TargetObjAniState::hit, &result, &data, 0);
        return;
    }
    // An AttackFly monster loses no life here, so its hit ends with the hit animation below.
    if (monsterType != tarnix::data::AttackFly) {
        HandleDamage(data, result);
        if (m_life < 1) {
            IsDead = true;
            // Kept because DestroyTarget later removes the tree under this round, and CreateChild
            // spawns into it.
            mShootRound = data.round;
        }
    }
    if (!IsDead) {
        PlayAnimation(TargetObjAniState::hit, &result, &data, m_life);
        return;
    }
    float t = PlayAnimation(TargetObjAniState::death, &result, &data, 0);
    // IsDead is already set at this point, which ends chains: if one drum's blast sets off a
    // second whose blast reaches back, the hit on the first returns at the top of MultiOnCollider
    // instead of recursing without end.
    if (TypeOf(*this) == ObstacleType::OilDrum) BoomAllTarget(0, data.round);
    // The death animation's return value is the delay of the removal; with 0 nothing is scheduled.
    if (t > 0 && CanDestroy()) delayInactive(t);
    // An obstacle of this type is revived with one life after its death animation, so the next hit
    // works again. CanDestroy refuses the type, so no removal is pending that would hide the
    // revived target.
    if (TypeOf(*this) == ObstacleType::KPObstacle) {
        IsDead = false;
        m_life = 1;
    }
}

// Takes life according to the target's type and leaves the test for death to MultiOnCollider. Life
// may fall below zero, which is why death is tested as less than 1.
void TargetObject::HandleDamage(ShootData& data, ShootResult& result) {
    switch (TypeOf(*this)) {
        case ObstacleType::KPMonster:
            // The callback may be unset, which counts as not invincible. An invincible monster
            // skips the draws too and still plays its hit animation.
            if (isInvincible && isInvincible()) return;
            if (result.hitScore == 1) {
                // A hitScore of 1 multiplies the damage by 1.5 and rounds up: 7 gives 10.5, so 11;
                // a critical 7 gives 14, so 21; a dodge stays 0. The result is then overwritten,
                // because GetAttackDamage stored the value before this bonus.
                int d = static_cast<int>(std::ceil(GetAttackDamage(data, result) * 1.5));
                result.hitDamage = d;
                m_life -= d;
            } else {
                m_life -= GetAttackDamage(data, result);
            }
            return;
        // Monster bullets can dodge and take critical hits like monsters, but have no score bonus
        // and no invincibility test.
        case ObstacleType::KPMonsterBullet:
            m_life -= GetAttackDamage(data, result);
            return;
        default:
            // Other targets count hits, not damage: with 3 lives left, a hit of damage 50 leaves
            // 2.
            m_life -= 1;
    }
}

// Makes up to two draws, the dodge first; a dodge returns 0 and skips the critical draw. It
// returns the damage for HandleDamage to subtract and changes no life itself.
int TargetObject::GetAttackDamage(ShootData& data, ShootResult& result) {
    // Accuracy is subtracted from the dodge chance: 30 against 10 leaves 20, so a draw below 20
    // dodges. With accuracy 50 the difference is clamped to 0, and since a draw is not below 0,
    // the shot cannot be dodged.
    float dodge = std::clamp(CurDodge - data.hitAccuracy, 0.0f, 100.0f);
    if (Roll() < dodge) {
        result.isDodge = data.isDodge = true;
        return 0;
    }
    int damage = data.hitDamage;
    if (Roll() < data.hitCrit) {
        data.isCrit = true;
        damage *= 2;
    }
    // The doubled value belongs to this target only: the shot's damage stays as fired for the next ones.
    result.hitDamage = damage;
    return damage;
}

// Monsters and their bullets can be removed whatever their attribute. Other types need bit 4, and
// KPObstacle is refused even with it, because MultiOnCollider revives it.
bool TargetObject::CanDestroy() const {
    ObstacleType type = TypeOf(*this);
    if (type == ObstacleType::KPMonster || type == ObstacleType::KPMonsterBullet) return true;
    return (viewAttribute & 4) != 0 && type != ObstacleType::KPObstacle;
}

// Schedules the removal of a dead target after the given seconds. Until then isDelayInactiving is
// set; the callback clears it if the manager still holds the target.
void TargetObject::delayInactive(float t) {
    isDelayInactiving = true;
    engine::Transform& tr = gameObject->transform();
    // A target under a parent other than TargetGroup is detached, so what happens to that parent
    // during the wait no longer carries the target along. The former parent is saved first, since
    // the transform forgets it.
    if (tr.parent() && tr.parent()->gameObject().name() != "TargetGroup") {
        m_objShapeParent = tr.parent();
        tr.SetParent(nullptr, true);
    }
    if (m_aniEventCtrl) m_aniEventCtrl->Stop();
    // What the callback needs is copied now, because this target may be gone when it runs. The
    // self pointer serves purely as an address to compare until it is found in the manager's list.
    engine::Ref<engine::GameObject> obj = gameObject;
    TargetManager* mgr = mTargetMgr;
    bool bullet = TypeOf(*this) == ObstacleType::KPMonsterBullet;
    TargetObject* self = this;
    tarnix::Game::DelayedCall(
        [obj, mgr, bullet, self] {
            if (!obj) return;
            // The manager may have let the target go meanwhile.
            bool known = false;
            if (mgr)
                for (auto& x : mgr->targets) known = known || x.get() == self;
            // When the target is no longer listed, self must not be dereferenced; the object held
            // by the reference is hidden and nothing more is done.
            if (!known) {
                obj->SetActive(false);
                return;
            }
            self->isDelayInactiving = false;
            // A bullet leaves the manager altogether, while other targets are merely hidden and
            // stay listed.
            if (bullet)
                self->DestroyTarget();
            else
                obj->SetActive(false);
        },
        t);
}

// The removal from the manager comes last, and nothing here reads the target after it. The round
// passed is the one the killing hit stored.
void TargetObject::DestroyTarget() {
    IsDead = true;
    m_life = 0;
    SetShown(false);
    if (mTargetMgr) mTargetMgr->RemoveTree(mShootRound, this);
}

// Kills by sending a made-up hit through MultiOnCollider, so effects, damage and death run as for
// a shot. A target without a controller is left alone. The index becomes the hit's sequence.
void TargetObject::Killed(int index, int round, int damage) {
    auto* ctrl = targetCtrl();
    if (!ctrl) return;
    // The first entity's collider gives the position, material and hit type; without one the hit
    // lies at the origin with material None.
    engine::Collider* collider = ctrl->entities.empty() ? nullptr : ctrl->entities.front().collider.get();
    engine::Vector3 pos = collider ? collider->transform().position() : engine::Vector3{};
    auto data = SyntheticData(round, collider);
    // At least 1, because 0 would take no life from a monster and a negative value would add some.
    data->hitDamage = data->baseDamage = std::max(damage, 1);
    // No critical hit, and an accuracy of 100 cancels a dodge chance of up to 100, so the draws
    // leave the damage as given.
    data->hitCrit = 0;
    data->hitAccuracy = 100;
    auto result = ShootResult::GetData(ID(), {}, pos, 0, -1, 0, collider, data->hitDamage, false);
    data->listResults.push_back(result);
    MultiOnCollider(*data, *result, index);
}

// Kills the other live targets of the round within a radius around this one.
void TargetObject::KilledWithRadius(int round, int damage, float killRadius) {
    if (!mTargetMgr) return;
    engine::Vector3 here = gameObject->transform().position();
    // Victims are gathered before the first kill, because a death can set off blasts and removals,
    // and a change to the round's list during the range loop would break the iteration.
    std::vector<TargetObject*> taken;
    for (auto& t : mTargetMgr->GetRoundTargets(round)) {
        if (t->ID() == ID() || t->IsDead || !t->gameObject) continue;
        // A radius of 0 or less takes the whole round. The comparison is strict: with radius 5 a
        // target at 4.9 is taken and one at exactly 5 is spared.
        if (killRadius <= 0 || (t->gameObject->transform().position() - here).magnitude() < killRadius)
            taken.push_back(t.get());
    }
    int n = 0;
    for (TargetObject* t : taken) t->Killed(n++, round, damage);
}

// Works in the same two passes as KilledWithRadius, with a polygon test in place of the distance.
// This target is left out by its ID.
void TargetObject::KilledWithRectangle(int round, int damage, const std::vector<engine::Vector3>& points) {
    if (!mTargetMgr) return;
    std::vector<TargetObject*> taken;
    for (auto& t : mTargetMgr->GetRoundTargets(round)) {
        if (t->ID() == ID() || t->IsDead || !t->gameObject) continue;
        if (morlen::Utils::IsPointInPolygon(t->gameObject->transform().position(), points))
            taken.push_back(t.get());
    }
    int n = 0;
    for (TargetObject* t : taken) t->Killed(n++, round, damage);
}

// Hits the round's other targets from this one's model centre, provided no foreign collider stands
// in between. Called by MultiOnCollider when an oil drum dies, and entered again if a victim is a
// drum too.
void TargetObject::BoomAllTarget(int /*targetID*/, int round) {
    if (!mTargetMgr || !ModelCenter) return;
    std::vector<TargetObject*> victims;
    for (auto& t : mTargetMgr->GetRoundTargets(round)) {
        if (t.get() == this) continue;
        bool spreads = t->animPlayer() && t->animPlayer()->spreadsExplosion();
        // A target that spreads explosions is admitted even if it is not a real one or is dead;
        // the missing centre is caught in the next loop, the death in MultiOnCollider.
        if ((t->isRealTarget && !t->IsDead && t->ModelCenter) || spreads) victims.push_back(t.get());
    }
    engine::Vector3 centre = ModelCenter->position();
    int n = 0;
    for (TargetObject* v : victims) {
        if (!v->ModelCenter) continue;
        // Toward the victim: what stands between the blast and it is what the ray meets first.
        engine::Vector3 dir = (v->ModelCenter->position() - centre).normalized();
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(centre, dir, hit, 1000)) continue;
        if (!hit.collider || !v->FindCollider(hit.collider.get())) continue;  // a wall shields the victim
        auto data = SyntheticData(round, hit.collider.get());
        auto result = ShootResult::GetData(v->ID(), dir, hit.point, 0, -1, 0, hit.collider.get(),
                                           data->hitDamage, false);
        data->listResults.push_back(result);
        // Life is cut to 1, so a target that loses one life per hit dies at once: 5 becomes 1,
        // then 0. The counter grows just for victims actually reached.
        v->m_life = 1;
        v->MultiOnCollider(*data, *result, n++);
    }
}

// Spreads a hit from the target with the given ID to the rest of its round. Blockers are taken out
// first together with what stands behind them, then the real, live targets left over are hit.
void TargetObject::CheckSpreadTarget(int targetID, int round) {
    if (!mTargetMgr) return;
    // A working copy: the round's own list stays as it is.
    TargetManager::TargetList list = mTargetMgr->GetRoundTargets(round);
    std::shared_ptr<TargetObject> origin;
    for (auto& t : list)
        if (t->ID() == targetID) origin = t;
    if (!origin) return;
    std::vector<engine::Collider*> shielded;
    for (auto it = list.begin(); it != list.end();) {
        auto& t = *it;
        // A live blocker without bit 4 is not hit itself; it adds the colliders behind it to the
        // shielded ones. Erasing returns the next iterator, so the loop advances by itself in the
        // other branch alone.
        if (t != origin && t->IsBlockExplod && !t->IsDead && (t->viewAttribute & 4) == 0) {
            auto c = CheckBlockTarget(origin.get(), t.get());
            shielded.insert(shielded.end(), c.begin(), c.end());
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    // The origin is dropped so that it does not hit itself; the shared pointer keeps it usable
    // below.
    std::erase(list, origin);
    // Each shielded collider removes at most one target. The break is required, because erase
    // invalidates the iterator.
    for (engine::Collider* c : shielded)
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)->isRealTarget && !(*it)->IsDead && (*it)->FindCollider(c)) {
                list.erase(it);
                break;
            }
    engine::Vector3 from = origin->gameObject->transform().position();
    int n = 0;
    for (auto& t : list) {
        if (!t->isRealTarget || t->IsDead) continue;
        engine::Vector3 dir = (t->gameObject->transform().position() - from).normalized();
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, dir, hit, 1000)) continue;
        auto data = SyntheticData(round, hit.collider.get());
        auto result = ShootResult::GetData(t->ID(), dir, hit.point, 0, -1, 10, hit.collider.get(),
                                           data->hitDamage, false);
        data->listResults.push_back(result);
        t->MultiOnCollider(*data, *result, n++);
    }
}

// Finds the colliders behind a blocker as seen from the origin. With the origin at x 0 and the
// blocker at x 10, a ray runs on from 10; if it meets something at 40, a capsule of radius 6
// spanning 10 to 40 is swept along the same direction.
std::vector<engine::Collider*> TargetObject::CheckBlockTarget(TargetObject* origin, TargetObject* start) {
    std::vector<engine::Collider*> out;
    if (!origin->ModelCenter || !start->ModelCenter) return out;
    engine::Vector3 a = start->ModelCenter->position();
    engine::Vector3 dir = (a - origin->ModelCenter->position()).normalized();
    engine::RaycastHit hit;
    // With nothing behind the blocker the list stays empty and no target counts as shielded.
    if (!engine::Physics::Raycast(a, dir, hit, 1000)) return out;
    for (auto& h : engine::Physics::CapsuleCastAll(a, hit.point, 6, dir))
        if (h.collider) out.push_back(h.collider.get());
    return out;
}

// The common path of the Create methods: look up the record, load the tree, apply the field's
// look. It returns null after logging errorText followed by the ID if there is no record; showing
// or activating the target is left to the caller.
std::shared_ptr<TargetObject> TargetObject::Spawn(int targetID, TargetObject* father,
                                                  engine::Transform* parent, int round,
                                                  const char* errorText) {
    const Record* rec =
        mTargetMgr && mTargetMgr->sources.record ? mTargetMgr->sources.record(targetID) : nullptr;
    if (!rec) {
        engine::Debug::LogError(std::string(errorText) + std::to_string(targetID));
        return nullptr;
    }
    // A record was found, which requires mTargetMgr to be set, so the pointer needs no further
    // check.
    TargetManager* mgr = mTargetMgr;
    auto t = mgr->LoadTree(father, *rec, parent, round, mMarkable);
    // A spawned target gets the look the field gave the targets loaded with it.
    if (t) mgr->PostProcessTargetReborn(t.get(), mMarkable);
    return t;
}

// Passes on its own father, so the new target becomes a sibling of this one, in the round of the
// last killing hit.
std::shared_ptr<TargetObject> TargetObject::CreateChild(int targetID, engine::Transform* parent) {
    auto t = Spawn(targetID, FatherObj, parent, mShootRound, "Unknow Target ID: ");
    if (t) t->SetShown(true);
    return t;
}

// The new target has this one as its father and joins the current round, or round 0 if no round
// source is set. A dead target creates none.
std::shared_ptr<TargetObject> TargetObject::CreateBossSoldier(int targetID) {
    if (IsDead) return nullptr;
    int round = mTargetMgr && mTargetMgr->sources.curRound ? mTargetMgr->sources.curRound() : 0;
    auto t = Spawn(targetID, this, nullptr, round, "CreateBossSoldier Unknow Target ID: ");
    if (t) t->Activate();
    return t;
}

void TargetObject::CreateDropBoom(int targetID, float x, float y, float z) {
    int round = mTargetMgr && mTargetMgr->sources.curRound ? mTargetMgr->sources.curRound() : 0;
    auto t = Spawn(targetID, nullptr, nullptr, round, "CreateDropBoom Unknow Target ID: ");
    if (!t) return;
    t->Activate();
    // Set after loading and activation, so these coordinates are the last to be written; they are
    // local to whatever parent the target was given.
    t->gameObject->transform().setLocalPosition({x, y, z});
}

// The bullet starts at the node's position without being parented to it, and comes back hidden, so
// the caller has to show it. Without a round source it joins this target's own round.
std::shared_ptr<TargetObject> TargetObject::CreateAttackBullet(int targetID, engine::Transform* node) {
    if (IsDead || !node) return nullptr;
    int round = mTargetMgr && mTargetMgr->sources.curRound ? mTargetMgr->sources.curRound() : mRound;
    // A thrown bullet belongs to no target: its blast never takes the thrower with it.
    auto t = Spawn(targetID, nullptr, nullptr, round, "CreateAttackBullet Unknow Target ID: ");
    if (!t) return nullptr;
    t->gameObject->transform().setPosition(node->position());
    t->SetShown(false);
    return t;
}

// Unlike an attack bullet, it is parented to the node, has this target as its father and is
// activated at once.
std::shared_ptr<TargetObject> TargetObject::CreateDefenceBullet(int targetID, engine::Transform* node) {
    if (IsDead || !node) return nullptr;
    int round = mTargetMgr && mTargetMgr->sources.curRound ? mTargetMgr->sources.curRound() : mRound;
    auto t = Spawn(targetID, this, node, round, "CreateDefenceBullet Unknow Target ID: ");
    if (t) t->Activate();
    return t;
}

void TargetObject::attachArrow(engine::Transform* arrow, engine::Collider* collider) {
    if (!arrow) return;
    // The hit collider comes first, so the arrow moves with the part it struck; then the arrow
    // root, and last the target itself.
    engine::Transform* to = collider           ? &collider->transform()
                            : m_transArrowRoot ? m_transArrowRoot.get()
                                               : &gameObject->transform();
    arrow->SetParent(to, true);
}

void TargetObject::attachArrow(engine::Collider* collider, ArrowObject* arrow) {
    // This overload has no fallback: without a collider the arrow keeps its parent.
    if (!collider || !arrow) return;
    arrow->transform().SetParent(&collider->transform(), true);
}

engine::Animator* TargetObject::animator() const {
    return gameObject ? gameObject->GetComponent<engine::Animator>() : nullptr;
}

namespace {
// The spark beside a stuck arrow blinks a tenth of a second on, a tenth off, for 1.3 s, and ends hidden.
engine::Routine Blink(engine::Ref<engine::GameObject> spark) {
    if (!spark) co_return;
    spark->SetActive(true);
    co_yield engine::WaitFrames{1};
    const float start = engine::Time::time();
    do {
        // Tested again after each wait, because the object can be destroyed while the routine is
        // suspended.
        if (!spark) co_return;
        spark->SetActive(true);
        co_yield engine::WaitForSeconds{0.1f};
        if (!spark) co_return;
        spark->SetActive(false);
        // The time is checked after the dark phase, so the spark ends hidden. With exact waits a
        // round takes 0.2 s: at 1.2 s the loop goes on, at 1.4 s it stops after seven blinks.
        co_yield engine::WaitForSeconds{0.1f};
    } while (engine::Time::time() - start < 1.3f);
}
}  // namespace

void TargetObject::spark(engine::Transform* at) {
    if (!at) return;
    ++sparks;
    // Runs on the RoutineProvider, so the blinking does not depend on this target staying active.
    RoutineProvider::Instance()->StartCoroutine(Blink(engine::Ref<engine::GameObject>(&at->gameObject())));
}

void TargetObject::sparkleOnCollision(ArrowObject* arrow) {
    if (!arrow || !isRealTarget) return;
    ++sparkles;
    // The spark is searched under the arrow's parent at the time of the call, so calling
    // attachArrow beforehand changes where it is looked for. The sparkles counter grows even if
    // none is found.
    engine::Transform* holder = arrow->transform().parent();
    if (engine::Transform* at = holder ? holder->Find("Spark") : nullptr) spark(at);
}
