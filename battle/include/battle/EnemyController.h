// The walk of a battle monster: it takes one of the room's paths for its path type, opens the path's door
// when activated, walks the way points through the navigation agent, then moves between the attack points
// and attacks from them through its skills. Skills stop and resume the walk; hits pause it briefly.
#pragma once

#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "battle/BaseRoomInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine
class TargetObject;

// What the walk asks of the monster's skills; the skill controller answers.
class IMonsterSkills {
  public:
    virtual ~IMonsterSkills() = default;
    virtual void UseBeginSkill() = 0;
    // Each returns true when a skill was launched (it then resumes the walk when done).
    virtual bool UseEndSkill() = 0;
    virtual bool UseExceptAttackSkill() = 0;
    virtual bool UseAttackSkill(engine::Vector3 playerPos) = 0;
    virtual bool HasCurSkill() const = 0;
};

// What the walk asks of the monster's animation.
class IMonsterAnim {
  public:
    virtual ~IMonsterAnim() = default;
    // True when the walk animation started.
    virtual bool PlayMove() = 0;
    virtual void StopMove() = 0;
    virtual void PauseAction() = 0;
    virtual void ResumeAction() = 0;
    // Plays a skill's attack state from its start.
    virtual void PlayAttack(const std::string& state) = 0;
    // The walk was the last animation asked for (a zombie's waiting attack starts only then).
    virtual bool Walking() const = 0;
    // The walk's effect at the attach point and its sound; a body without clips shows neither.
    virtual void PlayMoveEffect(const std::string& /*effect*/, engine::Transform* /*attach*/) {}
    virtual void PlayAnimSound(const std::string& /*sound*/) {}
};

class EnemyController : public engine::Component {
  public:
    static constexpr float minDistance = 4;
    static constexpr float kStuckSeconds = 3;
    static constexpr float kStuckDistance = 0.5f;

    engine::NavMeshAgent* navMeshAgent = nullptr;
    engine::Transform* hpBarPos = nullptr;
    TargetObject* targetObj = nullptr;
    IMonsterSkills* skills = nullptr;
    IMonsterAnim* anim = nullptr;
    tarnix::data::MonsterFaceType faceTo = tarnix::data::FaceFront;

    EnemyPathfinding* mPath = nullptr;
    std::vector<PathPointInfo*> mPathPoints, attackPoints;
    int index = 0;
    int attackPointIndex = -1;
    bool isPathFinding = false, isAttackPathfinding = false, isAttendPoint = false, enterAttackState = false,
         isInit = false;
    engine::Vector3 playerPos;
    float mLastUpdateTime = 0;
    engine::Vector3 mLastPos;
    bool mIsPause = false;
    float mPauseTime = 0.5f;
    float mPauseDeltaTime = 0;
    bool mIsInterrup = false;

    void Awake() override;
    void Update() override;

    void Init(TargetObject* target, int wave);
    // The current wave, for the door; the match's player record.
    void MonsterActive(int curWave);
    void BoxActive();
    void SetTrackTarget(engine::Vector3 p, bool play);
    bool IsMoving() const;
    void ResetMoveSpeed(float speed);
    void PauseMoving(float interrupt);
    void ResumePathfinding(bool play, float speed);
    void StopPathfinding();
    void OnDie();
    const std::vector<PathPointInfo*>& PathPointList() const { return mPathPoints; }

  private:
    bool IsBox() const;
    void InitPathInfo(int wave);
    bool Stuck();
    void StopWalk();
    void OnPathFinding();
    void OnAttackPathfinding();
    void TakePlayerPos();
    void GoToAttackPoint(int i, bool play);
    void RandomToNextAttackPoint();
};
