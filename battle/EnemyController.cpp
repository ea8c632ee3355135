/*
 * Walks a monster along a room path, then between attack points, using skills at the stops. Init
 * picks the path, MonsterActive starts the walk, and Update advances whichever of isPathFinding
 * and isAttackPathfinding is set. Reaching a point clears the flag, and a skill that takes over
 * leaves it cleared until ResumePathfinding picks up from the stored index, isAttendPoint and
 * enterAttackState. Boxes use the same path choice but are simply placed on the first point.
 */
#include "battle/EnemyController.h"

#include "battle/BattleHooks.h"
#include "battle/BattleRoomManager.h"
#include "battle/IMonsterAnim.h"
#include "battle/IMonsterSkills.h"
#include "battle/MonsterAnimController.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/NavMeshAgent.h"
#include "frame/sound/SoundController.h"
#include "game/GameRandom.h"
#include "targets/TargetObject.h"

void EnemyController::Awake() {
    if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (!anim) anim = GetComponent<MonsterAnimController>();
    // The agent must not turn the object, because SetTrackTarget shows direction by mirroring the
    // x scale.
    if (navMeshAgent) navMeshAgent->setUpdateRotation(false);
}

bool EnemyController::IsBox() const {
    return targetObj &&
           (targetObj->monsterType == tarnix::data::Box || targetObj->monsterType == tarnix::data::Blast);
}

void EnemyController::Init(TargetObject* target, int wave) {
    targetObj = target;
    // Time and position start the first window that Stuck measures.
    mLastUpdateTime = engine::Time::time();
    if (navMeshAgent && target) navMeshAgent->setSpeed(target->MoveSpeed);
    mLastPos = transform().position();
    InitPathInfo(wave);
}

void EnemyController::InitPathInfo(int wave) {
    BaseRoomInfo* room = BattleRoomManager::Instance().roomInfo;
    if (!room) {
        engine::Debug::LogError("enemyController InitPathInfo BaseRoomInfo is null");
        return;
    }
    if (room->allPaths.empty()) {
        engine::Debug::LogError("enemyController InitPathInfo paths.Count is 0");
        return;
    }
    const int type = targetObj ? targetObj->monsterPathType : 0;
    if (type < 1) return;
    if (IsBox()) {
        auto& boxes = room->GetAllBoxPaths(type);
        if (boxes.empty()) {
            engine::Debug::LogError("EnemyController InitPathInfo no found path for box:" +
                                    std::to_string(type));
            return;
        }
        // The index relies on Range leaving out its upper bound: with 3 paths it has to give 0 to
        // 2.
        mPath = boxes[static_cast<std::size_t>(GameRandom::Get().Range(0, static_cast<int>(boxes.size())))];
        // Taking the path out of the room's list keeps a later box from being put on the same one.
        room->RemoveBoxPath(type, mPath);
    } else {
        auto it = room->allPaths.find(type);
        if (it != room->allPaths.end() && !it->second.empty()) {
            const auto& paths = it->second;
            mPath =
                paths[static_cast<std::size_t>(GameRandom::Get().Range(0, static_cast<int>(paths.size())))];
        } else {
            engine::Debug::LogError("EnemyController InitPathInfo pathNum is not exist:" +
                                    std::to_string(type));
        }
        // targetObj cannot be null here: without it type is 0 and the method has already returned.
        if (mPath) mPath->AddMoveTime(wave, targetObj->passDoorTime);
    }
    if (mPath) {
        mPathPoints = mPath->GetAllPoints();
        attackPoints = mPath->GetAttackPoints();
    }
}

void EnemyController::MonsterActive(int curWave) {
    // Later calls do nothing, so the door signal, the begin skill and the show sound happen once.
    if (isInit) return;
    if (mPath && mPath->roomDoor) mPath->roomDoor->OnOpenTheDoor(curWave);
    isInit = true;
    isPathFinding = true;
    if (skills) skills->UseBeginSkill();
    if (!mPathPoints.empty() && mPathPoints[0]) {
        SetTrackTarget(mPathPoints[0]->postion(), true);
        const auto& play = BattleHooks::Get().playSound;
        if (targetObj && !targetObj->ShowSound.empty() && SoundController::IsSoundOn() && play)
            play(targetObj->ShowSound);
    }
}

void EnemyController::BoxActive() {
    if (mPath && !mPathPoints.empty() && mPathPoints[0]) transform().setPosition(mPathPoints[0]->postion());
}

void EnemyController::SetTrackTarget(engine::Vector3 p, bool play) {
    if (navMeshAgent) {
        navMeshAgent->setIsStopped(false);
        navMeshAgent->SetDestination(p);
    }
    if (faceTo != tarnix::data::FaceFront) {
        const bool smallerX = p.x < transform().position().x;
        // The scale is 1 when the target lies on the side the art faces and -1 otherwise.
        // Left-facing art at x 5 heading for x 2 keeps 1, and heading for x 8 gets -1.
        float sign = (faceTo == tarnix::data::FaceLeft) == smallerX ? 1.0f : -1.0f;
        engine::Vector3 s = transform().localScale();
        s.x = sign;
        transform().setLocalScale(s);
        if (hpBarPos) hpBarPos->setLocalScale(s);
    }
    // Effect and sound start only if PlayMove succeeds; the agent has its destination by then in
    // either case.
    if (!play || !anim || !anim->PlayMove() || !targetObj) return;
    if (!targetObj->MoveEffect.empty() && targetObj->gameObject)
        anim->PlayMoveEffect(targetObj->MoveEffect,
                             targetObj->gameObject->transform().Find(targetObj->MoveEffectAttach));
    if (!targetObj->MoveSound.empty()) anim->PlayAnimSound(targetObj->MoveSound);
}

bool EnemyController::IsMoving() const {
    if (!navMeshAgent || !navMeshAgent->enabled()) return false;
    engine::Vector3 v = navMeshAgent->velocity();
    // A path still being computed counts as moving, since the velocity can be zero until it is
    // ready.
    return navMeshAgent->pathPending() || v.x != 0 || v.y != 0 || v.z != 0;
}

void EnemyController::ResetMoveSpeed(float speed) {
    // Zero or negative speeds are ignored, and a monster standing still keeps the speed it had.
    if (speed > 0 && IsMoving()) navMeshAgent->setSpeed(speed);
}

void EnemyController::StopWalk() {
    if (navMeshAgent) navMeshAgent->setIsStopped(true);
    if (anim) anim->StopMove();
}

// Compares positions once per window of kStuckSeconds, not on each frame: until the window has
// passed it returns false, then it reports whether less than kStuckDistance was covered and opens
// the next window. The distance is a straight line between the two samples.
bool EnemyController::Stuck() {
    const float now = engine::Time::time();
    if (now - mLastUpdateTime <= kStuckSeconds) return false;
    engine::Vector3 here = transform().position();
    const float moved = (here - mLastPos).magnitude();
    mLastUpdateTime = now;
    mLastPos = here;
    return moved < kStuckDistance;
}

void EnemyController::Update() {
    if (mIsPause) {
        mPauseDeltaTime += engine::Time::deltaTime();
        if (mPauseDeltaTime >= mPauseTime) {
            // While a skill is in use the agent stays stopped, but the pause itself still ends.
            if (navMeshAgent && navMeshAgent->isStopped() && (!skills || !skills->HasCurSkill()))
                navMeshAgent->setIsStopped(false);
            mIsPause = false;
            mPauseDeltaTime = 0;
            if (mIsInterrup && anim) anim->ResumeAction();
            mIsInterrup = false;
        }
    }
    if (isPathFinding && !mPathPoints.empty()) OnPathFinding();
    // A separate test, not an else: when the path ends in the call above and an attack walk
    // begins, its first check runs in the same frame.
    if (isAttackPathfinding && !attackPoints.empty()) OnAttackPathfinding();
}

void EnemyController::OnPathFinding() {
    // Called before the distance test so that the window keeps moving even when the point has been
    // reached.
    const bool stuck = Stuck();
    const float d =
        (mPathPoints[static_cast<std::size_t>(index)]->postion() - transform().position()).magnitude();
    // Being stuck counts as arriving, so a blocked monster goes on to the next point instead of
    // pushing forever.
    if (d > minDistance && !stuck) return;
    isPathFinding = false;
    StopWalk();
    if (index == static_cast<int>(mPathPoints.size()) - 1) {
        // Set before the skills are tried, so that if one takes over, ResumePathfinding knows to
        // head for an attack point next.
        isAttendPoint = true;
        if (skills && (skills->UseEndSkill() || skills->UseExceptAttackSkill())) return;
        if (attackPoints.empty()) return;
        enterAttackState = true;
        GoToAttackPoint(GameRandom::Get().Range(0, static_cast<int>(attackPoints.size())), true);
        return;
    }
    ++index;
    // Skills are tried only from the second stop on. index has already advanced, so after a skill
    // ResumePathfinding continues to the next point and does not return to this one.
    if (index >= 2 && skills && skills->UseExceptAttackSkill()) return;
    SetTrackTarget(mPathPoints[static_cast<std::size_t>(index)]->postion(), true);
    isPathFinding = true;
}

void EnemyController::TakePlayerPos() {
    if (const auto& aim = BattleHooks::Get().playerTargetPos) playerPos = aim();
}

void EnemyController::GoToAttackPoint(int i, bool play) {
    attackPointIndex = i;
    isAttackPathfinding = true;
    SetTrackTarget(attackPoints[static_cast<std::size_t>(i)]->postion(), play);
}

// Needs at least two attack points; with one, the loop could never draw a different index.
void EnemyController::RandomToNextAttackPoint() {
    int next = attackPointIndex;
    while (next == attackPointIndex) next = GameRandom::Get().Range(0, static_cast<int>(attackPoints.size()));
    GoToAttackPoint(next, true);
}

void EnemyController::OnAttackPathfinding() {
    const bool stuck = Stuck();
    const float d =
        (attackPoints[static_cast<std::size_t>(attackPointIndex)]->postion() - transform().position())
            .magnitude();
    const bool reached = d <= minDistance;
    if (!reached && !stuck) return;
    isAttackPathfinding = false;
    StopWalk();
    if (attackPoints.size() > 1) {
        if (reached && !skills) return;
        if (reached) {
            TakePlayerPos();
            // A skill that starts keeps the monster here. If it is refused, or the monster got
            // stuck on the way, the walk goes on to another point.
            if (skills->UseAttackSkill(playerPos)) return;
        }
        RandomToNextAttackPoint();
    } else if (reached && skills) {
        TakePlayerPos();
        skills->UseAttackSkill(playerPos);
    }
}

void EnemyController::PauseMoving(float interrupt) {
    // An agent that is already stopped is left alone, so a pause does not take over a halt made
    // elsewhere.
    if (!navMeshAgent || navMeshAgent->isStopped()) return;
    navMeshAgent->setIsStopped(true);
    mIsPause = true;
    mLastUpdateTime = engine::Time::time();
    // interrupt only decides whether the animation pauses too; the length of the pause comes from
    // mPauseTime.
    if (interrupt > 0 && anim) {
        mIsInterrup = true;
        anim->PauseAction();
    }
}

void EnemyController::ResumePathfinding(bool play, float speed) {
    if (enterAttackState) {
        if (attackPoints.empty()) return;
        if (attackPoints.size() > 1) {
            isAttackPathfinding = true;
            int next = attackPointIndex;
            while (next == attackPointIndex)
                next = GameRandom::Get().Range(0, static_cast<int>(attackPoints.size()));
            GoToAttackPoint(next, play);
        } else {
            GoToAttackPoint(0, play);
        }
        return;
    }
    // A speed of 0 means the target's own: 0 with a MoveSpeed of 3.5 sets 3.5.
    if (navMeshAgent) navMeshAgent->setSpeed(speed != 0 ? speed : (targetObj ? targetObj->MoveSpeed : 0));
    if (isAttendPoint) {
        if (attackPoints.empty()) return;
        enterAttackState = true;
        GoToAttackPoint(GameRandom::Get().Range(0, static_cast<int>(attackPoints.size())), play);
        return;
    }
    if (mPathPoints.empty()) return;
    isPathFinding = true;
    SetTrackTarget(mPathPoints[static_cast<std::size_t>(index)]->postion(), play);
}

void EnemyController::StopPathfinding() {
    isPathFinding = isAttackPathfinding = false;
    StopWalk();
}

void EnemyController::OnDie() {
    StopPathfinding();
}

ENGINE_COMPONENT_TYPES(EnemyController) {
    engine::ComponentTypes::Define<EnemyController>("EnemyController")
        .Base<engine::Component>()
        .Field("navMeshAgent", &EnemyController::navMeshAgent)
        .Field("hpBarPos", &EnemyController::hpBarPos)
        .Field("mPauseTime", &EnemyController::mPauseTime);
}
