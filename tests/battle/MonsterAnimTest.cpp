// The monster animation layer over the monster blueprints of content/: the walk only where a walk state
// exists, walk starts out of step, freezes that keep the speed to return to, and the shot event of a skill
// clip reaching the skills.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "battle/BattleComponentTypes.h"
#include "battle/BattleRoomManager.h"
#include "battle/MonsterAnimController.h"
#include "battle/MonsterHits.h"
#include "battle/SkillController.h"
#include "battle/ZombieAniEvent.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetSources.h"

namespace {

// Shared set-up for the animation tests. Both sets of component types are linked before the
// blueprints are loaded, and each test ends with an engine reset, so no object or running clip
// reaches the next one.
class MonsterAnim : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    }
    // The shipped design rows of the named files.
    static tarnix::data::GamePredata Design(std::initializer_list<const char*> files) {
        // Every file is merged into the same message, so rows of several files can be looked up
        // together, such as a monster's skill ids in the skill table. The parse is checked with
        // EXPECT because an ASSERT cannot be used in a function that returns a value.
        tarnix::data::GamePredata root;
        for (const char* file : files) {
            std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/design/" + file + ".txtpb");
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_TRUE(google::protobuf::TextFormat::MergeFromString(text.str(), &root)) << file;
        }
        return root;
    }
    // The events of the clip the state plays, by function name; empty without the state.
    static std::vector<std::string> Events(const engine::Animator& animator, const std::string& state) {
        // Names are kept in clip order with repeats, so a caller can count how often an event
        // occurs. A missing state and a state without a clip both give an empty list, which
        // callers must rule out before they check that an event is absent.
        std::vector<std::string> names;
        const auto* desc = animator.runtimeAnimatorController()->FindState(state);
        if (desc && desc->clip)
            for (const auto& e : desc->clip->events()) names.push_back(e.functionName);
        return names;
    }
    void TearDown() override { engine::Application::Reset(); }
    // Instantiates the body and ties it to the target in both directions: the target gets the
    // object, the controller a pointer to the target. The target must therefore stay at its
    // address for as long as the controller is used.
    MonsterAnimController& Make(const std::string& body, TargetObject& t) {
        auto* bp = engine::Resources::Load<engine::Blueprint>("Battle/" + body);
        EXPECT_TRUE(bp) << body;
        t.gameObject = engine::Instantiate(bp);
        auto* anim = t.gameObject->GetComponent<MonsterAnimController>();
        anim->Monster = &t;
        return *anim;
    }
};

TEST_F(MonsterAnim, WalksOnlyWithAWalkStateAndOutOfStepExceptZombies) {
    TargetObject standing;
    MonsterAnimController& turret = Make("StandingMonster", standing);
    // The refusal shows in the return value alone: the current type still becomes Move, while the
    // animator stays in Idle on the next frame.
    EXPECT_FALSE(turret.PlayMove());
    EXPECT_EQ(turret.mCurType, MonsterAnimController::MonsterAnimType::Move)
        << "asked for, even without a clip";
    engine::Application::StepFrames(1);
    EXPECT_TRUE(turret.mAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    for (auto [type, spread] : {std::pair{tarnix::data::Enemy, true}, {tarnix::data::Zombie, false}}) {
        std::set<int> starts;
        // All six are built up front, since Make stores the address of each element and a growing
        // vector would move them.
        std::vector<TargetObject> walkers(6);
        for (auto& w : walkers) {
            w.monsterType = type;
            MonsterAnimController& a = Make("ThrowerMonster", w);
            ASSERT_TRUE(a.PlayMove());
            // A zero-length update lets the requested state take effect without moving time on, so
            // the normalized time read next is the offset at which the walk started.
            a.mAnimator->Update(0);
            const auto info = a.mAnimator->GetCurrentAnimatorStateInfo(0);
            EXPECT_TRUE(info.IsName("Walk"));
            EXPECT_LE(info.normalizedTime, 0.5f);
            // Offsets are compared in thousandths: 0.25 becomes 250. Six enemies must give at
            // least two different values, six zombies exactly one.
            starts.insert(static_cast<int>(info.normalizedTime * 1000));
        }
        EXPECT_EQ(starts.size() > 1, spread) << type;
    }
}

TEST_F(MonsterAnim, FreezesKeepTheFirstSpeedAndTheDeadStayFrozen) {
    TargetObject t;
    MonsterAnimController& a = Make("ThrowerMonster", t);
    a.mAnimator->setSpeed(1.5f);
    a.PauseAction();
    // The second pause finds the speed already at 0. If it saved that value, the resume below
    // would return to 0 instead of 1.5.
    a.PauseAction();
    EXPECT_EQ(a.mAnimator->speed(), 0);
    a.ResumeAction();
    EXPECT_EQ(a.mAnimator->speed(), 1.5f);
    a.PauseAction();
    t.IsDead = true;
    // With IsDead set, the resume leaves the freeze in place. PlayDeath is what lifts it, and it
    // sets the speed to 1, not back to the saved 1.5.
    a.ResumeAction();
    EXPECT_EQ(a.mAnimator->speed(), 0);
    a.PlayDeath();
    EXPECT_EQ(a.mAnimator->speed(), 1) << "the death plays at full speed";
    EXPECT_EQ(a.mCurType, MonsterAnimController::MonsterAnimType::Death);
}

TEST_F(MonsterAnim, TheThrowClipsShotEventReachesTheSkillsOfTheLivingOnly) {
    // A minimal design made by hand: attack skill 500 launches one bullet, row 1, which appears as
    // target 801 at the Hand_R node.
    tarnix::data::GamePredata root;
    auto& skill = (*root.mutable_skilldatas())[500];
    skill.set_id(500);
    skill.set_usetype(tarnix::data::AttackUse);
    skill.set_launchnumber(1);
    skill.set_skillduring(5);
    skill.add_bullets(1);
    auto& bullet = (*root.mutable_skillbulletdatas())[1];
    bullet.set_bullettype(tarnix::data::NormalBullet);
    bullet.set_bullettargetid(801);
    bullet.set_bornattach("Hand_R");
    BattleRoomManager& run = BattleRoomManager::Instance();
    run.Reset();
    // The run is a singleton that outlives this test, while the callback refers to the local root.
    // That is why the design is set back to null at the end, as is the target manager's instance.
    run.design = [&root] { return tarnix::DesignData::FromRoot(root); };
    // Each shot is a target made at the throwing hand under the target root.
    TargetManager::Record stone;
    stone.ID = 801;
    stone.ResourceName = "SkillBullet_Stone";
    TargetSources src;
    src.record = [&stone](int id) { return id == 801 ? &stone : nullptr; };
    TargetManager mgr(src);
    TargetManager::SetInstance(&mgr);
    int emitted = 0;
    // Refreshes the count from the manager's targets, so it has to run before each look at
    // emitted. On the way it checks that every shot is unparented and lies within 0.0001 of the
    // hand.
    auto countShots = [&](engine::Vector3 hand) {
        for (const auto& t : mgr.targets) {
            EXPECT_EQ(t->gameObject->transform().parent(), nullptr);
            EXPECT_LT((t->gameObject->transform().position() - hand).magnitude(), 1e-4f);
        }
        emitted = static_cast<int>(mgr.targets.size());
    };

    TargetObject t;
    t.Skills = {500};
    t.mTargetMgr = &mgr;
    MonsterAnimController& a = Make("ThrowerMonster", t);
    const engine::Vector3 hand = t.gameObject->transform().Find("Hand_R")->position();
    ASSERT_TRUE(a.skills);
    a.skills->Init(&t);
    a.PlayAttack("Throw");
    // Thirty frames are enough for the clip to pass its shot event, as the later 10 + 20 frames
    // show, so the zero here comes from the missing skill and not from stopping too early.
    engine::Application::StepFrames(30);
    countShots(hand);
    EXPECT_EQ(emitted, 0) << "no skill is current yet";
    ASSERT_TRUE(a.skills->UseAttackSkill({0, 0, 0}));
    a.PlayAttack("Throw");
    EXPECT_EQ(a.mCurType, MonsterAnimController::MonsterAnimType::Attack);
    engine::Application::StepFrames(10);
    countShots(hand);
    EXPECT_EQ(emitted, 0) << "before the event's time";
    engine::Application::StepFrames(20);
    countShots(hand);
    EXPECT_EQ(emitted, 1);
    // The message is sent without any clip and still yields a shot, so the skills react to the
    // broadcast itself. The dead monster is then tried both ways, by message and by clip.
    engine::Messenger::Broadcast("ZOMBIE_Emit_Bullet");
    countShots(hand);
    EXPECT_EQ(emitted, 2);
    t.IsDead = true;
    engine::Messenger::Broadcast("ZOMBIE_Emit_Bullet");
    a.PlayAttack("Throw");
    engine::Application::StepFrames(30);
    countShots(hand);
    EXPECT_EQ(emitted, 2) << "a dead monster shoots no more";
    TargetManager::SetInstance(nullptr);
    run.Reset();
    run.design = nullptr;
}

// Each zombie body's walk carries the sign that lets a waiting attack start, and the clip of each of its
// skills the shot (the blow) that lands on the player.
TEST_F(MonsterAnim, EveryZombieClipCarriesTheEventsOfItsAttack) {
    const auto root = Design({"monsters", "skills"});
    // Each id picks the design row whose skills are checked against the clips of the body beside
    // it.
    const std::pair<int, const char*> zombies[] = {{103, "Zombie_Walker"}, {202, "Zombie_Boss"}};
    for (const auto& [id, body] : zombies) {
        SCOPED_TRACE(body);
        auto* bp = engine::Resources::Load<engine::Blueprint>(std::string("Blueprints/Targets/") + body);
        ASSERT_TRUE(bp);
        engine::GameObject* go = engine::Instantiate(bp);
        ASSERT_TRUE(go->GetComponent<MonsterAnimController>());
        ASSERT_TRUE(go->GetComponent<ZombieAniEvent>()) << "the receiver of the clips' events";
        auto* animator = go->GetComponent<engine::Animator>();
        ASSERT_TRUE(animator && animator->runtimeAnimatorController());
        const auto walk = Events(*animator, MonsterAnimController::Anim_name_walk);
        EXPECT_NE(std::find(walk.begin(), walk.end(), "OnLauchAttackSkill"), walk.end());
        EXPECT_TRUE(animator->runtimeAnimatorController()->FindState(MonsterAnimController::Anim_name_death));
        const auto& row = root.monsterdatas().at(id);
        ASSERT_GT(row.monsterskills_size(), 0);
        for (int skillId : row.monsterskills()) {
            const auto& skill = root.skilldatas().at(skillId);
            SCOPED_TRACE(skill.skillaction());
            const auto clip = Events(*animator, skill.skillaction());
            // Must come before the counts: with an empty list, the check for no walk signal below
            // would pass without having looked at a clip.
            ASSERT_FALSE(clip.empty()) << "no state, or a state without events";
            EXPECT_EQ(std::count(clip.begin(), clip.end(), "ZombieEmitBullet"), 1);
            EXPECT_EQ(std::count(clip.begin(), clip.end(), "OnLauchAttackSkill"), 0)
                << "no signal mid-attack";
        }
    }
}

// A zombie's attack skill waits for the sign of its walk: not while it stands, attacks or lies dead; on the
// sign the claw swings and its blow hits the player as a zombie's.
TEST_F(MonsterAnim, AZombiesAttackWaitsForItsWalkAndItsBlowHitsThePlayer) {
    tarnix::data::GamePredata root = Design({"skills"});
    BattleRoomManager& run = BattleRoomManager::Instance();
    run.Reset();
    run.design = [&root] { return tarnix::DesignData::FromRoot(root); };
    TargetSources src;
    TargetManager mgr(src);
    TargetManager::SetInstance(&mgr);
    // Each blow is stored as its damage and whether a zombie dealt it, in the order of the
    // messages.
    std::vector<std::pair<int, bool>> hits;
    auto listen = engine::Messenger::Listen("HIT_PLAYER", [&](int damage, bool zombie) {
        hits.push_back({damage, zombie});
    });

    TargetObject t;
    t.monsterType = tarnix::data::Zombie;
    t.Skills = {4};  // the claw
    t.BaseDamage = 10;
    t.mTargetMgr = &mgr;
    auto* bp = engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/Zombie_Walker");
    ASSERT_TRUE(bp);
    t.gameObject = engine::Instantiate(bp);
    auto& a = *t.gameObject->GetComponent<MonsterAnimController>();
    a.Monster = &t;
    SkillController& skills = *a.skills;
    skills.Init(&t);
    // Using the skill does not start the swing: it raises isReadyToAttack, and the attack stays
    // pending until the sign arrives during a walk.
    ASSERT_TRUE(skills.UseAttackSkill({0, 0, 0}));
    EXPECT_TRUE(skills.isReadyToAttack);

    a.PlayIdle();
    // The sign is sent by hand because the idle state is to be tested with a sign present. The
    // pending attack must survive it, with no blow in 120 frames.
    engine::Messenger::Broadcast("ZOMBIE_READY_TO_ATTACK");
    engine::Application::StepFrames(120);
    EXPECT_TRUE(skills.isReadyToAttack) << "a standing zombie lets the sign pass";
    EXPECT_TRUE(hits.empty());

    // Nothing is broadcast by hand from here on, so the sign has to come from the walk clip's own
    // event.
    ASSERT_TRUE(a.PlayMove());
    engine::Application::StepFrames(150);  // a step cycle, the swing and its blow
    EXPECT_FALSE(skills.isReadyToAttack);
    ASSERT_FALSE(hits.empty()) << "the walk's sign started the claw";
    EXPECT_TRUE(hits.front().second) << "a zombie's blow";
    EXPECT_GT(hits.front().first, 0);

    const std::size_t before = hits.size();
    t.IsDead = true;
    // The attack is made pending again by hand, so that the monster's death is what holds it back.
    // The hit count is compared with the one taken before, as the living zombie may have struck
    // more than once.
    skills.isReadyToAttack = true;
    skills.mUpdateCheck = false;
    a.PlayMove();
    engine::Application::StepFrames(150);
    EXPECT_EQ(hits.size(), before) << "the dead attack no more";
    listen = {};
    TargetManager::SetInstance(nullptr);
    run.Reset();
    run.design = nullptr;
}

}  // namespace
