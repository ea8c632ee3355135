/*
 * Walks a nav agent round a loop of four points and switches animator states on the way. Update
 * moves stepIndex_ on at each arrival, and canJump lets step 0 start jump and changeWalk only once
 * per lap. The two routines overlap: the jump state is set after one second and the walk state
 * returns after two.
 */
#include "devtools/EnemyTest.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void EnemyTest::SetState(int state) {
    if (mAnimator) mAnimator->SetInteger("StateIndex", state);
}

void EnemyTest::Start() {
    navAgent = GetComponent<engine::NavMeshAgent>();
    pathArray = {groundPos, boxPos1, otherBoxPos, brithPos};
    canJump = true;
    stepIndex_ = 0;
    SetState(1);
    if (navAgent) {
        navAgent->SetDestination(pathArray[0]);
        navAgent->setSpeed(5);
    }
}

void EnemyTest::Update() {
    if (stepIndex_ == 0 && canJump) {
        StartCoroutine(jump());
        StartCoroutine(changeWalk());
        canJump = false;
    }
    if (!navAgent) return;
    if (!navAgent->pathPending() && navAgent->remainingDistance() <= navAgent->stoppingDistance()) {
        // Steps run from 0 to 3; arriving at step 3 makes 4, which wraps to 0 and starts a new
        // lap.
        if (++stepIndex_ > 3) {
            stepIndex_ = 0;
            canJump = true;
            // A finished jump leaves this above 1, and without the reset the next jump's loop
            // would end at once.
            jumpDetla = 0;
        }
        SetState(1);
        navAgent->SetDestination(pathArray[static_cast<std::size_t>(stepIndex_)]);
    }
}

engine::Routine EnemyTest::jump() {
    ++jumpsStarted_;
    co_yield engine::WaitForSeconds{1.0f};
    SetState(12);
    if (navAgent) navAgent->setSpeed(5);
    while (jumpDetla <= 1) {
        transform().setPosition(transform().position() + engine::Vector3{0, Curve(jumpDetla), 0});
        jumpDetla += engine::Time::deltaTime();
        co_yield nullptr;
    }
}

engine::Routine EnemyTest::changeWalk() {
    co_yield engine::WaitForSeconds{2.0f};
    SetState(1);
    if (navAgent) navAgent->setSpeed(5);
}

engine::Routine EnemyTest::changeAtatck() {
    co_yield engine::WaitForSeconds{1.2f};
    SetState(10);
    if (mAnimator) mAnimator->SetTrigger("Attack");
    if (navAgent) navAgent->setSpeed(5);
}

engine::Routine EnemyTest::FaceToPlayer() {
    if (navAgent) navAgent->setUpdateRotation(false);
    engine::Vector3 toPlayer = playerPos - transform().position();
    toPlayer.y = 0;
    const engine::Quaternion from = transform().rotation();
    const engine::Quaternion to = engine::Quaternion::LookRotation(toPlayer);
    for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
        transform().setRotation(engine::Quaternion::Slerp(from, to, t / duration));
        co_yield nullptr;
    }
    // The loop stops before t / duration reaches 1, so the exact end rotation is set here; a
    // duration of 0 comes straight to this line.
    transform().setRotation(to);
}
