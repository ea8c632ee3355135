// Buffs on monsters: attribute buffs and their take-back, ticking heals and damage, the manager's adding
// and removal rules and the choice of monsters around an emitter.
#include <gtest/gtest.h>

#include "battle/BaseBuff.h"
#include "battle/BattleHooks.h"
#include "battle/BattleRoomManager.h"
#include "battle/BuffAttachManager.h"
#include "battle/BuffManager.h"
#include "battle/DotBuff.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetObject.h"

namespace {

using namespace tarnix::data;

// Runs buffs against bare monsters by writing design rows into a local root, adding buffs through
// a monster's manager and stepping the application's frames. The battle room singleton gets its
// design data from that root, and the damage hook writes hits to a list instead of taking life.
// Rows have to be filled before the buff that uses them is added. Buffs then act partly inside
// AddBuff and partly in later frames, so the tests check both before and after stepping.
class Buffs : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Reset();
        // A function, not a value: the tests add their rows after SetUp, so the data has to be
        // built from root when it is asked for.
        run.design = [this] { return tarnix::DesignData::FromRoot(root); };
        BattleHooks::Get().dealDamage = [this](TargetObject& t, int d) { dealt.push_back({&t, d}); };
    }
    void TearDown() override {
        run.Reset();
        // The room manager is a singleton that outlives the fixture, and the function captures
        // this, so it must not stay behind.
        run.design = nullptr;
    }
    // Makes the row on first use and returns the same one afterwards, so fields set in an earlier
    // pass of a loop stay until they are overwritten.
    SkillBuffData& Row(int id, SkillBuffType type) {
        auto& r = (*root.mutable_skillbuffdatas())[id];
        r.set_id(id);
        r.set_bufftype(type);
        return r;
    }
    // A monster at x with a buff manager.
    TargetObject& Monster(float x = 0) {
        auto t = std::make_shared<TargetObject>();
        t->gameObject = engine::GameObject::Create("Monster");
        t->gameObject->transform().setPosition({x, 0, 0});
        t->MaxLife = 100;
        // Half the full life, which leaves a heal 50 points of room before the limit.
        t->setLife(50);
        t->gameObject->AddComponent<BuffManager>()->Init(t.get());
        // The manager was given a raw pointer and callers get a reference. This list keeps the
        // object alive for both, and its growth does not move the object.
        monsters.push_back(t);
        return *t;
    }
    BuffManager& Mgr(TargetObject& t) { return *t.gameObject->GetComponent<BuffManager>(); }

    BattleRoomManager& run = BattleRoomManager::Instance();
    GamePredata root;
    std::vector<std::shared_ptr<TargetObject>> monsters;
    std::vector<std::pair<TargetObject*, int>> dealt;
};

TEST_F(Buffs, ADodgeBuffIsTakenBackWithinTheDodgeLimit) {
    struct Case {
        float before, add, raised, after;
    };
    // In the first case 40 + 50 = 90 and taking 50 off gives 40 again. In the second the buff
    // raises 75 to 85, but the take-back ends at 70 instead of 75: the limit holds on the way
    // down, not while the buff is on.
    for (const Case c : {Case{40, 50, 90, 40}, Case{75, 10, 85, 70}}) {
        auto& r = Row(1, Dodge);
        r.set_damagevalue(c.add);
        r.set_during(1);
        TargetObject& m = Monster();
        m.CurDodge = c.before;
        ASSERT_TRUE(Mgr(m).AddBuff(1, 0));
        EXPECT_FLOAT_EQ(m.CurDodge, c.raised);
        // 70 frames have to outlast the duration of 1 set above.
        engine::Application::StepFrames(70);
        EXPECT_TRUE(Mgr(m).mBuffList.empty());
        EXPECT_FLOAT_EQ(m.CurDodge, c.after);
    }
}

TEST_F(Buffs, AttributeBuffsAddAFlatOrPercentAmountAndNothingWithoutOne) {
    struct Case {
        SkillBuffType type;
        float value;
        int percent;
        float during, expected;
    };
    // A percent is taken of the monster's own value: 50 of speed 10 adds 5, and 100 of attack 7
    // adds 7. With both amounts zero nothing changes, and a negative flat amount of -1 leaves the
    // attack at 7.
    const Case cases[] = {{MoveSpeed, 2, 0, 1, 12},  {MoveSpeed, 0, 50, 1, 15},   {MoveSpeed, 0, 0, 1, 10},
                          {BaseAttack, 3, 0, 1, 10}, {BaseAttack, 0, 100, 1, 14}, {BaseAttack, -1, 0, 1, 7}};
    for (const auto& c : cases) {
        auto& r = Row(1, c.type);
        r.set_damagevalue(c.value);
        r.set_damagepercent(c.percent);
        r.set_during(c.during);
        TargetObject& m = Monster();
        m.MoveSpeed = 10;
        m.BaseDamage = 7;
        ASSERT_TRUE(Mgr(m).AddBuff(1, 0));
        // Checked before a frame is stepped, so the amount has to be added inside AddBuff.
        EXPECT_FLOAT_EQ(c.type == MoveSpeed ? m.MoveSpeed : m.BaseDamage, c.expected) << c.type << c.value;
        engine::Application::StepFrames(70);
        // Both attributes are checked whatever the type, which also catches a take-back from the
        // wrong one.
        EXPECT_FLOAT_EQ(m.MoveSpeed, 10);
        EXPECT_FLOAT_EQ(m.BaseDamage, 7);
    }
}

TEST_F(Buffs, DamageTicksComeEveryIntervalUntilTheCountIsSpent) {
    struct Case {
        float first, value;
        int percent, count;
        std::vector<int> expected;
    };
    // A first damage of 0 is not dealt as a hit of its own: the first case records three hits for
    // a count of 3, not four.
    const Case cases[] = {
        {0, 0, 0, 3, {1, 1, 1}},     // neither amount: 1 a tick
        {0, 0.2f, 0, 2, {1, 1}},     // rounded up
        {0, 0, 50, 1, {5}},          // 1 and half the attack of 7, rounded up
        {2.5f, 4, 0, 2, {3, 4, 4}},  // the first damage at once
        {6, 4, 0, 0, {6}},           // no ticks: the first damage only
    };
    for (const auto& c : cases) {
        auto& r = Row(1, Poison);
        r.set_firstdamage(c.first);
        r.set_damagevalue(c.value);
        r.set_damagepercent(c.percent);
        r.set_damagecount(c.count);
        r.set_damageinterval(0.5f);
        TargetObject& m = Monster();
        // Has to come before AddBuff, which may deal the first damage; hits of the case before
        // would otherwise be counted here.
        dealt.clear();
        // The second argument is the attack that the percent is taken of: 50 percent of 7 is 3.5,
        // plus 1 is 4.5, dealt as 5.
        ASSERT_TRUE(Mgr(m).AddBuff(1, 7));
        engine::Application::StepFrames(1);
        if (c.count == 0) {
            EXPECT_TRUE(Mgr(m).mBuffList.empty());
        }
        // Long enough for the longest case, three ticks 0.5 apart.
        engine::Application::StepFrames(100);
        std::vector<int> amounts;
        for (auto& [t, d] : dealt) amounts.push_back(d);
        EXPECT_EQ(amounts, c.expected) << c.first << " " << c.value;
        EXPECT_TRUE(Mgr(m).mBuffList.empty());
    }
}

TEST_F(Buffs, AHealTicksUpToTheFullLife) {
    auto& r = Row(1, Cure);
    r.set_firstdamage(10);
    // For a heal the percent is of the full life, 20 of 100 a tick; the attack passed below is 0
    // and plays no part.
    r.set_damagepercent(20);
    r.set_damagecount(3);
    r.set_damageinterval(0.5f);
    TargetObject& m = Monster();
    ASSERT_TRUE(Mgr(m).AddBuff(1, 0));
    EXPECT_EQ(m.Life(), 60);
    // 32 frames must cover one interval of 0.5 but not two, so exactly one tick of 20 lies between
    // 60 and 80.
    engine::Application::StepFrames(32);
    EXPECT_EQ(m.Life(), 80);
    engine::Application::StepFrames(70);
    EXPECT_EQ(m.Life(), 100);  // 120 held at the full life
    EXPECT_TRUE(Mgr(m).mBuffList.empty());
}

TEST_F(Buffs, TheManagerAddsByOverlayAndAnIceBuffForbidsMoving) {
    engine::LogCapture log;
    TargetObject& m = Monster();
    EXPECT_FALSE(Mgr(m).AddBuff(99, 0));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "BuffManager AddBuff buffID is not exist :99"));
    // The overlay is left at its default, which lets the same buff be added twice.
    auto& add = Row(1, MoveSpeed);
    add.set_during(5);
    auto& noAdd = Row(2, Dodge);
    noAdd.set_during(5);
    noAdd.set_overlay(NoAdd);
    EXPECT_TRUE(Mgr(m).AddBuff(1, 0));
    EXPECT_TRUE(Mgr(m).AddBuff(1, 0));
    EXPECT_TRUE(Mgr(m).AddBuff(2, 0));
    EXPECT_FALSE(Mgr(m).AddBuff(2, 0));
    EXPECT_EQ(Mgr(m).mBuffList.size(), 3u);
    // A type is listed once however many buffs carry it: three buffs, two types.
    EXPECT_EQ(Mgr(m).mBuffTypeList, (std::vector<int>{MoveSpeed, Dodge}));
    EXPECT_TRUE(Mgr(m).IsAllowMove);
    auto& ice = Row(3, Ice);
    ice.set_damagecount(2);
    ice.set_damageinterval(1);
    EXPECT_TRUE(Mgr(m).AddBuff(3, 0));
    EXPECT_FALSE(Mgr(m).IsAllowMove);
    // The four accepted adds are counted; the unknown id 99 and the refused second dodge buff are
    // not.
    EXPECT_EQ(Mgr(m).mBuffSrl, 4);
}

TEST_F(Buffs, ABuffRemovedInAFrameDoesNotStopTheUpdateOfTheOnesAfterIt) {
    Row(1, MoveSpeed).set_during(0);  // dead at the first update
    auto& dot = Row(2, Fire);
    dot.set_damagecount(1);
    // With no interval the single tick falls in the first update, the same one that removes the
    // buff before it.
    dot.set_damageinterval(0);
    TargetObject& m = Monster();
    ASSERT_TRUE(Mgr(m).AddBuff(1, 0));
    ASSERT_TRUE(Mgr(m).AddBuff(2, 0));
    engine::Application::StepFrames(1);
    EXPECT_TRUE(Mgr(m).mBuffList.empty());
    // If the removal made the loop skip the next buff, this one would have dealt nothing and would
    // still be in the list.
    EXPECT_EQ(dealt.size(), 1u);
}

// A buff's effect plays its particle systems, and the buff lasts at least as long as the longest of them (the
// shipped puff plays 5 s).
TEST_F(Buffs, ABuffsEffectPlaysAndTheBuffLastsAsLongAsItsLongestParticles) {
    targets::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    // The duration is the larger of the row's and the effect's: 1 against 5 gives 5, 8 against 5
    // gives 8.
    for (const auto& c : {std::pair{1.0f, 5.0f}, std::pair{8.0f, 8.0f}}) {
        SCOPED_TRACE(c.first);
        auto& r = Row(2, Dodge);
        r.set_during(c.first);
        r.set_effectname("fx_item_pop");
        TargetObject& m = Monster();
        ASSERT_TRUE(Mgr(m).AddBuff(2, 0));
        ASSERT_EQ(Mgr(m).mBuffList.size(), 1u);
        BaseBuff& buff = *Mgr(m).mBuffList.front();
        ASSERT_TRUE(buff.mEffect);
        auto systems = buff.mEffect->GetComponentsInChildren<engine::ParticleSystem>(true);
        // Without a particle system the loop below would pass with nothing checked.
        ASSERT_FALSE(systems.empty());
        for (auto* ps : systems) EXPECT_TRUE(ps->isPlaying());
        EXPECT_FLOAT_EQ(buff.durtion, c.second);
    }
}

TEST_F(Buffs, MonstersAroundTheEmitterAreChosenByTheBuffsTarget) {
    TargetObject& emitter = Monster(0);
    TargetObject& near = Monster(2);
    TargetObject& carrying = Monster(3);
    TargetObject& far = Monster(10);
    std::vector<TargetObject*> all{&emitter, &near, &carrying, &far};
    auto& row = Row(1, BaseAttack);
    row.set_radius(5);
    row.set_during(10);
    // At distance 3 this monster is inside the radius of 5, so carrying the buff already is what
    // keeps it out of the expected lists.
    ASSERT_TRUE(Mgr(carrying).AddBuff(1, 0));
    struct Case {
        SkillBuffTarget target;
        std::vector<TargetObject*> expected;
    };
    // The far monster at 10 is out of reach in every case. OneMonster passes over the emitter,
    // although it is nearest to itself, and takes the one at 2.
    const Case cases[] = {{AllMonster, {&emitter, &near}},
                          {OtherMonster, {&near}},
                          {MySelf, {&emitter}},
                          {OneMonster, {&near}}};
    for (const auto& c : cases) {
        row.set_bufftarget(c.target);
        EXPECT_EQ(BuffAttachManager::Instance().FindMonster(1, all, &emitter), c.expected) << c.target;
    }
    EXPECT_TRUE(BuffAttachManager::Instance().FindMonster(1, all, nullptr).empty());
    // Id 0 has no row, so nothing is chosen.
    EXPECT_TRUE(BuffAttachManager::Instance().FindMonster(0, all, &emitter).empty());

    row.set_bufftarget(OtherMonster);
    // The near monster is the only one OtherMonster can find here, so its empty list shows that no
    // buff was attached.
    near.IsDead = true;
    EXPECT_TRUE(BuffAttachManager::Instance().AttachBuff(1, all, &emitter, 0));  // found, though none took it
    EXPECT_TRUE(Mgr(near).mBuffList.empty());
}

}  // namespace
