// A target's effect and sound pools filled from lists of resource names, their playing on a hit, and the two
// look components: the planar shadow and highlight, and the shadow that keeps its rotation.
#include <gtest/gtest.h>

#include <memory>

#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetEffectCfg.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "frame/sound/SoundEngine.h"
#include "frame/sound/SoundManager.h"
#include "game/GameHooks.h"
#include "targets/TargetAudioPool.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetEffectObject.h"
#include "targets/TargetFx.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetRendererGather.h"
#include "targets/TargetShadow.h"
#include "targets/TargetSources.h"

namespace {

// Gives the pools real blueprints from the content folder and short clips registered by name, so
// that a listed name either loads or is plainly missing. Each test fills a pool from a text list
// and reads it back by status and ring; the reset afterwards removes the scene objects.
class Effects : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // The pools list clips by bare name, while they are registered under "Sound/". "Missing"
        // is left out on purpose of this list, so the sound test has a name that fails to load.
        for (const char* name : {"A", "B", "C", "SE_HIT_1", "SE_HIT_01", "SE_HIT_PLATE", "UI_POPUP"})
            engine::Resources::Register(std::string("Sound/") + name,
                                        std::make_shared<engine::AudioClip>(name, 1.5f));
    }
    void TearDown() override { engine::Application::Reset(); }
    // Counts filled slots, which can be fewer than size() because a name that did not load keeps
    // an empty slot. A null list counts as zero.
    static int Count(const TargetFx::Objects* list) {
        int n = 0;
        if (list)
            for (auto& o : *list) n += o ? 1 : 0;
        return n;
    }
};

TEST_F(Effects, VisualPoolsMakeOneInactiveInstancePerLoadedName) {
    // The last row splits into four names. The blank one and Fx_Missing load nothing but keep
    // their places, which gives 4 slots and 2 instances. A list that is empty or just "none" adds
    // no status at all.
    struct Case {
        const char* names;
        int slots;      // -1: the status stays absent
        int instances;  // of those, the ones whose blueprint loaded
    } cases[] = {
        {"none", -1, 0},
        {"", -1, 0},
        {"Fx_Appear", 1, 1},
        {"Fx_Appear,,Fx_Missing,Fx_Hit", 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        TargetFx fx;
        fx.load(nullptr, TargetEffStatus::Active, c.names);
        const auto* samples = fx.getTargetEffect(TargetEffStatus::Active);
        // Asserted, not expected, because the lines below read through samples whenever slots is
        // not negative.
        ASSERT_EQ(samples == nullptr, c.slots < 0);
        EXPECT_EQ(fx.getFxList(TargetEffStatus::Active) == nullptr, c.slots < 0);
        if (c.slots < 0) continue;
        EXPECT_EQ(static_cast<int>(samples->size()), c.slots);
        EXPECT_EQ(static_cast<int>(fx.getFxList(TargetEffStatus::Active)->size()), c.slots);
        EXPECT_EQ(Count(fx.getFxList(TargetEffStatus::Active)), c.instances);
        // Empty slots pass; an instance that was made must be inactive until it is played.
        for (auto& o : *fx.getFxList(TargetEffStatus::Active)) EXPECT_TRUE(!o || !o->activeSelf());
        EXPECT_EQ(fx.getFxList(TargetEffStatus::Active, 0), nullptr) << "only hits choose by ring";
        fx.clearAll();
        EXPECT_EQ(fx.getTargetEffect(TargetEffStatus::Active), nullptr);
        EXPECT_EQ(fx.getFxList(TargetEffStatus::Active), nullptr);
    }
}

TEST_F(Effects, HitEffectsChooseByRingWithRingZeroAsTheFallback) {
    TargetFx same;
    // Rings stand before the "&" and effect names after it, matched by position, so rings 1 and 2
    // both name Fx_Hit here.
    same.load(nullptr, TargetEffStatus::Hit, "1,2&Fx_Hit,Fx_Hit");
    EXPECT_EQ(Count(same.getFxList(TargetEffStatus::Hit)), 1) << "one instance for a name used twice";
    ASSERT_TRUE(same.getFxList(TargetEffStatus::Hit, 1));
    EXPECT_EQ(same.getFxList(TargetEffStatus::Hit, 1), same.getFxList(TargetEffStatus::Hit, 2));
    EXPECT_EQ(same.getFxList(TargetEffStatus::Hit, 7), nullptr) << "no ring 7 and no ring 0";

    TargetFx rings;
    // Ring 3 finds its own effect. Ring 7 has none and falls back to ring 0, which holds Fx_Appear
    // since "x" was read after "0". Fx_Hit is still made, so three instances are counted.
    rings.load(nullptr, TargetEffStatus::Hit, "0,x,3&Fx_Hit,Fx_Appear,Fx_Bullseye");
    EXPECT_EQ(Count(rings.getFxList(TargetEffStatus::Hit)), 3);
    ASSERT_TRUE(rings.getFxList(TargetEffStatus::Hit, 3));
    EXPECT_EQ(rings.getFxList(TargetEffStatus::Hit, 3)->name().rfind("Fx_Bullseye", 0), 0u);
    // "x" counts as ring 0 and, coming later, takes it over from the first name.
    ASSERT_TRUE(rings.getFxList(TargetEffStatus::Hit, 7));
    EXPECT_EQ(rings.getFxList(TargetEffStatus::Hit, 7)->name().rfind("Fx_Appear", 0), 0u);
    // A handle that goes empty when its object is destroyed; a plain pointer could not be tested
    // after clearAll.
    engine::Ref<engine::GameObject> made = rings.getFxList(TargetEffStatus::Hit, 3);
    rings.clearAll();
    // Lets a frame pass so that the destruction has taken effect before the handle is read.
    engine::Application::StepFrames(1);
    EXPECT_FALSE(made) << "clearing destroys the instances";
    EXPECT_EQ(rings.getFxList(TargetEffStatus::Hit, 3), nullptr);
}

TEST_F(Effects, SoundPoolsKeepKeyedClipsApartFromTheRandomPick) {
    TargetAudioPool pool;
    // B goes aside under ring 3 and "none" is dropped. A, C and the slot of the missing clip stay
    // in the list for the random pick.
    pool.load(nullptr, TargetEffStatus::HitBase, "A,B@3,none,C@x,Missing");
    ASSERT_TRUE(pool.getTargetEffect(TargetEffStatus::HitBase));
    // A, C (its key is no number) and the missing clip's empty slot.
    EXPECT_EQ(pool.getTargetEffect(TargetEffStatus::HitBase)->size(), 3u);
    EXPECT_EQ(pool.getTargetEffect(TargetEffStatus::HitBase, 3)->name(), "B");
    for (int at = 0; at < 2; ++at) {
        // Replaces the random source with a fixed index and checks the range asked for: 0 up to
        // the list's size of 3, the upper end excluded. Index 0 is A and 1 is C; 2 would be the
        // empty slot, so the loop stops before it.
        GameHooks::Get().random.whole = [at](int min, int max) {
            EXPECT_EQ(min, 0);
            EXPECT_EQ(max, 3);
            return at;
        };
        EXPECT_EQ(pool.getRandomTargetEffect(TargetEffStatus::HitBase)->name(), at == 0 ? "A" : "C");
        EXPECT_EQ(pool.getTargetEffect(TargetEffStatus::HitBase, 5)->name(), at == 0 ? "A" : "C")
            << "a ring without its own clip takes a random one";
    }
    EXPECT_EQ(pool.getRandomTargetEffect(TargetEffStatus::Death), nullptr);
    pool.load(nullptr, TargetEffStatus::Death, "B@2");
    EXPECT_EQ(pool.getRandomTargetEffect(TargetEffStatus::Death), nullptr) << "keyed clips are never drawn";
    pool.clearAll();
    // Ring 3 had B before, so this shows that the keyed clips are cleared along with the list.
    EXPECT_EQ(pool.getTargetEffect(TargetEffStatus::HitBase, 3), nullptr);
}

// The shipped plate names its effect record: a hit shows the ring's effect at the hit point and sounds the
// base hit at once for the first target of a shot, a little later for a later one.
TEST_F(Effects, AHitOnTheShippedPlateShowsItsEffectAndSoundsInTurn) {
    // The source below returns the address of this local record, so it is declared before the
    // manager and outlives it.
    Zt::Protobuf::ProTargetEffectCfg effect;
    effect.ID = 1;
    // Ring 0 is paired with Fx_Hit and ring 1 with Fx_Bullseye, so the effect shown tells which
    // ring was chosen.
    effect.HitEffRing = "0,1", effect.HitEffName = "Fx_Hit,Fx_Bullseye";
    // "@1" keys SE_HIT_01 to ring 1, which makes the sound of the bull's eye predictable instead
    // of a random pick.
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
    // Starts from silence, so a sound found playing later was started by the hit.
    sound->StopAllExcept(0);
    auto shot = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, 1);
    auto r1 = ShootResult::GetData(0, {}, {1, 2, 20}, 0, 0, 2, nullptr, 1, false);
    // The index counts from 0 and the rings from 1, hence index 0 for ring 1.
    r1->hitScoreIndex = 0;  // the bull's eye: ring 1
    shot->listResults.push_back(r1);
    first->MultiOnCollider(*shot, *r1, 0);
    engine::GameObject* bull = first->fxPool.getFxList(TargetEffStatus::Hit, 1);
    ASSERT_TRUE(bull);
    EXPECT_EQ(bull->name().rfind("Fx_Bullseye", 0), 0u);
    EXPECT_TRUE(bull->activeSelf());
    EXPECT_EQ(bull->transform().position(), engine::Vector3(1, 2, 20));
    EXPECT_TRUE(sound->IsPlaying("SE_HIT_01", Zt::Sound::SoundManager::AUDIO_FX_MUSK));

    // Silences the first hit's sound; otherwise the check straight after the second hit would find
    // it still playing.
    sound->StopAllExcept(0);
    // The last argument is the target's place in the shot, counted from 0: 2 is the third target,
    // whose sound waits.
    second->MultiOnCollider(*shot, *r1, 2);
    EXPECT_FALSE(sound->IsPlaying("SE_HIT_01", Zt::Sound::SoundManager::AUDIO_FX_MUSK));
    engine::Application::StepFrames(16);  // 0.27 s: the third target of a shot sounds 0.24 s late
    EXPECT_TRUE(sound->IsPlaying("SE_HIT_01", Zt::Sound::SoundManager::AUDIO_FX_MUSK));

    first->ClearAll();
    EXPECT_EQ(first->fxPool.getFxList(TargetEffStatus::Hit), nullptr);
}

TEST_F(Effects, RendererGatherSetsShadowAndHighlightByTheDevice) {
    // Stands in for the field with a different value in nearly every component, so a mixed-up
    // colour or direction shows in the checks.
    struct Field : IBaseField {
        engine::Vector3 sunDirection() const override { return {0.5f, -1, 0.25f}; }
        engine::Color shadowColor() const override { return {0.1f, 0.2f, 0.3f, 0.4f}; }
        engine::Color sunColor() const override { return {1, 0.9f, 0.8f, 1}; }
    } field;
    // The type selects the shader and the keywords together. The value 7 matches none of the three
    // types above it and must leave the material's own shader in place.
    struct Case {
        Shadow_Feature type;
        const char* shader;
        bool upper, fade;
    } cases[] = {
        {Shadow_Feature::Soft_Shadow, TargetRendererGather::SOFT_SHADOW, true, true},
        {Shadow_Feature::Hard_Shadow, TargetRendererGather::HARD_SHADOW, true, false},
        {Shadow_Feature::Disable_Shadow, TargetRendererGather::NO_SHADOW, false, false},
        {static_cast<Shadow_Feature>(7), "Mobile/Diffuse", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shader);
        auto* go = engine::GameObject::Create("plate");
        auto* r = go->AddComponent<engine::MeshRenderer>();
        auto mat = std::make_shared<engine::Material>("plate", engine::Shader::Register("Mobile/Diffuse"));
        r->setSharedMaterials({mat.get()});
        auto* gather = go->AddComponent<TargetRendererGather>();
        gather->Renderers = {r};
        // Applied twice because a second pass must end in the same state: the keyword count below
        // would grow if keywords were added again.
        for (int twice = 0; twice < 2; ++twice) gather->ApplyShadow(c.type, &field, 1.5f);
        EXPECT_EQ(mat->shader()->name(), c.shader);
        EXPECT_EQ(mat->IsKeywordEnabled("_UpperGround"), c.upper);
        EXPECT_EQ(mat->IsKeywordEnabled("_FadeByHeight"), c.fade);
        // Counts all keywords, not just the two named above: 2 for the soft shadow, 1 for the hard
        // one and 0 for the others.
        EXPECT_EQ(mat->shaderKeywords().size(), (c.upper ? 1u : 0u) + (c.fade ? 1u : 0u));
        if (c.upper) {
            // The first three parts are the sun's direction; the fourth is the 1.5 passed to
            // ApplyShadow.
            EXPECT_EQ(mat->GetVector("_LightDir"), engine::Vector4(0.5f, -1, 0.25f, 1.5f));
            EXPECT_EQ(mat->GetColor("_ShadowColor"), field.shadowColor());
        }
        // The renderer was given a raw material pointer, so the object goes before mat leaves
        // scope at the end of this pass.
        engine::DestroyImmediate(go);
    }

    auto* go = engine::GameObject::Create("drum");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto mat = std::make_shared<engine::Material>("drum", engine::Shader::Register("Mobile/Diffuse"));
    r->setSharedMaterials({mat.get()});
    auto* gather = go->AddComponent<TargetRendererGather>();
    gather->Renderers = {r};
    gather->ApplySpecular(Material_Feature::MOBILEDIFF, &field);
    EXPECT_TRUE(mat->shaderKeywords().empty()) << "a diffuse-only device changes nothing";
    // Switched on by hand, so the next call has something to remove while enable_gross is still
    // unset.
    mat->EnableKeyword("METALLIC_ON");
    gather->ApplySpecular(Material_Feature::MOBILESPEC, &field);
    EXPECT_TRUE(mat->IsKeywordEnabled("GRAY_OFF"));
    EXPECT_FALSE(mat->IsKeywordEnabled("METALLIC_ON")) << "no highlight asked for";
    gather->enable_gross = true;
    gather->ApplySpecular(Material_Feature::PBR, &field);
    EXPECT_TRUE(mat->IsKeywordEnabled("METALLIC_ON"));
    EXPECT_EQ(mat->GetColor("_LightColor"), field.sunColor());
    // For the highlight the fourth part is 0, unlike the shadow's use of the same property.
    EXPECT_EQ(mat->GetVector("_LightDir"), engine::Vector4(0.5f, -1, 0.25f, 0));
}

TEST_F(Effects, AShadowFollowsItsTargetButNeverTurns) {
    auto* target = engine::GameObject::Create("target");
    auto* shadow = engine::GameObject::Create("shadow");
    shadow->transform().SetParent(&target->transform(), false);
    shadow->transform().setLocalPosition({0, -1, 0});
    shadow->AddComponent<TargetShadow>();
    // Runs the component once while the target is unturned, so the rotation it keeps is the
    // identity checked at the end.
    engine::Application::StepFrames(1);
    target->transform().setPosition({3, 0, 10});
    // The shadow hangs one unit straight below the target, on the axis of this turn. Its position
    // is therefore just (3, 0, 10) plus (0, -1, 0), and only the rotation could betray the
    // parent's turn.
    target->transform().setEulerAngles({0, 90, 0});
    engine::Application::StepFrames(1);
    EXPECT_EQ(shadow->transform().position(), engine::Vector3(3, -1, 10));
    EXPECT_LT(engine::Quaternion::Angle(shadow->transform().rotation(), engine::Quaternion::identity()),
              0.01f);
}

}  // namespace
