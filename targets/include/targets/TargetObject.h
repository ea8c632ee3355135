// One target of a match: its record, scene object, life, attribute bits, score colliders, controller and
// animations; its hits and area kills live in TargetObjectHits.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetEffectCfg.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "shooting/ShootData.h"
#include "targets/AnimationPlayer.h"
#include "targets/TargetAudioPool.h"
#include "targets/TargetController.h"
#include "targets/TargetEffectObject.h"
#include "targets/TargetFx.h"

class TargetManager;
class ArrowObject;
namespace engine {
class Animator;
}

// Attribute bits of a target record.
enum class TargetAttribs : int {
    ExistAlways = 0,
    ExistByRound = 1,
    DeadNextRound = 2,
    IsPenetrative = 4,
    RebornNextRound = 8,
    Limit_Distance_1 = 16,
    Limit_Distance_2 = 32,
    Limit_Distance_3 = 48,
    ShowRandomOne = 64,
    AutoPlay = 128,
};

struct TargetAttriExt {
    static bool check(int flag, int test) { return (flag & test) == test; }
};

enum class TargetObjAniState { idle = 0, reaction = 1, hit = 2, death = 3, wait = 4 };
enum class DeadEventType { Crush = 0, Uiaward = 1, Immortal = 2 };

class TargetData;

class TargetObject {
  public:
    using Record = Zt::Protobuf::ProTargetDataCfg;

    TargetObject() = default;
    // A target over an object built elsewhere: takes the object's controller and animation player, and,
    // without a controller, records every collider below it whose name is an integer n with score index n
    // - 1.
    explicit TargetObject(engine::GameObject* obj, int attrib = 0);
    // The delayed start of its animation calls back into the target: it goes with the target.
    ~TargetObject();
    TargetObject(const TargetObject&) = delete;
    TargetObject& operator=(const TargetObject&) = delete;

    // Makes the target of a record from its blueprint under `parent`; null when the blueprint is missing.
    static std::shared_ptr<TargetObject> GetTarget(TargetObject* father, int round, const Record& cfg,
                                                   engine::Transform* parent, const std::string& markable,
                                                   TargetManager* mgr);
    static inline std::string mMarkable;

    engine::Ref<engine::GameObject> gameObject;
    int viewAttribute = 0;
    bool isRealTarget = false;
    bool isDistanceMark = false;
    bool IsBlockExplod = false;
    bool IsDead = false;
    bool IsWait = true;
    bool bWaitWhenHited = false;
    bool m_isImmortal = false;
    bool isDelayInactiving = false;
    tarnix::data::MonsterType monsterType = tarnix::data::Enemy;
    // The score of each area, in the order of the target-score table of the shape's group.
    std::vector<int> scores;
    engine::Ref<engine::Transform> transCenter;
    engine::Ref<engine::Transform> ModelCenter;
    engine::Ref<engine::Transform> m_transArrowRoot;
    engine::Ref<engine::Transform> m_objShapeParent;
    float radius = 1.8f;

    Record m_targetData;
    TargetManager* mTargetMgr = nullptr;
    TargetObject* FatherObj = nullptr;
    TargetObject* nextTarObj = nullptr;
    TargetObject* prevTarObj = nullptr;
    int mRound = 0;
    int mShootRound = 0;
    int MaxLife = 0;
    int m_life = 0;

    // Monster values of the design data.
    int monsterPathType = 0;
    float passDoorTime = 0, MoveSpeed = 0, BaseDamage = 0, BoomRadius = 0;
    int DropTargetID = 0;
    std::string ShowSound, DropUnTarget, MoveEffect, MoveSound, MoveEffectAttach, mDeadAction;
    std::vector<int> Skills;
    DeadEventType mDeadEvent = DeadEventType::Crush;
    float mDodge = 0, CurDodge = 0;

    bool animFirstPlay = true, animPlayed = false;
    float animSpeedRatio = 1, originalDestroyTime = 0;
    engine::Ref<engine::Animation> m_aniEventCtrl, m_aniHitDeath;
    engine::RoutineHandle m_ctrlDelayCall;
    bool ctrlDelayPaused = false;
    engine::Vector3 hitOriginal;

    tarnix::TargetController* targetCtrl() const;
    AnimationPlayer* animPlayer() const;
    TargetData* shape() const;

    // Identity of the scene object; 0 without one.
    int ID() const;
    int Life() const { return m_life; }
    void setLife(int v) { m_life = v; }
    bool IsActivated() const { return !IsDead && (m_life > 0 || m_isImmortal); }
    bool IsStopArrowMoving() const;
    bool IsPenetrative() const {
        return (viewAttribute & static_cast<int>(TargetAttribs::IsPenetrative)) != 0;
    }
    bool hasNextObj() const { return m_targetData.DieRule != 0 && m_targetData.ReID > 0; }
    bool hasNextObjCreateImmediately() const {
        return (m_targetData.DieRule == 1 || m_targetData.DieRule == 2) && m_targetData.ReID > 0;
    }
    bool hasDistanceLimit() const { return (viewAttribute & 48) != 0; }
    TrackDis_Status distanceLimist() const;
    int material() const;
    bool theSpecDistance(const std::string& markable) const;
    bool isMonster() const;
    bool isMonsterBullet() const;

    int getScoreIndex(const engine::Collider* collider) const;
    int getScore(int index) const;
    bool FindCollider(const engine::Collider* collider) const;
    void ActivateCollider(bool enable);
    void RecordScoreCollider(engine::Collider* collider, int index) {
        scoreColliders.emplace_back(collider, index);
    }
    engine::Transform* FindNode(const std::string& name) const;

    // Rounds.
    void Activate();
    void Wait();
    void SetShown(bool on);
    bool shown() const;
    void ClearAll();

    // Animations.
    float PlayAnimation(TargetObjAniState state, ShootResult* result, ShootData* data, int life);
    void StopAnimation();
    void PauseAnimation();
    void ChangeAnimationSpeed(float ratio);
    void SetAniPauseOrStart(float factor);
    void ChangeDestoryDelay();
    void PauseDelayTarget(bool isPause);
    std::string getCtrlAnimName() const;
    float GetAniLenth() const;
    void AniEventCtrlPlay(const std::string& name);
    void DelayPlayEventAnim();
    // Seconds of a clip of "Blueprints/AnimationClips/"; 0 for a missing clip.
    static float GetAnimDuration(const std::string& name);

    // Buffs and skills.
    void IncreaseDodge() { CurDodge = 40; }
    void ResetDodge() { CurDodge = mDodge; }
    void AddDodge(float v) { CurDodge += v; }
    void ReduceDodge(float v);
    void AddLife(int v);

    // Hits (TargetObjectHits.cpp).
    void MultiOnCollider(ShootData& data, ShootResult& result, int sequence);
    void HandleDamage(ShootData& data, ShootResult& result);
    int GetAttackDamage(ShootData& data, ShootResult& result);
    bool CanDestroy() const;
    void delayInactive(float t);
    void DestroyTarget();
    void Killed(int index, int round, int damage);
    void KilledWithRadius(int round, int damage, float killRadius);
    void KilledWithRectangle(int round, int damage, const std::vector<engine::Vector3>& points);
    void BoomAllTarget(int targetID, int round);
    void CheckSpreadTarget(int targetID, int round);
    static std::vector<engine::Collider*> CheckBlockTarget(TargetObject* origin, TargetObject* start);
    std::shared_ptr<TargetObject> CreateChild(int targetID, engine::Transform* parent);
    std::shared_ptr<TargetObject> CreateBossSoldier(int targetID);
    void CreateDropBoom(int targetID, float x, float y, float z);
    // A monster's shot: hidden under the match's target root at the node's world position, until it flies;
    // none when the monster is dead. A shield: the monster's own child under the node, activated.
    std::shared_ptr<TargetObject> CreateAttackBullet(int targetID, engine::Transform* node);
    std::shared_ptr<TargetObject> CreateDefenceBullet(int targetID, engine::Transform* node);
    void attachArrow(engine::Transform* arrow, engine::Collider* collider);
    // Keeps a stuck arrow in the collider it hit (its world pose kept).
    void attachArrow(engine::Collider* collider, ArrowObject* arrow);
    // The target's own animator, or none.
    engine::Animator* animator() const;
    // The spark at a child, and the sparkle of an arrow that scored; counted for the shot camera's checks.
    void spark(engine::Transform* at);
    void sparkleOnCollision(ArrowObject* arrow);
    int sparks = 0, sparkles = 0;
    // The target's effects and sounds (filled from its effect record at creation), and their playing at a
    // world point: every sound of the status, and the ring's effect for a hit or every effect of the others.
    TargetAudioPool audioPool;
    TargetFx fxPool;
    void LoadEffects(const Zt::Protobuf::ProTargetEffectCfg& cfg);
    void playEffect(TargetEffStatus status, float x, float y, float z, int scoreIdx, int sequence);

    // The sequence index of every hit delivered to this target, in order.
    std::vector<int> reportedHits;

    // The skill controller's invincibility of a monster; none for a target without one.
    std::function<bool()> isInvincible;

  private:
    void InitInfo(const Record& cfg, engine::GameObject* obj, TargetManager* mgr, int round);
    void InitData();
    void RecordNumberedColliders();
    engine::Animation* findAnimationClip(engine::GameObject* node, const std::string& name,
                                         const std::string& alias);
    void StartDestroyTimer();
    std::shared_ptr<TargetObject> Spawn(int targetID, TargetObject* father, engine::Transform* parent,
                                        int round, const char* errorText);

    std::vector<std::pair<engine::Ref<engine::Collider>, int>> scoreColliders;
    static inline std::map<std::string, float> _animDurations;
};
