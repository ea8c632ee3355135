// Monster skills: the lists by use, the launch timeline with cool times, shots at the player, heals, the
// zombie attack signal and a boss's calls for soldiers.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/BattleComponentTypes.h"
#include "battle/BattleRoomManager.h"
#include "battle/HpManager.h"
#include "battle/IMonsterAnim.h"
#include "battle/MeshItem.h"
#include "battle/SkillController.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Random.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetSources.h"

namespace {

using tarnix::data::MonsterSkillData;

// Drives a SkillController through its skill sequences frame by frame and checks what comes out:
// attack clips, player hits, healed life and called soldiers. SetUp loads the stage design into
// root and points the shared managers at the fixture. Skill then writes records into root, and
// Controller attaches a controller that looks its skills up there, so the records must be complete
// before Controller is called. From there a test starts a skill, steps the engine, and reads the
// outcome from actions, from broadcast messages or from the monster itself.
class Skills : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/design/stages.txtpb");
        std::stringstream s;
        s << in.rdbuf();
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(s.str(), &root));
        run.Reset();
        // The lambda builds the design from root when it is called, not here, so a skill or bullet
        // added later by a test is in what it returns.
        run.design = [this] { return tarnix::DesignData::FromRoot(root); };
        TargetSources src;
        // Each id asked for gets a record on demand. std::map keeps its nodes in place, so a
        // returned pointer stays good when later ids add more records.
        src.record = [this](int id) {
            auto& r = records[id];
            r.ID = id;
            r.ResourceName = "SkillBullet_Shield";
            return &r;
        };
        src.curRound = [] { return 0; };
        mgr = TargetManager(src);
        TargetManager::SetInstance(&mgr);
        monster.gameObject = engine::GameObject::Create("Monster");
        monster.BaseDamage = 7;
        monster.MaxLife = 100;
        monster.setLife(100);
    }
    // The room manager and the target manager's instance pointer outlive the test, while the
    // design lambda captures this fixture and mgr is its member. Both links are cut here so that
    // the next test does not reach into a dead fixture.
    void TearDown() override {
        run.Reset();
        run.design = nullptr;
        TargetManager::SetInstance(nullptr);
        engine::Application::Reset();
    }
    // Finds or creates the record, so a second call with the same id keeps the fields set before.
    // Tests that reuse id 1 in a loop clear its bullets for that reason.
    MonsterSkillData& Skill(int id, tarnix::data::UseType use) {
        auto& k = (*root.mutable_skilldatas())[id];
        k.set_id(id);
        k.set_usetype(use);
        k.set_skillaction("Attack" + std::to_string(id));
        return k;
    }
    SkillController& Controller(std::vector<int> skills) {
        monster.Skills = std::move(skills);
        auto* c = monster.gameObject->AddComponent<SkillController>();
        c->anim = &anim;
        c->Init(&monster);
        return *c;
    }

    // The attack clips the skills play, with the time each starts.
    struct Anim : IMonsterAnim {
        std::vector<std::pair<std::string, float>>& played;
        explicit Anim(std::vector<std::pair<std::string, float>>& p) : played(p) {}
        bool walking = true;
        bool PlayMove() override { return walking = true; }
        void StopMove() override {}
        void PauseAction() override {}
        void ResumeAction() override {}
        // Clears walking as a real attack clip would interrupt the walk, and stamps the engine's
        // time, from which the tests work out the gaps between runs.
        void PlayAttack(const std::string& state) override {
            walking = false;
            played.push_back({state, engine::Time::time()});
        }
        bool Walking() const override { return walking; }
    };

    BattleRoomManager& run = BattleRoomManager::Instance();
    std::map<int, TargetManager::Record> records;
    TargetManager mgr;
    tarnix::data::GamePredata root;
    TargetObject monster;
    std::vector<std::pair<std::string, float>> actions;
    // Holds a reference to actions, so it must be declared after it: members are built in the
    // order of their declaration.
    Anim anim{actions};
};

TEST_F(Skills, EachSkillGoesIntoTheListsOfItsUse) {
    using namespace tarnix::data;
    // The four sizes stand for the attack, begin, end and except-attack lists, in that order.
    // ChainUse goes into none of them and EveryUse into all four.
    const std::pair<UseType, std::array<int, 4>> cases[] = {
        {ChainUse, {0, 0, 0, 0}}, {AttackUse, {1, 0, 0, 0}},       {BeginUse, {0, 1, 0, 0}},
        {EndUse, {0, 0, 1, 0}},   {ExceptAttackUse, {0, 0, 0, 1}}, {EveryUse, {1, 1, 1, 1}},
    };
    int id = 1;
    for (const auto& [use, sizes] : cases) {
        Skill(id, use);
        SkillController& c = Controller({id, 999});  // 999 has no record
        EXPECT_EQ(c.mAttackSkillList.size(), static_cast<std::size_t>(sizes[0])) << use;
        EXPECT_EQ(c.mBeginSkillList.size(), static_cast<std::size_t>(sizes[1])) << use;
        EXPECT_EQ(c.mEndSkillList.size(), static_cast<std::size_t>(sizes[2])) << use;
        EXPECT_EQ(c.mExceptAttackSkillList.size(), static_cast<std::size_t>(sizes[3])) << use;
        ++id;
    }
}

// With three launches of 1 s action and 2 s cool time, the runs start at 0, 3 and 6 s. The
// sequence ends at 6 + 1 = 7 s, because no cool time follows the last run.
TEST_F(Skills, ASkillLaunchedThreeTimesActsThenCoolsBetweenItsRunsThenTheWalkGoesOn) {
    auto& k = Skill(1, tarnix::data::AttackUse);
    k.set_launchnumber(3);
    k.set_cooltime(2);
    k.set_skillduring(1);
    SkillController& c = Controller({1});
    ASSERT_TRUE(c.UseAttackSkill({0, 0, 10}));
    float ended = -1;
    engine::Application::StepUntil(
        [&] {
            // Keeps the time of the first check that finds the sequence over; ended starts below
            // zero to mark that this has not happened yet.
            if (ended < 0 && !c.mUpdateCheck) ended = engine::Time::time();
            return ended >= 0;
        },
        1200);
    ASSERT_EQ(actions.size(), 3u);
    // Times count from the first clip instead of the call, so a delay before the first action does
    // not upset the comparison.
    const float start = actions[0].second;
    EXPECT_NEAR(actions[1].second - start, 3, 0.1);  // 1 s action + 2 s cool, to a frame or two
    EXPECT_NEAR(actions[2].second - start, 6, 0.1);
    EXPECT_NEAR(ended - start, 7, 0.1);
    EXPECT_FALSE(c.HasCurSkill());
}

// Each case looks at the bar twice, once when the attack clip has started and once when the
// sequence is over. HideStart takes effect before the first look and lasts, HideEnd shows only at
// the second, and ShowEnd brings a hidden bar up at the end.
TEST_F(Skills, AHitBarFollowsTheSkillsLifeBarStateAtItsStartAndEnd) {
    using LBS = tarnix::data::LifeBarState;
    struct Case {
        LBS state;
        bool hit, shownBefore, duringAction, afterSkill;
    } cases[] = {
        {LBS::HideStart, true, true, false, false}, {LBS::ShowEnd, true, false, false, true},
        {LBS::HideEnd, true, true, true, false},    {LBS::remain, true, true, true, true},
        {LBS::HideStart, false, true, true, true},  // a bar no hit has shown yet is left alone
    };
    int id = 1;
    for (const auto& c : cases) {
        // A new monster object for each case keeps the bars and controllers of earlier cases out
        // of this one.
        monster.gameObject = engine::GameObject::Create("Monster");
        auto* barObject = engine::GameObject::Create("HpBar");
        barObject->transform().SetParent(&monster.gameObject->transform(), false);
        auto* bar = barObject->AddComponent<tarnix::UI::HpManager>();
        bar->isAttacked = c.hit;
        barObject->SetActive(c.shownBefore);
        auto& k = Skill(id, tarnix::data::AttackUse);
        k.set_skillduring(1);
        k.set_lifebarstate(c.state);
        k.set_launchnumber(1);
        SkillController& sc = Controller({id});
        ASSERT_TRUE(sc.UseAttackSkill({0, 0, 10}));
        ASSERT_TRUE(engine::Application::StepUntil([&] { return !actions.empty(); }, 120));
        EXPECT_EQ(barObject->activeSelf(), c.duringAction) << "during the action, state " << c.state;
        ASSERT_TRUE(engine::Application::StepUntil([&] { return !sc.mUpdateCheck; }, 600));
        EXPECT_EQ(barObject->activeSelf(), c.afterSkill) << "after the skill, state " << c.state;
        // The next case waits for actions to be non-empty, so a leftover entry would end that wait
        // before its skill had acted.
        actions.clear();
        ++id;
    }
}

// No frame is stepped between the two calls, so the first skill is still current at the second.
// The result is true both times, while a controller without any attack skill returns false.
TEST_F(Skills, AnAttackPointReachedDuringASequenceLaunchesNothingButCountsAsUsed) {
    Skill(1, tarnix::data::AttackUse).set_skillduring(5);
    SkillController& c = Controller({1});
    EXPECT_TRUE(c.UseAttackSkill({}));
    auto first = c.mCurSkill;
    EXPECT_TRUE(c.UseAttackSkill({}));
    EXPECT_EQ(c.mCurSkill, first);
    EXPECT_FALSE(Controller({}).UseAttackSkill({}));
}

TEST_F(Skills, AHiddenShotHitsThePlayerWithTheSkillsShareOfTheBaseDamage) {
    auto& b = (*root.mutable_skillbulletdatas())[5];
    b.set_id(5);
    b.set_bullettype(tarnix::data::HideBullet);
    std::vector<std::pair<int, bool>> hits;
    auto listening = engine::Messenger::Listen("HIT_PLAYER", [&](int d, bool z) { hits.push_back({d, z}); });
    struct Case {
        float rate;
        tarnix::data::MonsterType type;
        int damage;
    };
    // Damage is the rate as a percentage of BaseDamage 7: 150 gives 10.5, which arrives as 11, and
    // a rate of 0 still costs 1. The message's second argument tells whether the shooter is a
    // zombie.
    for (const Case k : {Case{150, tarnix::data::Enemy, 11}, Case{0, tarnix::data::Enemy, 1},
                         Case{150, tarnix::data::Zombie, 11}}) {
        auto& s = Skill(1, tarnix::data::EndUse);
        s.set_damagerate(k.rate);
        s.clear_bullets();
        s.add_bullets(5);
        monster.monsterType = k.type;
        SkillController& c = Controller({1});
        ASSERT_TRUE(c.UseEndSkill());
        // The hit is broadcast within this call, with no frame stepped. UseEndSkill has to come
        // first, since it sets the skill whose bullets are fired.
        c.EmitBullet();
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.back(), (std::pair<int, bool>{k.damage, k.type == tarnix::data::Zombie}));
    }
}

// What a shot sets off can end the monster's skills before the shot's call returns: the player falls to it
// and the match stops every monster, or the monster blows itself up and dies of it.
TEST_F(Skills, AShotWhoseConsequencesEndTheSkillsLeavesTheControllerSound) {
    auto& b = (*root.mutable_skillbulletdatas())[5];
    b.set_id(5);
    b.set_bullettype(tarnix::data::HideBullet);
    auto& s = Skill(1, tarnix::data::EndUse);
    s.set_damagerate(100);
    s.set_treatmentrate(50);
    s.add_bullets(5);
    SkillController& c = Controller({1});
    int hits = 0;
    auto listening = engine::Messenger::Listen("HIT_PLAYER", [&](int, bool) {
        ++hits;
        // Runs inside EmitBullet, so the current skill is gone while its own shot is still being
        // handled.
        c.DestroyAll();
    });
    ASSERT_TRUE(c.UseEndSkill());
    monster.setLife(30);
    c.EmitBullet();
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(c.HasCurSkill());
    // Without the interruption the skill's 50 percent heal, taken from the life of 100 at launch,
    // would have raised 30 to 80.
    EXPECT_EQ(monster.Life(), 30) << "a skill ended on the way heals nothing";
    engine::Application::StepFrames(30);
    EXPECT_EQ(hits, 1);
}

// A heal adds life up to the monster's full life; a monster at full life keeps it.
TEST_F(Skills, AHealAddsLifeUpToTheFullLifeAndNeverLowersIt) {
    struct Case {
        float rate;
        int lifeAtLaunch, lifeAtShot, expected;
    };
    // The heal is a share of the life the monster had at launch, not of its full life and not of
    // its life at the shot. Launched at 100 and shot at 30 with rate 50, it gains 50 and reaches
    // 80. Launched at 60 it gains 30 and reaches 90. At rate 100 the sum 30 + 100 is cut to the
    // full 100.
    const Case cases[] = {{50, 100, 100, 100}, {50, 100, 30, 80}, {100, 100, 30, 100}, {50, 60, 60, 90}};
    for (const auto& k : cases) {
        auto& s = Skill(1, tarnix::data::EndUse);
        s.set_treatmentrate(k.rate);
        s.clear_bullets();
        s.add_bullets(77);  // no bullet record: nothing flies
        monster.setLife(k.lifeAtLaunch);
        SkillController& c = Controller({1});
        ASSERT_TRUE(c.UseEndSkill());
        monster.setLife(k.lifeAtShot);
        c.EmitBullet();
        EXPECT_EQ(monster.Life(), k.expected) << k.rate << " " << k.lifeAtShot;
    }
}

TEST_F(Skills, AZombieAttackWaitsForTheAttackSignal) {
    Skill(1, tarnix::data::AttackUse).set_skillduring(1);
    monster.monsterType = tarnix::data::Zombie;
    SkillController& c = Controller({1});
    // The call reports the skill as used although the attack is still held back for the signal.
    ASSERT_TRUE(c.UseAttackSkill({}));
    EXPECT_TRUE(c.isReadyToAttack);
    engine::Application::StepFrames(10);
    EXPECT_TRUE(actions.empty());
    // The signal is every zombie's: one that is not walking lets it pass and keeps waiting.
    anim.walking = false;
    engine::Messenger::Broadcast("ZOMBIE_READY_TO_ATTACK");
    EXPECT_TRUE(c.isReadyToAttack);
    anim.walking = true;
    engine::Messenger::Broadcast("ZOMBIE_READY_TO_ATTACK");
    EXPECT_FALSE(c.isReadyToAttack);
    // Once the signal is taken, the clip starts in the next frames, not inside the broadcast.
    engine::Application::StepFrames(2);
    EXPECT_EQ(actions.size(), 1u);
}

TEST_F(Skills, ABossCallsSoldiersOnlyWhileTheWaveHasRoomAndRetriesEveryFiveSeconds) {
    ASSERT_TRUE(run.RandomRoomInfos(1));  // at most 4 at once, soldiers every 20 s
    // Four living monsters of the wave fill it; the boss's soldiers join the wave as its children.
    std::vector<std::shared_ptr<TargetObject>> wave;
    for (int i = 0; i < 4; ++i) {
        auto* go = engine::GameObject::Create("Standing");
        go->AddComponent<tarnix::TargetController>()->TcType = ObstacleType::KPMonster;
        wave.push_back(mgr.Add(0, std::make_shared<TargetObject>(go)));
    }
    std::vector<std::pair<int, float>> soldiers;
    // Picks out the boss's own soldiers by FatherObj and notes each once by its ID, so it can be
    // called repeatedly while the list grows.
    auto countSoldiers = [&] {
        for (const auto& t : mgr.GetRoundTargets(0))
            if (t->FatherObj == &monster && std::none_of(soldiers.begin(), soldiers.end(),
                                                         [&](const auto& s) { return s.first == t->ID(); }))
                soldiers.push_back({t->ID(), engine::Time::time()});
    };
    monster.monsterType = tarnix::data::Boss;
    monster.mTargetMgr = &mgr;
    SkillController& c = Controller({});
    engine::Application::StepFrames(10 * 60 + 5);
    countSoldiers();
    EXPECT_TRUE(soldiers.empty());
    // The full wave turned the call down, which shortens the wait to the 5 s retry.
    EXPECT_FLOAT_EQ(c.mEmploySoldierTime, 5);
    wave.back()->IsDead = true;
    engine::Application::StepFrames(5 * 60 + 5);
    countSoldiers();
    // Three monsters still stand, yet two or three soldiers arrive, so the wave can pass its limit
    // of 4. The limit decides whether a call goes out, not how many soldiers it brings.
    ASSERT_GE(soldiers.size(), 2u);
    EXPECT_LE(soldiers.size(), 3u);
    EXPECT_FLOAT_EQ(c.mEmploySoldierTime, 20);
    const std::size_t first = soldiers.size();
    for (const auto& t : mgr.GetRoundTargets(0))
        t->IsDead = true;  // room again, but the next call is 20 s on
    // The last call went out shortly before the count above, so 19 s more stays inside its 20 s
    // wait.
    engine::Application::StepFrames(19 * 60);
    countSoldiers();
    EXPECT_EQ(soldiers.size(), first);
    monster.IsDead = true;
    // These 2 s carry the clock past the 20 s mark with room in the wave, so the boss's death is
    // what holds the call back.
    engine::Application::StepFrames(2 * 60);
    countSoldiers();
    EXPECT_EQ(soldiers.size(), first);
}

}  // namespace
