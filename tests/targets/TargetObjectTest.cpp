// A target's effect and sounds played on a hit.
#include <gtest/gtest.h>

#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetEffectCfg.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "frame/sound/SoundEngine.h"
#include "frame/sound/SoundManager.h"
#include "targets/EffectsFixture.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetSources.h"

using effecttest::Effects;

namespace {

// The shipped plate names its effect record: a hit shows the ring's effect at the hit point and sounds the
// base hit at once for the first target of a shot, a little later for a later one.
TEST_F(Effects, AHitOnTheShippedPlateShowsItsEffectAndSoundsInTurn) {
    Zt::Protobuf::ProTargetEffectCfg effect;
    effect.ID = 1;
    effect.HitEffRing = "0,1", effect.HitEffName = "Fx_Hit,Fx_Bullseye";
    effect.HitBaseSoundName = "SE_HIT_1,SE_HIT_01@1";
    effect.HitSoundName = "SE_HIT_PLATE";
    TargetSources s;
    s.effect = [&](int id) { return id == 1 ? &effect : nullptr; };
    TargetManager mgr(s);
    Zt::Protobuf::ProTargetDataCfg cfg;
    cfg.ID = 1101, cfg.ResourceName = "Target_Plate", cfg.Life = 3, cfg.Attrib = 2, cfg.Scale = 1;
    auto* root = engine::GameObject::Create("TargetGroup");
    auto first = mgr.LoadTree(nullptr, cfg, &root->transform(), 1, "");
    auto second = mgr.LoadTree(nullptr, cfg, &root->transform(), 1, "");
    ASSERT_TRUE(first && second);

    auto* sound = Zt::Sound::SoundManager::Instance()->engine();
    sound->StopAllExcept(0);
    auto shot = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, 1);
    auto r1 = ShootResult::GetData(0, {}, {1, 2, 20}, 0, 0, 2, nullptr, 1, false);
    r1->hitScoreIndex = 0;  // the bull's eye: ring 1
    shot->listResults.push_back(r1);
    first->MultiOnCollider(*shot, *r1, 0);
    engine::GameObject* bull = first->fxPool.getFxList(TargetEffStatus::Hit, 1);
    ASSERT_TRUE(bull);
    EXPECT_EQ(bull->name().rfind("Fx_Bullseye", 0), 0u);
    EXPECT_TRUE(bull->activeSelf());
    EXPECT_EQ(bull->transform().position(), engine::Vector3(1, 2, 20));
    EXPECT_TRUE(sound->IsPlaying("SE_HIT_01", Zt::Sound::SoundManager::AUDIO_FX_MUSK));

    sound->StopAllExcept(0);
    second->MultiOnCollider(*shot, *r1, 2);
    EXPECT_FALSE(sound->IsPlaying("SE_HIT_01", Zt::Sound::SoundManager::AUDIO_FX_MUSK));
    engine::Application::StepFrames(16);  // 0.27 s: the third target of a shot sounds 0.24 s late
    EXPECT_TRUE(sound->IsPlaying("SE_HIT_01", Zt::Sound::SoundManager::AUDIO_FX_MUSK));

    first->ClearAll();
    EXPECT_EQ(first->fxPool.getFxList(TargetEffStatus::Hit), nullptr);
}

}  // namespace
