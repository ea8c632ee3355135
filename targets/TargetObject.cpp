/*
 * Builds a target from its record and carries it through showing, waiting, being hit, dying and
 * being replaced. GetTarget instantiates the blueprint, copies the record and monster values, then
 * prepares colliders, effects and animations, and as a rule leaves the object hidden until
 * Activate. Activate is the hub: it decides from viewAttribute and IsDead whether the target
 * shows, passes the turn to a linked or reborn target, and starts the event animation and the
 * expiry timer. Much of the work is handed to a TargetController or AnimationPlayer when the
 * object has one, with the target's own colliders and clips as the fallback. Delayed starts and
 * pauses share m_ctrlDelayCall and ctrlDelayPaused, so the animation methods have to keep those
 * two in step.
 */
#include "targets/TargetObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "frame/DelayDisable.h"
#include "frame/Game.h"
#include "frame/scene/HostAnimUtility.h"
#include "frame/sound/SoundManager.h"
#include "frame/util/TextParts.h"
#include "targets/AnimationPlayer.h"
#include "targets/RoleHaemalStrandCtrl.h"
#include "targets/TargetBaseAnimatorManager.h"
#include "targets/TargetClips.h"
#include "targets/TargetData.h"
#include "targets/TargetExplodEffect.h"
#include "targets/TargetManager.h"

namespace {

// Records write the word "none" for an absent clip, so it counts the same as an empty string.
bool EmptyName(const std::string& s) {
    return s.empty() || s == "none";
}

std::string Lower(std::string s) {
    // The cast to unsigned char is required: std::tolower has undefined behaviour for negative
    // char values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// The delayed call captures a raw `this`, so it has to be cancelled before the target's memory
// goes.
TargetObject::~TargetObject() {
    tarnix::Game::CancelCall(m_ctrlDelayCall);
}

// Wraps an object that already exists, without record, manager or animations. A null object leaves
// the other members at their defaults. Numbered colliders are recorded only when there is no
// controller, because the collider queries then go to the controller.
TargetObject::TargetObject(engine::GameObject* obj, int attrib) : gameObject(obj), viewAttribute(attrib) {
    if (!obj) return;
    transCenter = &obj->transform();
    if (obj->transform().Find("score")) isRealTarget = true;
    if (targetCtrl()) return;
    RecordNumberedColliders();
}

void TargetObject::RecordNumberedColliders() {
    for (engine::Collider* c : gameObject->GetComponentsInChildren<engine::Collider>(true)) {
        int n = 0;
        // Colliders are named from 1 while score indexes start at 0, so a collider named "3" is
        // stored with index 2. Names that are not whole numbers are passed over.
        if (Zt::Util::ParseWholeInt(c->gameObject().name(), n)) RecordScoreCollider(c, n - 1);
    }
}

// Returns null when the blueprint is missing, so callers have to check. The order inside matters:
// InitInfo sets the manager, viewAttribute and isDistanceMark, which InitData and
// findAnimationClip read afterwards.
std::shared_ptr<TargetObject> TargetObject::GetTarget(TargetObject* father, int round, const Record& cfg,
                                                      engine::Transform* parent, const std::string& markable,
                                                      TargetManager* mgr) {
    std::string resource = cfg.ResourceName.value_or("");
    std::string overrideName;
    int animType = 0;
    auto parts = Zt::Util::Split(resource, '#');
    // A resource may carry an animator override: "wall#fall#2" loads blueprint "wall", override
    // "fall" and animation type 2. With any other number of parts the whole text stays the
    // blueprint name, and a type that is not a number becomes 0.
    if (resource.find('#') != std::string::npos && resource.find('#') > 0 && parts.size() == 3) {
        resource = parts[0];
        overrideName = parts[1];
        if (!Zt::Util::ParseWholeInt(parts[2], animType)) animType = 0;
    }
    auto* bp = engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/" + resource);
    if (!bp) {
        engine::Debug::LogError("Target blueprint missing: Blueprints/Targets/" + resource);
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(bp, parent);
    auto target = std::make_shared<TargetObject>();
    target->InitInfo(cfg, obj, mgr, round);
    mMarkable = markable;
    // The strand takes its starting life from m_life, so this has to follow InitInfo.
    if (auto* strand = obj->GetComponent<RoleHaemalStrandCtrl>()) strand->Init(target->m_life);
    target->InitData();
    if (TargetData* d = target->shape(); d && d->TargetEffectID > 0 && mgr && mgr->sources.effect)
        if (const auto* effects = mgr->sources.effect(d->TargetEffectID)) target->LoadEffects(*effects);
    if (auto* ctrl = target->targetCtrl()) {
        // The callback keeps a raw pointer, so the controller on the target's own object holds no
        // share in the target's lifetime.
        TargetObject* raw = target.get();
        ctrl->OnAutoDestory = [raw, mgr] {
            if (mgr && mgr->sources.onTargetAutoDestory) mgr->sources.onTargetAutoDestory(raw);
        };
    }
    target->FatherObj = father;
    if (auto* player = target->animPlayer()) player->targetObj = target.get();
    // The override applies only if the player is a TargetExplodEffect; for other players the name
    // is ignored.
    if (auto* figure = dynamic_cast<TargetExplodEffect*>(target->animPlayer());
        figure && !overrideName.empty() && overrideName != "none")
        if (auto* controller =
                engine::Resources::Load<engine::AnimatorOverrideController>("Animators/" + overrideName))
            figure->SetTargetOverrideAnim(controller,
                                          static_cast<TargetExplodEffect::ObstacleAnimType>(animType));

    engine::Transform& t = obj->transform();
    t.SetParent(parent, false);
    t.setLocalRotation(engine::Quaternion::identity());
    float s = cfg.Scale;
    t.setLocalScale({s, s, s});

    // A hit clip name ending in "_wait", such as "fall_wait", makes the target wait after a hit.
    // The length test comes first because size() - 5 would wrap around on a shorter name.
    if (cfg.Hit && cfg.Hit->size() >= 5 && cfg.Hit->compare(cfg.Hit->size() - 5, 5, "_wait") == 0)
        target->bWaitWhenHited = true;

    TargetData* data = target->shape();
    engine::GameObject* eventNode = data ? data->shape.EventNodeName.get() : nullptr;
    engine::GameObject* hitNode = data ? data->shape.HitDeathNode.get() : nullptr;
    target->m_aniEventCtrl = target->findAnimationClip(eventNode, cfg.CtrlAniFileName.value_or(""), "");
    // The hit and death calls work on the same node, so both clips land in one Animation
    // component, under the fixed names "hit" and "death" that PlayAnimation asks for.
    target->m_aniHitDeath = target->findAnimationClip(hitNode, cfg.Hit.value_or(""), "hit");
    if (engine::Animation* death = target->findAnimationClip(hitNode, cfg.Death.value_or(""), "death"))
        if (!target->m_aniHitDeath) target->m_aniHitDeath = death;
    if (target->m_aniHitDeath)
        target->hitOriginal = target->m_aniHitDeath->gameObject().transform().localPosition();

    target->m_transArrowRoot = t.Find("root");
    // The target stays hidden until Activate or Wait shows it; distance marks are the exception
    // and are shown again just below.
    obj->SetActive(false);

    t.setLocalPosition({cfg.PosX, cfg.PosY, cfg.PosZ});
    if (target->isDistanceMark) {
        auto mark = Zt::Util::Split(markable, '@');
        if (mark.size() >= 2) {
            float x = std::strtof(mark[1].c_str(), nullptr);
            float y = mark.size() >= 3 ? std::strtof(mark[2].c_str(), nullptr) : 0.0f;
            engine::Vector3 p = t.localPosition();
            t.setLocalPosition({p.x > 0 ? x : -x, y, p.z});
        }
        obj->SetActive(true);
    }
    // A record with an animator controller of its own plays through an animator on the target.
    const std::string animatorPath = "Animators/" + std::to_string(cfg.ID);
    if (engine::Resources::Exists(animatorPath))
        if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(animatorPath)) {
            // An animator already on the blueprint is reused, and one is added only when there is
            // none.
            engine::Animator* a = obj->GetComponent<engine::Animator>();
            if (!a) a = obj->AddComponent<engine::Animator>();
            TargetBaseAnimatorManager::AttachTo(*controller);
            a->setRuntimeAnimatorController(controller);
        }
    return target;
}

// Copies the record first, then lets the monster data override it. A target whose id has no
// monster data leaves at the early return with the record's life and default monster fields.
void TargetObject::InitInfo(const Record& cfg, engine::GameObject* obj, TargetManager* mgr, int round) {
    m_targetData = cfg;
    gameObject = obj;
    mTargetMgr = mgr;
    mRound = round;
    viewAttribute = cfg.Attrib;
    m_life = MaxLife = cfg.Life;
    // Attribute 0 means the target cannot run out of life; ActivateCollider reads this flag to let
    // its colliders be enabled at zero life.
    m_isImmortal = cfg.Attrib == 0;
    // The name is lowered before the search, so the spelling of the sign's resource may vary in
    // case.
    isDistanceMark = Lower(cfg.ResourceName.value_or("")).find("cmsdistancesign") != std::string::npos;
    IsDead = false;
    animFirstPlay = true;
    const tarnix::data::MonsterData* m = mgr && mgr->sources.monster ? mgr->sources.monster(cfg.ID) : nullptr;
    if (!m) return;
    monsterType = m->monstertype();
    monsterPathType = m->pathtype();
    passDoorTime = m->passdoortime();
    MoveSpeed = m->movespeed();
    ShowSound = m->showsound();
    MoveEffect = m->moveeffect();
    MoveSound = m->movesound();
    MoveEffectAttach = m->moveeffectattach();
    BaseDamage = static_cast<float>(m->basedamage());
    BoomRadius = m->boomradius();
    DropTargetID = m->droptargetid();
    DropUnTarget = m->dropuntarget();
    mDodge = CurDodge = m->dodgepercent();
    Skills.assign(m->monsterskills().begin(), m->monsterskills().end());
    mDeadEvent = static_cast<DeadEventType>(m->deadevent());
    mDeadAction = m->deadaction();
    // The maximum is the larger of the stage's life and the record's, so life never starts above it.
    int stageHp = mgr->sources.monsterHp ? mgr->sources.monsterHp(monsterType, cfg.ID) : 0;
    // Without a monsterHp source stageHp is 0 and a positive record life stands; a stage value of
    // 120 against a record life of 80 gives 120.
    MaxLife = std::max(stageHp, cfg.Life);
    m_life = MaxLife;
}

// Works out the centre, whether the target is a real one, and which colliders start disabled.
// Targets with a controller take their answer from it and return early; the rest rely on child
// nodes with fixed names.
void TargetObject::InitData() {
    TargetData* data = shape();
    transCenter = data && data->shape.center ? data->shape.center.get() : &gameObject->transform();
    ModelCenter = gameObject->transform().Find("modelCenter");
    if (auto* ctrl = targetCtrl()) {
        // Monsters and their bullets are real targets whatever their scores, and their colliders
        // are left as the blueprint has them.
        if (ctrl->TcType == ObstacleType::KPMonster || ctrl->TcType == ObstacleType::KPMonsterBullet) {
            isRealTarget = true;
            return;
        }
        isRealTarget = false;
        if (isDistanceMark) return;
        for (auto& e : ctrl->entities) {
            // Colliders start disabled and wait for ActivateCollider(true). One entity with a
            // score of 0 or more is enough to make the target real.
            if (e.collider) e.collider->setEnabled(false);
            if (e.score >= 0) isRealTarget = true;
        }
        return;
    }
    if (!isDistanceMark) {
        RecordNumberedColliders();
        for (auto& [c, index] : scoreColliders)
            if (c) c->setEnabled(false);
    }
    isRealTarget = gameObject->transform().Find("score") != nullptr;
    IsBlockExplod = gameObject->transform().Find("blockExplod") != nullptr;
    if (data && mTargetMgr && mTargetMgr->sources.scoreGroup)
        if (const auto* list = mTargetMgr->sources.scoreGroup(data->TargetScoreAreaGroupID)) scores = *list;
}

// Returns null only when there is no node. With an empty name or a clip that fails to load, the
// caller still gets the node's Animation, so a non-null result does not prove that the clip is
// there.
engine::Animation* TargetObject::findAnimationClip(engine::GameObject* node, const std::string& name,
                                                   const std::string& alias) {
    if (!node) return nullptr;
    auto* anim = node->GetComponent<engine::Animation>();
    if (!anim) anim = node->AddComponent<engine::Animation>();
    // Automatic play is switched off so that nothing starts before Activate or PlayAnimation asks
    // for it.
    anim->setPlayAutomatically(false);
    if (EmptyName(name)) return anim;
    engine::AnimationClip* clip = TargetClips::Load(name);
    if (!clip) return anim;
    _animDurations[name] = clip->length();
    // With no alias the clip is stored under its own name, which is the key getCtrlAnimName has to
    // arrive at; hit and death clips pass a fixed alias instead.
    anim->AddClip(clip, alias.empty() ? clip->name() : alias);
    // Attribute 128 makes the event clip the default and lets it play by itself; clips with an
    // alias are left out of this.
    if (viewAttribute == 128 && alias.empty()) {
        anim->setClip(clip);
        anim->setPlayAutomatically(true);
    }
    return anim;
}

// Lengths are cached by requested name. A clip that fails to load gives 0 and is not cached, so
// the next call tries again.
float TargetObject::GetAnimDuration(const std::string& name) {
    if (auto it = _animDurations.find(name); it != _animDurations.end()) return it->second;
    engine::AnimationClip* clip = TargetClips::Load(name);
    float len = clip ? clip->length() : 0.0f;
    if (clip) _animDurations[name] = len;
    return len;
}

// The component is looked up on each call rather than stored, so callers keep the result in a
// local and test it for null.
tarnix::TargetController* TargetObject::targetCtrl() const {
    return gameObject ? gameObject->GetComponent<tarnix::TargetController>() : nullptr;
}

TargetData* TargetObject::shape() const {
    return gameObject ? gameObject->GetComponent<TargetData>() : nullptr;
}

// A player named in the target's shape data takes precedence over one found on the root object.
AnimationPlayer* TargetObject::animPlayer() const {
    if (TargetData* d = shape(); d && d->shape.aniPlayer) return d->shape.aniPlayer.get();
    return gameObject ? gameObject->GetComponent<AnimationPlayer>() : nullptr;
}

// This is the engine's instance id of the object, not the record's id in m_targetData.ID; without
// an object it is 0.
int TargetObject::ID() const {
    return gameObject ? gameObject->GetInstanceID() : 0;
}

bool TargetObject::isMonster() const {
    auto* c = targetCtrl();
    if (!c || c->TcType != ObstacleType::KPMonster) return false;
    using namespace tarnix::data;
    return monsterType == Enemy || monsterType == Boss || monsterType == Zombie || monsterType == ZombieBoss;
}

bool TargetObject::isMonsterBullet() const {
    auto* c = targetCtrl();
    return c && c->TcType == ObstacleType::KPMonsterBullet;
}

// The whole value is compared, not its bits: 48 is listed as a value of its own, while 24 (8 and
// 16 together) falls to the default.
bool TargetObject::IsStopArrowMoving() const {
    switch (viewAttribute) {
        case 0:
        case 1:
        case 2:
        case 8:
        case 16:
        case 32:
        case 48:
        case 64:
        case 128:
            return true;
        default:
            return false;  // bit 4 or a combination of bits
    }
}

TrackDis_Status TargetObject::distanceLimist() const {
    bool b16 = (viewAttribute & 16) != 0, b32 = (viewAttribute & 32) != 0;
    // The case with both bits has to come first; otherwise 48 would be caught by the test for 32
    // and give Short_2.
    if (b16 && b32) return TrackDis_Status::Short_3;
    if (b32) return TrackDis_Status::Short_2;
    if (b16) return TrackDis_Status::Short_1;
    return TrackDis_Status::None;
}

// Values outside 0 to 14 fall back to material 0.
int TargetObject::material() const {
    int m = m_targetData.Material;
    return m >= 0 && m <= 14 ? m : 0;
}

bool TargetObject::theSpecDistance(const std::string& markable) const {
    if (markable.empty()) return false;
    std::string name = m_targetData.ResourceName.value_or("");
    // The prefix is cut off so that only the distinguishing part is searched for:
    // "cmsdistancesign@10" looks for "10" in markable.
    const std::string prefix = "cmsdistancesign@";
    if (auto at = name.find(prefix); at != std::string::npos) name.erase(at, prefix.size());
    return markable.find(name) != std::string::npos;
}

int TargetObject::getScoreIndex(const engine::Collider* collider) const {
    // The null test matters because a stored reference may be empty and would then compare equal
    // to a null argument.
    for (const auto& [c, index] : scoreColliders)
        if (collider && c.get() == collider) return index;
    return -1;
}

// An index outside the list gives -1, which also covers the -1 that getScoreIndex returns for an
// unknown collider.
int TargetObject::getScore(int index) const {
    if (index < 0 || index >= static_cast<int>(scores.size())) return -1;
    return scores[static_cast<std::size_t>(index)];
}

bool TargetObject::FindCollider(const engine::Collider* collider) const {
    if (auto* ctrl = targetCtrl()) return ctrl->HoldsCollider(collider);
    for (const auto& entry : scoreColliders)
        if (collider && entry.first.get() == collider) return true;
    return false;
}

void TargetObject::ActivateCollider(bool enable) {
    // Enabling is refused for a dead target, and for a mortal one with a record id whose life is
    // used up. Disabling always goes through.
    if (enable && (IsDead || (m_life < 1 && !m_isImmortal && gameObject && m_targetData.ID != 0))) return;
    if (auto* ctrl = targetCtrl()) {
        ctrl->ActivateCollider(enable);
        return;
    }
    for (auto& [c, index] : scoreColliders)
        if (c) c->setEnabled(enable);
}

// An unknown node name falls back to the centre, so the result is null only when that is unset
// too.
engine::Transform* TargetObject::FindNode(const std::string& name) const {
    if (gameObject)
        if (engine::Transform* t = gameObject->transform().Find(name)) return t;
    return transCenter.get();
}

void TargetObject::SetShown(bool on) {
    if (gameObject) gameObject->SetActive(on);
}

bool TargetObject::shown() const {
    return gameObject && gameObject->activeSelf();
}

// Runs in stages: visibility by attribute, handover if the target is dead, the event animation,
// leaving a wait, then the expiry timer. It is called again on later rounds and by the expiry
// callback, so each stage has to cope with repeated calls.
void TargetObject::Activate() {
    auto* ctrl = targetCtrl();
    bool monsterKind =
        ctrl && (ctrl->TcType == ObstacleType::KPMonster || ctrl->TcType == ObstacleType::KPMonsterBullet);
    const int attrib = viewAttribute;
    if (attrib == 1) {
        IsDead = true;
        SetShown(false);
    } else if (attrib == 0) {
        // Attribute 0 revives and shows the target on each call, except for a monster or bullet
        // that has died.
        if (!(monsterKind && IsDead)) {
            IsDead = false;
            SetShown(true);
        }
    } else if ((attrib & 8) != 0) {
        // With bit 8 set, a dead target comes back with the record's life, and a new one is shown
        // for the first time. One that is still alive is left alone.
        if (IsDead || animFirstPlay) {
            IsDead = false;
            m_life = m_targetData.Life;
            SetShown(true);
        }
    } else if (!isDelayInactiving) {
        // While a delayed hide is running the visibility is not touched, so the object is not
        // hidden early.
        SetShown(!IsDead);
    }

    if (IsDead) {
        if (m_targetData.DieRule == 2 && nextTarObj) {
            // Both links are cut before the next target is activated, because Activate holds back
            // the event animation, and StartDestroyTimer its timer flag, while prevTarObj is set.
            TargetObject* next = nextTarObj;
            nextTarObj = nullptr;
            next->prevTarObj = nullptr;
            next->gameObject->transform().setLocalPosition(
                {next->m_targetData.PosX, next->m_targetData.PosY, next->m_targetData.PosZ});
            next->Activate();
        } else if (m_targetData.DieRule == 4) {
            // These values are copied to locals before RemoveTree, which may free this target. A
            // ReID of 0 or less means removal without a replacement.
            int reId = m_targetData.ReID;
            engine::Transform* parent = m_objShapeParent.get();
            TargetObject* father = FatherObj;
            TargetManager* mgr = mTargetMgr;
            int round = mShootRound;
            if (mgr) mgr->RemoveTree(round, this);
            // `this` may be gone now; the replacement is made through the manager's copy of the values.
            if (mgr && reId > 0) {
                if (const Record* rec = mgr->sources.record ? mgr->sources.record(reId) : nullptr) {
                    auto child = mgr->LoadTree(father, *rec, parent, round, mMarkable);
                    // The replacement takes the field's look, as every target made after the load does.
                    if (child) mgr->PostProcessTargetReborn(child.get(), mMarkable);
                    if (child) child->SetShown(true);
                } else {
                    engine::Debug::LogError("Unknow Target ID: " + std::to_string(reId));
                }
            }
            return;
        }
    }

    // A target still queued behind another does not start its event animation; it starts once the
    // one before it dies and unlinks it.
    if (m_aniEventCtrl && !IsDead && !prevTarObj) {
        std::string name = getCtrlAnimName();
        if (!name.empty()) {
            if (animFirstPlay) {
                HostAnimUtility::ResetPlay(m_aniEventCtrl.get(), name);
                // A delay under 0.01 seconds counts as none. Otherwise the clip is reset, paused
                // and resumed by the delayed call, whose handle is kept so that it can be
                // cancelled or held.
                if (std::fabs(m_targetData.CtrlAniStartDelay) < 0.01f) {
                    AniEventCtrlPlay(name);
                } else {
                    HostAnimUtility::SafePause(m_aniEventCtrl.get());
                    m_ctrlDelayCall = tarnix::Game::DelayedCall([this] { DelayPlayEventAnim(); },
                                                                m_targetData.CtrlAniStartDelay);
                }
                animFirstPlay = false;
            } else {
                if ((viewAttribute & 8) != 0) HostAnimUtility::ResetPlay(m_aniEventCtrl.get(), name);
                ctrlDelayPaused = false;
                // If animPlayed is still false, the delayed start has not happened yet, and
                // playing here would cut the delay short.
                if (animPlayed) AniEventCtrlPlay(name);
            }
            // A woman whose player was left paused plays on with her round.
            if (auto* own = targetCtrl(); own && own->TcType == ObstacleType::Woman)
                if (auto* player = animPlayer(); player && player->IsAnimPause()) player->PauseAnimation(1);
        }
    }
    // A target without an event animation did not clear the flag above, so it is cleared here.
    if (animFirstPlay && !IsDead) animFirstPlay = false;

    if (IsWait) {
        PlayAnimation(TargetObjAniState::idle, nullptr, nullptr, m_life);
        IsWait = false;
    }
    StartDestroyTimer();
}

// Does nothing for a dead target or while the timer is already enabled, so repeated Activate calls
// do not stack timers.
void TargetObject::StartDestroyTimer() {
    auto* ctrl = targetCtrl();
    if (!ctrl || !ctrl->autoDestoryOnAnimEnd || IsDead || ctrl->destoryTimerEnable) return;
    float speed = m_targetData.CtrlAniSpeed * animSpeedRatio;
    // A 3 second clip at speed 1.5 with a start delay of 0.5 expires after 3 / 1.5 + 0.5 = 2.5
    // seconds. A speed of 0 would divide by zero, so only the delay counts then.
    float t = (speed != 0 ? GetAniLenth() / speed : 0.0f) + m_targetData.CtrlAniStartDelay;
    originalDestroyTime = t;
    ctrl->DestoryDelay(t, [this, ctrl] {
        // A target that was shot is not reported as expired.
        if (IsDead) ctrl->OnAutoDestory = nullptr;
        // IsDead is set before Activate so that the expiry follows the same death path, with its
        // DieRule handling, as other deaths.
        IsDead = true;
        Activate();
    });
    // A queued target leaves the flag off, so the guard at the top lets the timer be started
    // afresh when its turn comes.
    ctrl->destoryTimerEnable = prevTarObj == nullptr;
}

// Shows the target in its wait pose; the IsWait flag makes the next Activate play the idle
// animation and clear it.
void TargetObject::Wait() {
    IsDead = false;
    IsWait = true;
    SetShown(true);
    PlayAnimation(TargetObjAniState::wait, nullptr, nullptr, m_life);
}

// Turns the record's file name into the clip key by keeping what follows the last '@' or '#':
// "role@run" gives "run". Without a record name the default clip's name is used, and an empty
// result means there is nothing to play.
std::string TargetObject::getCtrlAnimName() const {
    if (!m_aniEventCtrl) return {};
    std::string name = m_targetData.CtrlAniFileName.value_or("");
    if (name.empty() && m_aniEventCtrl->clip()) name = m_aniEventCtrl->clip()->name();
    if (EmptyName(name)) return {};
    std::size_t at = name.find_last_of("@#");
    return at == std::string::npos ? name : name.substr(at + 1);
}

float TargetObject::GetAniLenth() const {
    std::string name = getCtrlAnimName();
    if (name.empty() || !m_aniEventCtrl) return 0;
    engine::AnimationClip* clip = m_aniEventCtrl->GetClip(name);
    return clip ? clip->length() : 0.0f;
}

// animPlayed is set even when there is no clip, since it records that the start moment has passed.
void TargetObject::AniEventCtrlPlay(const std::string& name) {
    animPlayed = true;
    if (name.empty() || !m_aniEventCtrl) return;
    HostAnimUtility::SetSpeed(m_aniEventCtrl.get(), name, m_targetData.CtrlAniSpeed * animSpeedRatio);
}

void TargetObject::DelayPlayEventAnim() {
    // A paused start waits for the restart.
    if (ctrlDelayPaused) {
        // The wait calls this method again once the pause ends, and its handle replaces the old
        // one so that the destructor can still cancel it.
        m_ctrlDelayCall = tarnix::Game::WaitCallUntil([this] { return !ctrlDelayPaused; },
                                                      [this] { DelayPlayEventAnim(); });
        return;
    }
    // Clearing the handle marks the start as no longer pending; the pause methods test it before
    // touching ctrlDelayPaused.
    m_ctrlDelayCall = {};
    AniEventCtrlPlay(getCtrlAnimName());
}

// The ratio is stored even if nothing plays yet, because AniEventCtrlPlay and StartDestroyTimer
// multiply it in later.
void TargetObject::ChangeAnimationSpeed(float ratio) {
    animSpeedRatio = ratio;
    if (animPlayed && m_aniEventCtrl)
        if (auto* st = m_aniEventCtrl->GetState(getCtrlAnimName()))
            st->setSpeed(m_targetData.CtrlAniSpeed * ratio);
}

// The factor scales the normal speed without being stored: 0 freezes the clip and 1 restores it. A
// start that is still pending is held or released by the same call.
void TargetObject::SetAniPauseOrStart(float factor) {
    if (animPlayed && m_aniEventCtrl)
        if (auto* st = m_aniEventCtrl->GetState(getCtrlAnimName()))
            st->setSpeed(animSpeedRatio * m_targetData.CtrlAniSpeed * factor);
    if (m_ctrlDelayCall) ctrlDelayPaused = factor == 0;
}

void TargetObject::ChangeDestoryDelay() {
    if (auto* ctrl = targetCtrl())
        ctrl->OnSpeedChanged(animSpeedRatio, originalDestroyTime, m_targetData.CtrlAniStartDelay);
}

// Holds both the pending animation start and the controller's expiry timer; it does not change the
// speed of a clip already playing.
void TargetObject::PauseDelayTarget(bool isPause) {
    if (m_ctrlDelayCall) ctrlDelayPaused = isPause;
    if (auto* ctrl = targetCtrl()) ctrl->destoryTimerEnable = !isPause;
}

// The player goes first and returns true when it has dealt with the stop; otherwise the target's
// own animations are stopped.
void TargetObject::StopAnimation() {
    if (auto* p = animPlayer(); p && p->StopAnimation()) return;
    if (m_aniEventCtrl) m_aniEventCtrl->Stop();
    if (m_aniHitDeath) m_aniHitDeath->Stop();
}

void TargetObject::PauseAnimation() {
    if (auto* p = animPlayer(); p && p->PauseAnimation()) return;
    if (m_aniEventCtrl)
        if (auto* st = m_aniEventCtrl->GetState(getCtrlAnimName())) st->setSpeed(0);
    if (m_ctrlDelayCall) ctrlDelayPaused = true;
}

// Returns the length of the animation in seconds, or 0 when nothing plays. A player, if present,
// takes over the whole call, so the named clips below serve targets without one.
float TargetObject::PlayAnimation(TargetObjAniState state, ShootResult* result, ShootData* data, int life) {
    auto* ctrl = targetCtrl();
    if (state == TargetObjAniState::hit && ctrl && ctrl->TcType != ObstacleType::None && gameObject)
        if (auto* strand = gameObject->GetComponent<RoleHaemalStrandCtrl>()) strand->OnBeingHit(m_life);
    if (state == TargetObjAniState::hit && ctrl && ctrl->TcType == ObstacleType::KPMonster && m_aniHitDeath)
        m_aniHitDeath->Play("hit");
    if (auto* p = animPlayer()) return p->PlayAnimation(state, result, data, life);
    if (!m_aniHitDeath) return 0;
    // The state's number is the index into this table, so the order has to match
    // TargetObjAniState.
    static const char* names[] = {"idle", "reaction", "hit", "death", "wait"};
    const char* name = names[static_cast<int>(state)];
    float len = 0;
    if (engine::AnimationClip* clip = m_aniHitDeath->GetClip(name)) {
        m_aniHitDeath->Play(name);
        len = clip->length();
    }
    // The flag makes the next Activate bring the target back to idle after its hit.
    if (state == TargetObjAniState::hit && bWaitWhenHited) IsWait = true;
    return len;
}

void TargetObject::ReduceDodge(float v) {
    // Dodge stays between 0 and 70: 30 reduced by 40 gives 0, and a negative v raises it to 70 at
    // most.
    CurDodge = std::clamp(CurDodge - v, 0.0f, 70.0f);
}

void TargetObject::AddLife(int v) {
    // A negative v takes life away; the result never drops below 0 or rises above MaxLife.
    m_life = std::clamp(m_life + v, 0, MaxLife);
}

void TargetObject::LoadEffects(const Zt::Protobuf::ProTargetEffectCfg& cfg) {
    auto text = [](const auto& v) { return v.value_or(""); };
    fxPool.load(mTargetMgr, TargetEffStatus::Active, text(cfg.ActivateEffName));
    // Ring and hit effect go into one list joined by '&', so both are loaded under the Hit status.
    fxPool.load(mTargetMgr, TargetEffStatus::Hit, text(cfg.HitEffRing) + "&" + text(cfg.HitEffName));
    fxPool.load(mTargetMgr, TargetEffStatus::Death, text(cfg.DeathEffName));
    audioPool.load(mTargetMgr, TargetEffStatus::Active, text(cfg.ActivateSoundName));
    audioPool.load(mTargetMgr, TargetEffStatus::Hit, text(cfg.HitSoundName));
    audioPool.load(mTargetMgr, TargetEffStatus::HitBase, text(cfg.HitBaseSoundName));
    audioPool.load(mTargetMgr, TargetEffStatus::Death, text(cfg.DeathSoundName));
}

void TargetObject::playEffect(TargetEffStatus status, float x, float y, float z, int scoreIdx, int sequence) {
    auto play = [](engine::AudioClip* clip) {
        if (clip)
            Zt::Sound::SoundManager::Instance()->PlayClip(clip, false,
                                                          static_cast<int>(Zt::Sound::MuteType::SoundEff));
    };
    // All clips of the status itself sound first; then a hit on either status adds one clip from
    // the other, at random for HitBase and by score index for Hit.
    if (const auto* clips = audioPool.getTargetEffect(status))
        for (engine::AudioClip* clip : *clips) play(clip);
    if (status == TargetEffStatus::HitBase) {
        play(audioPool.getRandomTargetEffect(TargetEffStatus::Hit));
    } else if (status == TargetEffStatus::Hit) {
        // The clip is held in a Ref because the delayed call may run later. A sequence of 2 waits
        // 0.24 seconds, and 0 plays at once.
        engine::Ref<engine::AudioClip> clip(audioPool.getTargetEffect(TargetEffStatus::HitBase, scoreIdx));
        // The targets of one shot sound one after another.
        if (sequence > 0)
            tarnix::Game::DelayedCall([clip, play] { play(clip.get()); },
                                      static_cast<float>(sequence) * 0.12f);
        else
            play(clip.get());
    }
    auto show = [x, y, z](engine::GameObject* fx) {
        if (!fx) return;
        // The effect is moved before it is switched on, so it does not appear at its old place.
        fx->transform().setPosition({x, y, z});
        fx->SetActive(true);
        if (auto* dd = fx->GetComponent<DelayDisable>()) {
            dd->setEnabled(true);
            dd->PlayEff(x, y, z, nullptr, false);
        }
    };
    // Both hit statuses draw on the Hit effects and show the one for the score index, while other
    // statuses show their whole list.
    if (status == TargetEffStatus::Hit || status == TargetEffStatus::HitBase) {
        show(fxPool.getFxList(TargetEffStatus::Hit, scoreIdx));
    } else if (const auto* list = fxPool.getFxList(status)) {
        for (const auto& fx : *list) show(fx.get());
    }
}

// Drops colliders, pools and animation references but leaves the game object itself alone. The
// animations are stopped before their pointers are cleared, as they could not be reached
// afterwards.
void TargetObject::ClearAll() {
    scoreColliders.clear();
    audioPool.clearAll();
    fxPool.clearAll();
    if (m_aniEventCtrl) m_aniEventCtrl->Stop();
    if (m_aniHitDeath) m_aniHitDeath->Stop();
    m_aniEventCtrl = nullptr;
    m_aniHitDeath = nullptr;
    m_transArrowRoot = nullptr;
}
