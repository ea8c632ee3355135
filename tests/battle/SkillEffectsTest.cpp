// The effects and sounds a skill's clips call for.
#include <gtest/gtest.h>

#include "battle/BattleHooks.h"
#include "battle/CloudsFixture.h"
#include "battle/MonsterAnimController.h"
#include "battle/SkillController.h"
#include "battle/SkillEffects.h"
#include "battle/SkillObj.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "frame/sound/SoundController.h"
#include "targets/TargetObject.h"

using cloudtest::Clouds;
using namespace tarnix::data;

namespace {

// The skill's clips name effects and sounds; only those the current skill lists play, on the monster's
// part of the same index, and death takes them all back.
TEST_F(Clouds, SkillClipsPlayTheEffectsAndSoundsTheirSkillLists) {
    TargetObject& m = Monster(1, 0);
    auto* hand = engine::GameObject::Create("hand");
    hand->transform().SetParent(&m.gameObject->transform(), false);
    auto* skills = m.gameObject->AddComponent<SkillController>();
    skills->mMonster = &m;
    MonsterSkillData skill;
    skill.add_skilleffect("wood");
    skill.add_effectattach("hand");
    skill.add_effectduring(3);
    skill.add_skilleffect("metal");  // no part of its own: never played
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
    anim->SkillEffectEvt("grass");
    SkillEffects& fx = SkillEffects::Of(*skills);
    ASSERT_EQ(fx.mEffects.size(), 1u);
    EXPECT_EQ(fx.mEffects[0]->transform().parent(), &hand->transform());
    engine::Ref<engine::GameObject> wood = fx.mEffects[0];
    anim->SkillSoundEvt("SE_ROAR");
    anim->SkillSoundEvt("SE_OTHER");
    EXPECT_EQ(played, (std::vector<std::string>{"SE_ROAR", "SE_ROAR"})) << "once for each entry of the name";
    SoundController::setIsSoundOn(false);
    anim->SkillSoundEvt("SE_ROAR");
    EXPECT_EQ(played.size(), 2u);

    skills->DestroyAll();
    engine::Application::StepFrames(1);
    EXPECT_FALSE(wood);
    EXPECT_EQ(stopped, (std::vector<std::string>{"SE_ROAR", "SE_ROAR"}));

    // A skill without bullets has no parts to play on.
    MonsterSkillData plain = skill;
    plain.clear_bullets();
    skills->mCurSkill = std::make_shared<SkillObj>(m, plain, engine::Vector3{});
    anim->SkillEffectEvt("wood");
    EXPECT_TRUE(fx.mEffects.empty());
}

}  // namespace
