// What dying gas and hornet monsters leave behind: the cloud that buffs one monster near it each second, the
// swarm that buffs the whole remaining wave each second for eight seconds; and the effects and sounds a
// skill's clips call for.
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleComponentTypes.h"
#include "battle/BattleHooks.h"
#include "battle/BattleRoomManager.h"
#include "battle/BuffAttachManager.h"
#include "battle/BuffManager.h"
#include "battle/EnemyController.h"
#include "battle/HornetController.h"
#include "battle/MonsterAnimController.h"
#include "battle/N2Controller.h"
#include "battle/SkillController.h"
#include "battle/SkillEffects.h"
#include "battle/SkillObj.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "frame/sound/SoundController.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetSources.h"

namespace {

using namespace tarnix::data;

// Fixture for the death effects: buff row 7 is the one both InitData calls name, `mgr` holds the
// monsters by wave, and `wave` is the round that the sources report. BattleRoomManager is a
// singleton shared by every test in the program, so it is reset both before and after each test.
class Clouds : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        run.Reset();
        // The lambda reads `root` when it is called, not when it is installed, so row 7 can still
        // be filled in below. It captures the fixture, which the singleton outlives.
        run.design = [this] { return tarnix::DesignData::FromRoot(root); };
        auto& r = (*root.mutable_skillbuffdatas())[7];
        r.set_id(7);
        r.set_bufftype(Dodge);
        r.set_damagevalue(10);
        r.set_during(100);
        r.set_radius(100);
        r.set_bufftarget(AllMonster);
        sources.curRound = [this] { return wave; };
        mgr = TargetManager(sources);
    }
    void TearDown() override {
        run.Reset();
        // Must be cleared here: the callback points into this fixture and would dangle in the
        // singleton once the test is over.
        run.design = nullptr;
        engine::Application::Reset();
    }
    // A living monster of wave `round` at x, with a buff manager.
    TargetObject& Monster(int round, float x) {
        auto t = std::make_shared<TargetObject>();
        t->gameObject = engine::GameObject::Create("Monster");
        t->gameObject->transform().setPosition({x, 0, 0});
        t->gameObject->AddComponent<tarnix::TargetController>()->TcType = ObstacleType::KPMonster;
        t->MaxLife = 100;
        t->setLife(50);
        t->gameObject->AddComponent<BuffManager>()->Init(t.get());
        // `t` goes out of scope on return, so this list is what keeps the monster alive behind the
        // returned reference and the raw pointer given to BuffManager.
        mgr.roundTargets[round].push_back(t);
        return *t;
    }
    static std::size_t Buffs(TargetObject& t) {
        // Buffs of the same row are separate entries, so the count shows how often a monster was
        // buffed, not just whether it was.
        return t.gameObject->GetComponent<BuffManager>()->mBuffList.size();
    }
    template <class T>
    T* Spawn(const char* blueprint) {
        // A blueprint that does not load gives null, so callers check the result with ASSERT_TRUE
        // before using it.
        auto* bp = engine::Resources::Load<engine::Blueprint>(blueprint);
        if (!bp) return nullptr;
        return engine::Instantiate(bp)->GetComponent<T>();
    }

    BattleRoomManager& run = BattleRoomManager::Instance();
    GamePredata root;
    TargetSources sources;
    TargetManager mgr;
    int wave = 1;
};

TEST_F(Clouds, AGasCloudBuffsADifferentNearMonsterEachTickThenKeepsToTheLast) {
    TargetObject& a = Monster(1, 1);
    TargetObject& b = Monster(1, 2);
    // Made between b and c on purpose: the cloud has to pass over a monster out of reach and still
    // find c behind it.
    TargetObject& far = Monster(1, 40);
    TargetObject& c = Monster(1, 3);
    TargetObject& other = Monster(2, 1);
    auto* cloud = Spawn<N2Controller>("Blueprints/Targets/N2Cloud");
    ASSERT_TRUE(cloud);
    // A Ref instead of a raw pointer, because it is tested after the cloud's object has been
    // destroyed.
    engine::Ref<engine::GameObject> left = &cloud->gameObject();
    cloud->InitData(&mgr, 5, 7, 1);
    EXPECT_TRUE(cloud->mUpdate);
    ASSERT_TRUE(cloud->cloud);
    EXPECT_EQ(cloud->cloud->transform().position(), engine::Vector3(0, 0, 0));

    // Tick is called directly, so no time passes. Three monsters are in reach for four ticks: a, b
    // and c take one each, and the fourth finds nobody new and stays with c, which gives the
    // counts 1, 1 and 2 below.
    for (TargetObject* expected : {&a, &b, &c, &c}) {
        cloud->Tick();
        EXPECT_EQ(cloud->mTarget, expected);
    }
    EXPECT_EQ(Buffs(a), 1u);
    EXPECT_EQ(Buffs(b), 1u);
    EXPECT_EQ(Buffs(c), 2u) << "the last one found is buffed again";
    EXPECT_EQ(Buffs(far), 0u) << "out of reach";
    EXPECT_EQ(Buffs(other), 0u) << "another wave";

    // The cloud goes when its effect's particles end; the effect is left to end on its own.
    engine::Application::StepFrames(5 * 60 + 2);
    EXPECT_FALSE(left);
}

TEST_F(Clouds, AHornetSwarmBuffsTheWholeWaveEachSecondForEightSeconds) {
    TargetObject& a = Monster(1, 0);
    TargetObject& b = Monster(1, 50);
    // Never added to `mgr`, so the dead hornet is no part of the wave that the swarm buffs.
    TargetObject emitter;
    emitter.gameObject = engine::GameObject::Create("dead hornet");
    auto* swarm = Spawn<HornetController>("Blueprints/Targets/HornetSwarm");
    ASSERT_TRUE(swarm);
    swarm->beeFlying = swarm->gameObject().AddComponent<engine::AudioSource>();
    swarm->InitData(&emitter, &mgr, 7, 1, 12);
    // The frame counts add up over the test: 50 is short of the first second, and the 12 more
    // below make 62, just past it.
    engine::Application::StepFrames(50);
    EXPECT_EQ(Buffs(a), 0u) << "the first buffs a second after the release";
    engine::Application::StepFrames(12);
    EXPECT_EQ(Buffs(a), 1u);
    EXPECT_EQ(Buffs(b), 1u);
    TargetObject& late = Monster(1, 5);
    // From frame 62 to 122, which crosses the two second mark once, so the late monster gets
    // exactly one buff.
    engine::Application::StepFrames(60);
    EXPECT_EQ(Buffs(late), 1u) << "a monster that joins the wave is buffed from the next tick";
    // Brings the total to 542 frames, about nine seconds. A monster added now and given three more
    // seconds must stay without a buff.
    engine::Application::StepFrames(7 * 60);
    TargetObject& after = Monster(1, 6);
    engine::Application::StepFrames(3 * 60);
    EXPECT_EQ(Buffs(after), 0u) << "the swarm is over after eight seconds";
}

// The skill's clips name effects and sounds; only those the current skill lists play, on the monster's
// part of the same index, and death takes them all back.
TEST_F(Clouds, SkillClipsPlayTheEffectsAndSoundsTheirSkillLists) {
    TargetObject& m = Monster(1, 0);
    auto* hand = engine::GameObject::Create("hand");
    // The part is found by its name below the monster: "hand" here matches the skill's
    // effectattach entry.
    hand->transform().SetParent(&m.gameObject->transform(), false);
    auto* skills = m.gameObject->AddComponent<SkillController>();
    skills->mMonster = &m;
    MonsterSkillData skill;
    // The effect lists are parallel and joined by index. "wood" is entry 0 with the part "hand"
    // and a duration of 3; "metal" is entry 1, for which the attach list has no entry.
    skill.add_skilleffect("wood");
    skill.add_effectattach("hand");
    skill.add_effectduring(3);
    skill.add_skilleffect("metal");  // no part of its own: never played
    // Listed twice so that one clip event has to play two sounds, and the death later has to stop
    // two.
    skill.add_skillsound("SE_ROAR");
    skill.add_skillsound("SE_ROAR");
    skill.add_bullets(301);
    skills->mCurSkill = std::make_shared<SkillObj>(m, skill, engine::Vector3{});
    std::vector<std::string> played, stopped;
    BattleHooks::Get().playSound = [&](const std::string& s) { played.push_back(s); };
    BattleHooks::Get().stopSound = [&](const std::string& s) { stopped.push_back(s); };

    auto* anim = m.gameObject->AddComponent<MonsterAnimController>();
    anim->Monster = &m;
    anim->skills = skills;
    anim->SkillEffectEvt("wood");
    anim->SkillEffectEvt("metal");
    // Not in the skill's list at all, so of the three events only "wood" leaves an effect.
    anim->SkillEffectEvt("grass");
    // The effects belong to the controller and not to the skill, so this reference stays usable
    // after mCurSkill is replaced below.
    SkillEffects& fx = SkillEffects::Of(*skills);
    ASSERT_EQ(fx.mEffects.size(), 1u);
    EXPECT_EQ(fx.mEffects[0]->transform().parent(), &hand->transform());
    engine::Ref<engine::GameObject> wood = fx.mEffects[0];
    anim->SkillSoundEvt("SE_ROAR");
    anim->SkillSoundEvt("SE_OTHER");
    EXPECT_EQ(played, (std::vector<std::string>{"SE_ROAR", "SE_ROAR"})) << "once for each entry of the name";
    // With the sound off the event adds nothing and the count stays at 2.
    SoundController::setIsSoundOn(false);
    anim->SkillSoundEvt("SE_ROAR");
    EXPECT_EQ(played.size(), 2u);

    skills->DestroyAll();
    // The destroyed effect is looked for a frame later, through the Ref taken above.
    engine::Application::StepFrames(1);
    EXPECT_FALSE(wood);
    // The stops arrive although the sound was switched off in between, one for each listed entry.
    EXPECT_EQ(stopped, (std::vector<std::string>{"SE_ROAR", "SE_ROAR"}));

    // A skill without bullets has no parts to play on.
    MonsterSkillData plain = skill;
    // Everything else is copied from `skill`, "wood" and its part included, so the missing bullets
    // alone keep the effect from playing.
    plain.clear_bullets();
    skills->mCurSkill = std::make_shared<SkillObj>(m, plain, engine::Vector3{});
    anim->SkillEffectEvt("wood");
    EXPECT_TRUE(fx.mEffects.empty());
}

}  // namespace
