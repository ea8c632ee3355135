// The walk of a battle monster: it takes one of the room's paths for its path type, opens the path's door
// when activated, walks the way points through the navigation agent, then moves between the attack points
// and attacks from them through its skills. Skills stop and resume the walk; hits pause it briefly.
#pragma once

#include <vector>

#include "GamePredata.pb.h"
#include "battle/BaseRoomInfo.h"
#include "battle/EnemyPathfinding.h"
#include "battle/PathPointInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"

class IMonsterSkills;
class IMonsterAnim;
class TargetObject;
namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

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
