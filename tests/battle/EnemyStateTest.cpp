// The armed enemy's state machine: state changes, completion actions, attack series, the sight test and the
// death animations.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleComponentTypes.h"
#include "battle/EnemyAttack.h"
#include "battle/EnemyCtrl.h"
#include "battle/FSMManager.h"
#include "battle/FSMStateBase.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "shooting/ShootData.h"
#include "targets/TargetComponentTypes.h"

namespace {

// Records its calls into a shared log.
struct Probe : FSMStateBase {
    // The base gets null for both pointers because a probe has no enemy to act on. `log` is kept
    // by reference, so each test declares it before the FSMManager and it is destroyed after the
    // states.
    Probe(std::vector<std::string>& log, std::string name)
        : FSMStateBase(nullptr, nullptr), log_(log), name_(name) {}
    void OnEnter(std::function<void()> complete) override {
        log_.push_back("enter " + name_);
        // Handing `complete` on to the base is what lets the completion test work; if it stopped
        // here, the action would never run.
        FSMStateBase::OnEnter(std::move(complete));
    }
    void OnExit() override {
        log_.push_back("exit " + name_);
        FSMStateBase::OnExit();
    }
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(EnemyStates, TheFirstChangeExitsNothingAndReenteringRunsExitThenEnter) {
    std::vector<std::string> log;
    FSMManager fsm(2);
    fsm.AddState(std::make_unique<Probe>(log, "a"));
    fsm.AddState(std::make_unique<Probe>(log, "b"));
    fsm.AddState(std::make_unique<Probe>(log, "dropped"));  // beyond the places
    // Two states are held, yet the value is 1: it is the index of the last one added, not the
    // number of states. The third was refused because the manager was made with two places.
    EXPECT_EQ(fsm.curStateCount, 1);
    fsm.ChangeState(0);
    // Changing to the state that is already current is not skipped: it exits and enters again.
    fsm.ChangeState(0);
    fsm.ChangeState(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter a", "exit a", "enter b"}));
}

TEST(EnemyStates, ACompletionActionIsCalledOnceAndOnlyWhenGiven) {
    std::vector<std::string> log;
    FSMManager fsm(2);
    fsm.AddState(std::make_unique<Probe>(log, "a"));
    fsm.AddState(std::make_unique<Probe>(log, "b"));
    int calls = 0;
    fsm.ChangeState(0, [&] { ++calls; });
    // The state stays current for five rounds, but its action may run only in one of them.
    for (int i = 0; i < 5; ++i) fsm.OnStay();
    EXPECT_EQ(calls, 1);
    // No action is given this time, so the one from state 0 must not be left over and run again.
    fsm.ChangeState(1);
    for (int i = 0; i < 5; ++i) fsm.OnStay();
    EXPECT_EQ(calls, 1);
}

// Fixture for the armed enemy: a NavMeshAgent and an Animator are on the object before EnemyCtrl
// joins them. The fixture holds the animator controller, since the Animator takes it as a raw
// pointer. SetUp is also called from inside a test to get a new enemy, so it must work more than
// once.
class Enemy : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("Enemy");
        go->AddComponent<engine::NavMeshAgent>();
        controller = std::make_shared<engine::RuntimeAnimatorController>("Enemy");
        // The enemy selects its clips through this parameter; the death test reads it back.
        controller->AddParameter("StateIndex", engine::AnimatorControllerParameterType::Int);
        animator = go->AddComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(controller.get());
        enemy = go->AddComponent<EnemyCtrl>();
    }
    EnemyCtrl* enemy = nullptr;
    std::shared_ptr<engine::RuntimeAnimatorController> controller;
    engine::Animator* animator = nullptr;
};

TEST_F(Enemy, AnAttackSeriesPlaysItsRepeatCountAndAtLeastOnce) {
    // A count of 0 still plays once, as max(0, 1) = 1, while 3 plays three times within the ten
    // frames.
    for (int count : {0, 1, 3}) {
        enemy->repeatCount = count;
        enemy->EnterAttack();
        engine::Application::StepFrames(10);
        // The cast relies on slot kAttack holding an EnemyAttack.
        auto& attack = static_cast<EnemyAttack&>(*enemy->fsmManager->allState[EnemyCtrl::kAttack]);
        EXPECT_EQ(attack.repeatIndex, std::max(count, 1)) << count;
        // Leaving the state clears repeatIndex, so the same enemy can start the next series from
        // zero.
        enemy->SetNextPathPoint();  // leaves the attack
        EXPECT_EQ(attack.repeatIndex, 0);
    }
}

TEST_F(Enemy, ThePlayerIsSeenWithinTheHalfAngleOfSightFromTheThirdPointOn) {
    // Puts the player 20 units from the origin, turned from straight ahead (+z) towards +x. For 9
    // degrees that is about x = 3.13, z = 19.75.
    auto at = [&](float degrees) {
        const float r = degrees * 3.14159265f / 180;
        enemy->playerPos = {20 * std::sin(r), 0, 20 * std::cos(r)};
    };
    // The player is within sight from the start, so only the number of path points reached can
    // hold the attack back: after two it is still off, and the third turns it on.
    at(9);
    enemy->SetNextPathPoint();
    enemy->SetNextPathPoint();
    EXPECT_FALSE(enemy->attackEnable);
    enemy->AttackDetection();
    EXPECT_TRUE(enemy->isFindingPath);
    enemy->SetNextPathPoint();
    EXPECT_TRUE(enemy->attackEnable);
    // One degree beyond ten is out of sight and the enemy keeps walking; one degree below, further
    // down, it stops and attacks.
    at(11);
    enemy->AttackDetection();
    EXPECT_TRUE(enemy->isFindingPath);
    EXPECT_EQ(enemy->fsmManager->curStateIndex, EnemyCtrl::kMove);
    at(9);
    enemy->AttackDetection();
    EXPECT_FALSE(enemy->isFindingPath);
    EXPECT_EQ(enemy->fsmManager->curStateIndex, EnemyCtrl::kAttack);
    EXPECT_TRUE(enemy->navAgent->isStopped());
}

TEST_F(Enemy, DeathPlaysTheHeadOrBodyAnimationAndAScoreOf0IsReported) {
    struct Case {
        int score;
        EnemyCtrl::HitPos pos;
        int state;
        int clip;  // the animator's "StateIndex"
    };
    // A head shot scores 1 and plays the head death; a carried bomb's hit scores 2 and plays the body death.
    for (const Case c : {Case{1, EnemyCtrl::HitPos::HitHead, EnemyCtrl::kDie, 13},
                         Case{2, EnemyCtrl::HitPos::HitBody, EnemyCtrl::kDie, 14},
                         Case{0, EnemyCtrl::HitPos::None, EnemyCtrl::kMove, 0}}) {
        // Each case needs a new enemy, because isDie stays set after a death.
        SetUp();
        // Puts the enemy into kMove first, so the case with score 0 can show that death left the
        // state alone.
        enemy->SetNextPathPoint();
        ShootResult result;
        result.hitScore = c.score;
        engine::LogCapture log;
        EXPECT_EQ(enemy->death(&result, nullptr), 5);
        EXPECT_EQ(enemy->dieState, c.pos);
        EXPECT_EQ(enemy->fsmManager->curStateIndex, c.state);
        if (c.clip) {
            EXPECT_EQ(animator->GetInteger("StateIndex"), c.clip) << c.score;
        }
        // Set for score 0 as well: the error is logged and no death state is entered, but the
        // enemy counts as dead.
        EXPECT_TRUE(enemy->isDie);
        EXPECT_EQ(log.Has(engine::LogType::Error, "shoot data error+Score:0"), c.score == 0);
    }
    // Without a shot result the return value is 0, where each scored case gave 5.
    EXPECT_EQ(enemy->death(nullptr, nullptr), 0);
}

TEST_F(Enemy, TheAttackSideFollowsWhereThePlayerStands) {
    // Straight ahead is side 0, to the right (+x) is 2 and to the left (-x) is 1.
    const std::pair<engine::Vector3, int> cases[] = {{{0, 0, 10}, 0}, {{10, 0, 10}, 2}, {{-10, 0, 10}, 1}};
    for (const auto& [pos, side] : cases) {
        enemy->playerPos = pos;
        EXPECT_EQ(enemy->GetAttack(), side) << pos.x;
    }
}

}  // namespace

namespace {

// Death drops what the enemy holds: the weapon and the shield fall free with their colliders on.
TEST_F(Enemy, DeathDropsTheWeaponAndTheShieldFreeOfTheEnemy) {
    auto holder = [&](const char* name) {
        auto* h = engine::GameObject::Create(name, &enemy->transform());
        auto* held = engine::GameObject::Create(std::string(name) + "_held", &h->transform());
        // Collider off and body kinematic is the held condition; both have to flip for the drop to
        // show.
        held->AddComponent<engine::BoxCollider>()->setEnabled(false);
        held->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        return &h->transform();
    };
    enemy->weaponTrans = holder("weapon");
    enemy->defenseTrans = holder("shield");
    // Taken before the death, because afterwards the held objects are no longer children of their
    // holders.
    engine::Transform* gun = enemy->weaponTrans->GetChild(0);
    engine::Transform* plate = enemy->defenseTrans->GetChild(0);
    ShootResult result;
    result.hitScore = 2;
    enemy->death(&result, nullptr);
    for (engine::Transform* t : {gun, plate}) {
        EXPECT_EQ(t->parent(), nullptr) << t->gameObject().name();
        EXPECT_TRUE(t->gameObject().GetComponent<engine::BoxCollider>()->enabled());
        EXPECT_FALSE(t->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
    }
}

// The boss room's sentry as shipped: its stand clip's events walk it on and, from the third, look for the
// player, whom it faces, so it attacks; its attack clip runs on the animator's "Attack" trigger.
TEST(Sentry, ItsClipEventsMakeTheShippedSentryAttackThePlayerItFaces) {
    targets::LinkComponentTypes();
    battle::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    auto* bp = engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/Monster_Sentry");
    ASSERT_TRUE(bp);
    engine::GameObject* sentry = engine::Instantiate(bp);
    sentry->transform().setPosition({-5, 0, 26});
    // Searched from the root downwards, since the controller may sit on a child of the blueprint.
    auto* ctrl = sentry->GetComponentInChildren<EnemyCtrl>();
    ASSERT_TRUE(ctrl);
    engine::LogCapture log;
    // 200 frames of 0.05 seconds are ten seconds. Nothing calls the controller by hand in that
    // time, so the clip events alone have to bring it to the attack.
    engine::Application::StepFrames(200, 0.05f);
    EXPECT_EQ(ctrl->fsmManager->curStateIndex, EnemyCtrl::kAttack);
    EXPECT_TRUE(log.Has(engine::LogType::Log, "model sees the player and attacks"));
    // This test has no fixture, so it removes its own objects.
    engine::Application::Reset();
}

}  // namespace
