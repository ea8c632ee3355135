/*
 * Drives an enemy through a state machine with move, attack, action, die and interim states. The
 * SetNextPathPoint event starts a leg of the walk, and the AttackDetection event or a hit ends it
 * when the player can be reached in a clear line. isFindingPath marks a walk in progress and is
 * cleared before an attack starts, so one leg leads to at most one attack. Death stops the agent,
 * enters the die state and drops what the enemy holds.
 */
#include "battle/EnemyCtrl.h"

#include "battle/EnemyAction.h"
#include "battle/EnemyAttack.h"
#include "battle/EnemyDie.h"
#include "battle/EnemyInterimState.h"
#include "battle/EnemyMove.h"
#include "battle/FSMManager.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "shooting/ShootData.h"
#include "targets/TargetObject.h"

// The state machine points at its owner: a copy builds its own.
EnemyCtrl::EnemyCtrl(const EnemyCtrl& o)
    : AnimationPlayer(o),
      mAnimator(o.mAnimator),
      attackInterval(o.attackInterval),
      repeatCount(o.repeatCount),
      weaponTrans(o.weaponTrans),
      defenseTrans(o.defenseTrans),
      playerPos(o.playerPos),
      angleOfView(o.angleOfView),
      dieState(o.dieState),
      actionState(o.actionState) {}

void EnemyCtrl::Awake() {
    navAgent = GetComponent<engine::NavMeshAgent>();
    if (!mAnimator) mAnimator = GetComponent<engine::Animator>();
    // The states receive mAnimator when they are built, so it has to be looked up before this
    // call.
    InitFSM();
    AddEventHandler("SetNextPathPoint", [this] { SetNextPathPoint(); });
    AddEventHandler("AttackDetection", [this] { AttackDetection(); });
}

void EnemyCtrl::InitFSM() {
    fsmManager = std::make_unique<FSMManager>(5);
    fsmManager->AddState(std::make_unique<EnemyMove>(mAnimator, this));
    fsmManager->AddState(std::make_unique<EnemyAttack>(mAnimator, this));
    fsmManager->AddState(std::make_unique<EnemyAction>(mAnimator, this));
    fsmManager->AddState(std::make_unique<EnemyDie>(mAnimator, this));
    fsmManager->AddState(std::make_unique<EnemyInterimState>(mAnimator, this));
}

void EnemyCtrl::Update() {
    // Once isDie is set the current state gets no more updates.
    if (!isDie && fsmManager) fsmManager->OnStay();
}

void EnemyCtrl::SetNextPathPoint() {
    actionState = ActionState::None;
    fsmManager->ChangeState(kMove);
    // AttackDetection does nothing before attackEnable is set, so on the first legs the enemy does
    // not attack on sight. A hit can still provoke it, as hit does not test this flag.
    if (++index == 2) attackEnable = true;
    isFindingPath = true;
    if (navAgent) navAgent->setIsStopped(false);
}

void EnemyCtrl::SetTrackTarget(engine::Vector3 p) {
    if (navAgent) navAgent->SetDestination(p);
}

void EnemyCtrl::EnterAttack() {
    const engine::GameObject* shown =
        targetObj && targetObj->gameObject ? targetObj->gameObject.get() : &gameObject();
    engine::Debug::Log(shown->name() + " sees the player and attacks");
    fsmManager->ChangeState(kAttack);
}

engine::Vector3 EnemyCtrl::ToPlayer() const {
    engine::Vector3 here = transform().position();
    // The player's height is replaced by the enemy's, which makes the vector horizontal: from
    // (0,1,0) to a player at (3,5,4) it is (3,0,4), with length 5.
    return engine::Vector3{playerPos.x, here.y, playerPos.z} - here;
}

// Returns true when the way is clear, not when something blocks it. Colliders tagged Monster or
// miss are looked through; one with another tag blocks.
bool EnemyCtrl::CheckObstacle(engine::Vector3 direction, float distance) const {
    for (const auto& hit : engine::Physics::RaycastAll(transform().position(), direction, distance)) {
        if (!hit.collider) continue;
        const std::string& tag = hit.collider->gameObject().tag();
        if (tag != "Monster" && tag != "miss") return false;
    }
    return true;
}

void EnemyCtrl::AttackDetection() {
    if (!isFindingPath || !attackEnable) return;
    engine::Vector3 d = ToPlayer();

    // angleOfView is measured to either side of forward, so 60 covers 120 degrees in all. The
    // length of d limits the ray to the player's distance.
    if (engine::Vector3::Angle(transform().forward(), d) <= angleOfView && CheckObstacle(d, d.magnitude())) {
        isFindingPath = false;
        StopImmediate();
        EnterAttack();
    }
}

float EnemyCtrl::hit(ShootResult* result, ShootData*, int life) {
    // Only a hit the enemy survives while walking matters here. Unlike AttackDetection, no viewing
    // angle is tested, so a shot from behind also provokes it.
    if (!result || life <= 0 || !isFindingPath) return 0;
    engine::Vector3 d = ToPlayer();
    if (CheckObstacle(d, d.magnitude())) {
        isFindingPath = false;
        StopImmediate();
        EnterAttack();
    }
    return 0;
}

float EnemyCtrl::death(ShootResult* result, ShootData*) {
    if (!result) return 0;
    isFindingPath = false;
    StopImmediate();
    const int score = result->hitScore;
    // A score of 1 is the head, 2 the bomb the monster carries.
    if (score == 1) dieState = HitPos::HitHead;
    // dieState is settled before ChangeState, because EnemyDie::OnEnter reads it to choose the
    // animation.
    if (score == 2) dieState = HitPos::HitBody;
    if (score != 0)
        fsmManager->ChangeState(kDie);
    else
        engine::Debug::LogError("shoot data error+Score:" + std::to_string(score));
    OnDie();
    isDie = true;
    return 5;
}

void EnemyCtrl::StopImmediate() {
    if (!navAgent) return;
    // Aiming the agent at its own position drops the old route, so clearing the stop later does
    // not resume it.
    navAgent->SetDestination(transform().position());
    navAgent->setIsStopped(true);
}

// Releases the first child of holder only; an empty or null holder is skipped.
void EnemyCtrl::FreeFall(engine::Transform* holder) {
    if (!holder || holder->childCount() == 0) return;
    engine::Transform* held = holder->GetChild(0);
    if (auto* box = held->gameObject().GetComponent<engine::BoxCollider>()) box->setEnabled(true);
    if (auto* body = held->gameObject().GetComponent<engine::Rigidbody>()) body->setIsKinematic(false);
    // Detaching with the world pose kept lets the item fall from where it was held instead of
    // jumping or following the body.
    held->SetParent(nullptr, true);
}

void EnemyCtrl::OnDie() {
    FreeFall(weaponTrans);
    FreeFall(defenseTrans);
}

// Returns 0 for a player within 30 degrees of forward, 2 for the right side and 1 for the left.
// Facing (0,0,1) with the player at offset (3,0,4), the angle is about 37 degrees and the dot
// product with right is 3, so the result is 2.
int EnemyCtrl::GetAttack() const {
    engine::Vector3 d = ToPlayer();
    engine::Vector3 f = transform().forward();
    // Flattened to match ToPlayer, so a tilted body does not widen the angle.
    f.y = 0;
    if (engine::Vector3::Angle(f, d) <= 30) return 0;
    return engine::Vector3::Dot(d, transform().right()) >= 0 ? 2 : 1;
}

ENGINE_COMPONENT_TYPES(EnemyCtrl) {
    engine::ComponentTypes::Define<EnemyCtrl>("EnemyCtrl")
        .Base<AnimationPlayer>()
        .Field("mAnimator", &EnemyCtrl::mAnimator)
        .Field("attackInterval", &EnemyCtrl::attackInterval)
        .Field("repeatCount", &EnemyCtrl::repeatCount)
        .Field("weaponTrans", &EnemyCtrl::weaponTrans)
        .Field("defenseTrans", &EnemyCtrl::defenseTrans)
        .Field("angleOfView", &EnemyCtrl::angleOfView)
        .Field("playerPos", &EnemyCtrl::playerPos);
}
