// The woman obstacle's reactions: the force field of a hit she survives, the effects by the life left, the
// ragdoll fall and the fruit she drops, her cheer and her base action.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Shader.h"
#include "frame/scene/HostUtils.h"
#include "frame/sound/MuteType.h"
#include "game/GameHooks.h"
#include "shooting/ShootData.h"
#include "targets/ExplodingFruit.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetExplodEffect.h"

namespace {

// Instantiates the shipped woman blueprint and drives her effect component directly: the tests
// call hit, death, ForceField and the rest themselves, then read its public state, her child
// objects and her animator. Frames are stepped where the animator or the ragdoll needs time. SetUp
// runs one frame first, so the tests begin with a figure that has already started.
class Figure : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // Read on each call, so flipping the sound member mutes or unmutes from then on: 0 mutes
        // nothing, the other value mutes the effect sounds.
        GameHooks::Get().targets.muteType = [this] {
            return sound ? 0 : static_cast<int>(Zt::Sound::MuteType::SoundEff);
        };
        auto* bp = engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/KPObstacle_Woman");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use woman and
        // fx without checking them.
        ASSERT_TRUE(bp);
        woman = engine::Instantiate(bp);
        woman->transform().setPosition({-3, 0, 34});
        fx = woman->GetComponent<TargetExplodEffect>();
        ASSERT_TRUE(fx && fx->GetAnimator() && fx->RagdollMgr);
        engine::Application::StepFrames(1);
    }
    void TearDown() override { engine::Application::Reset(); }
    // The second argument is fixed to one unit towards lower z. The effect's offset and the
    // ragdoll's force in the tests both lie along it.
    std::shared_ptr<ShootResult> At(engine::Vector3 p, engine::Collider* c = nullptr) {
        return ShootResult::GetData(0, {0, 0, -1}, p, 0, 0, 2, c, 1, false);
    }
    int Copies(const std::string& name) {
        int n = 0;
        for (int k = 0; k < woman->transform().childCount(); ++k)
            n += woman->transform().GetChild(k)->gameObject().name().rfind(name, 0) == 0 ? 1 : 0;
        return n;
    }
    // The source gets a raw clip pointer, so the clip is stored in kept. The fixture's members are
    // destroyed after TearDown, so the clips outlive the sources that use them.
    engine::AudioSource* Source(const char* clip) {
        auto* s = engine::GameObject::Create(clip)->AddComponent<engine::AudioSource>();
        kept.push_back(std::make_shared<engine::AudioClip>(clip, 1));
        s->setClip(static_cast<engine::AudioClip*>(kept.back().get()));
        return s;
    }

    bool sound = true;
    std::vector<std::shared_ptr<engine::Object>> kept;
    engine::GameObject* woman = nullptr;
    TargetExplodEffect* fx = nullptr;
};

TEST_F(Figure, AHitPlaysTheEffectOfTheLifeLeftAndTheMissReaction) {
    // The life passed in selects the effect: 2 shows the hit, 1 the break, 0 none. The answer
    // depends on there being a hit record instead, so life 0 gives 10 with a record and 0 without.
    struct Case {
        int life;
        bool record;
        float answer;
        const char* effect;  // null: none
        bool field;
    } cases[] = {
        {2, true, 10, "Fx_WomanHit", true},
        {1, true, 10, "Fx_WomanBreak", true},
        {0, true, 10, nullptr, false},  // a figure that counts no life still reacts
        {0, false, 0, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        // The cases share one figure, so what the previous hit left behind is put back by hand.
        fx->hitHumanField = false;
        fx->preTriger.clear();
        fx->state = TargetExplodEffect::ObstacleAnimState::idle;
        auto r = At({-3, 1.5f, 34});
        const int before = woman->transform().childCount();
        EXPECT_FLOAT_EQ(fx->hit(c.record ? r.get() : nullptr, nullptr, c.life), c.answer);
        EXPECT_EQ(fx->hitHumanField, c.field);
        // Measured as a difference, because effects of earlier cases may still hang on the figure.
        EXPECT_EQ(woman->transform().childCount() - before, c.effect ? 1 : 0);
        if (c.effect) {
            engine::Transform* made = woman->transform().GetChild(woman->transform().childCount() - 1);
            EXPECT_EQ(made->gameObject().name().rfind(c.effect, 0), 0u);
            // The hit lies at z 34, and half a unit along the record's {0, 0, -1} gives 33.5.
            EXPECT_EQ(made->position(), engine::Vector3(-3, 1.5f, 33.5f)) << "half a unit before the hit";
        }
        EXPECT_EQ(fx->preTriger, c.answer > 0 ? "missTarget" : "");
        EXPECT_EQ(fx->state, c.answer > 0 ? TargetExplodEffect::ObstacleAnimState::miss
                                          : TargetExplodEffect::ObstacleAnimState::idle);
    }
    // Gives the animator time to reach the state asked for by the earlier cases; the last case set
    // no trigger of its own.
    engine::Application::StepFrames(12);
    EXPECT_TRUE(fx->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("missAction"));
}

TEST_F(Figure, AFigureThatMayNotBeInterruptedNeverReacts) {
    // Base controller and clip are handed on as raw pointers, so they stay in locals for the whole
    // test.
    auto base = std::make_shared<engine::RuntimeAnimatorController>();
    auto forklift = std::make_shared<engine::AnimationClip>("Forklift", 2);
    base->AddState("baseAction", forklift.get());
    auto over = std::make_shared<engine::AnimatorOverrideController>(base.get());
    fx->SetTargetOverrideAnim(over.get(), TargetExplodEffect::ObstacleAnimType::Loop);
    EXPECT_FALSE(fx->canMergeAnim);
    // The hit still answers 10: being uninterruptible holds back the reaction, not the result of
    // the hit.
    EXPECT_FLOAT_EQ(fx->hit(At({}).get(), nullptr, 2), 10);
    EXPECT_TRUE(fx->preTriger.empty());
    fx->CongratulateAction();
    EXPECT_TRUE(fx->preTriger.empty());
}

// With the shipped speed 2 and a shield alpha of 0.5: a quarter second in, 0.3 s held, a quarter second out,
// then the shield material leaves the body. The fade that lands on 0 exactly ends the cycle too.
TEST_F(Figure, TheForceFieldFadesInHoldsFadesOutAndGoes) {
    auto* skin =
        woman->transform().Find("rig/skin")->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    // The renderer and the effect both keep plain addresses of these two locals, and the repeated
    // checks read the shield's colour from the original.
    engine::Material body("body", engine::Shader::Register("Mobile/Diffuse"));
    engine::Material shield("shield", engine::Shader::Register("Mobile/Diffuse"));
    shield.SetColor("_Color", {0.2f, 0.6f, 1, 0.5f});
    skin->setSharedMaterials({&body});
    fx->MaterialShield = &shield;
    fx->SpeedOffset = {1, 0, 0, 2};
    fx->hit(At({}).get(), nullptr, 2);
    // Time is passed in by hand, so each step of the cycle has an exact length and no frame runs
    // between the checks. The first call adds the shield as a second material.
    fx->ForceField(0.125f);
    ASSERT_EQ(skin->sharedMaterials().size(), 2u);
    EXPECT_EQ(fx->i, 1);
    EXPECT_FLOAT_EQ(fx->shieldA, 0.5f);
    EXPECT_FLOAT_EQ(shield.GetVector("_Color").w, 0) << "written before it rises";
    EXPECT_EQ(shield.GetTextureOffset("_NormalMap"), engine::Vector2(0, 0.25f));
    // Each step of 0.125 s at speed 2 raises the alpha by 0.25, so two steps reach the shield's
    // own 0.5.
    fx->ForceField(0.125f);
    EXPECT_FLOAT_EQ(fx->shieldColor.a, 0.5f) << "in after a quarter second";
    fx->ForceField(0.125f);  // held 0.125 s
    EXPECT_TRUE(fx->shieldColorUp);
    fx->hit(At({}).get(), nullptr, 2);  // a hit during the cycle starts no second one
    // The hold so far is 0.125 s; 0.25 more makes 0.375, past the 0.3 allowed, and the direction
    // turns to fading out.
    fx->ForceField(0.25f);              // 0.375 s held: out
    EXPECT_FALSE(fx->shieldColorUp);
    fx->ForceField(0.125f);
    // Twice 0.25 down from 0.5 lands on 0, but the material is still there: taking it off needs
    // one more call.
    fx->ForceField(0.125f);
    EXPECT_FLOAT_EQ(fx->shieldColor.a, 0);
    EXPECT_EQ(skin->sharedMaterials().size(), 2u) << "out after a quarter second";
    fx->ForceField(0.125f);
    EXPECT_EQ(skin->sharedMaterials().size(), 1u);
    EXPECT_FALSE(fx->hitHumanField);
    EXPECT_FALSE(fx->activ);

    // The slow default: 50 s to fade in.
    fx->SpeedOnOff = 0.01f;
    fx->hit(At({}).get(), nullptr, 2);
    int steps = 0;
    // At 0.001 a step about 500 steps are needed; the limit of 600 ends the loop if the fade never
    // arrives. Rounding over so many sums is why the next check allows 0.25 s.
    for (; steps < 600 && fx->shieldColor.a < 0.5f; ++steps) fx->ForceField(0.1f);
    EXPECT_NEAR(steps * 0.1f, 50, 0.25f);
    EXPECT_TRUE(fx->shieldColorUp);
}

TEST_F(Figure, DeathDropsTheRagdollFromTheHitPartAndReleasesTheFruit) {
    engine::Transform* hand = woman->transform().Find("rig/hand");
    // Hung on the hand after the apple it came with, and followed by another fruit. The release
    // goes through the children in order and ends at the first that is no fruit, so the late apple
    // must stay.
    auto* stone = engine::GameObject::Create("stone");
    stone->transform().SetParent(hand, false);
    auto* late = engine::GameObject::Create("late apple");
    late->transform().SetParent(hand, false);
    late->AddComponent<ExplodingFruit>();
    auto* apple = hand->Find("apple")->gameObject().GetComponent<ExplodingFruit>();
    ASSERT_TRUE(apple);
    fx->DeathSound = Source("SE_DIE");

    auto* plain = engine::GameObject::Create("prop")->AddComponent<engine::BoxCollider>();
    // Without a hit record nothing happens: the answer is 0 and she stays alive for the real death
    // below.
    EXPECT_FLOAT_EQ(fx->death(nullptr, nullptr), 0);
    EXPECT_FALSE(fx->IsDead);
    EXPECT_FLOAT_EQ(fx->death(At({-3, 1, 34}, plain).get(), nullptr), 10);
    EXPECT_TRUE(fx->IsDead);
    EXPECT_TRUE(fx->DeathSound->isPlaying());
    // Asserted before the first entry is read by index.
    ASSERT_EQ(fx->RagdollMgr->falls.size(), 1u);
    EXPECT_EQ(fx->RagdollMgr->falls[0].parts, std::vector<int>{0})
        << "a collider without a part: the first bone";
    // A hundred times the record's direction {0, 0, -1}, given to the hit part; the force on the
    // whole body stays unset.
    EXPECT_EQ(*fx->RagdollMgr->falls[0].hitForce, engine::Vector3(0, 0, -100));
    EXPECT_FALSE(fx->RagdollMgr->falls[0].overallForce);
    // A kinematic body is not moved by forces, so she could not fall if this stayed on.
    EXPECT_FALSE(
        woman->transform().Find("body")->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(apple->transform().parent(), nullptr) << "the fruit before the stone falls";
    EXPECT_FALSE(apple->ExtraBody->isKinematic());
    EXPECT_EQ(stone->transform().parent(), hand) << "the stone and what follows it stay";
    EXPECT_EQ(late->transform().parent(), hand);
    EXPECT_FALSE(fx->GetAnimator()->applyRootMotion()) << "off while a ragdoll";
}

TEST_F(Figure, GettingUpChoosesByTheNearestMarkerAndTiesGoRight) {
    // Each head position is relative to the figure and lies towards one marker. The last height,
    // 0.85, is halfway between the 2.1 and -0.4 tried before it, (2.1 - 0.4) / 2, and settles on
    // the right.
    struct Case {
        engine::Vector3 head;
        const char* state;
    } cases[] = {
        {{0, 2.1f, 0}, "GetUpUp"},    {{0, -0.4f, 0}, "GetUpDown"},  {{-0.9f, 1, 0}, "GetUpLeft"},
        {{0.9f, 1, 0}, "GetUpRight"}, {{0, 0.85f, 0}, "GetUpRight"},  // up and down alike
    };
    for (const auto& c : cases) {
        fx->head->setPosition(woman->transform().position() + c.head);
        EXPECT_EQ(fx->GetUpState(), c.state) << c.state;
    }
    // Starts a fall without any force, just so that GetUp has a ragdoll to end.
    fx->RagdollMgr->StartRagdoll({0}, std::nullopt, std::nullopt, false);
    fx->head->setPosition(woman->transform().position() + engine::Vector3{0, -0.4f, 0});
    fx->RagdollMgr->GetUp();
    engine::Application::StepFrames(1);
    EXPECT_TRUE(fx->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("GetUpDown"));
    EXPECT_TRUE(fx->GetAnimator()->applyRootMotion()) << "back on after the ragdoll's last event";
}

TEST_F(Figure, CheersPausesAndThePingPongBaseAction) {
    fx->HappySounds = {Source("YAY_1"), Source("YAY_2")};
    // Picks the last index, so of two sounds the second must play and the first must stay silent.
    GameHooks::Get().random.whole = [](int, int max) { return max - 1; };
    fx->CongratulateAction();
    EXPECT_EQ(fx->preTriger, "congratulate");
    EXPECT_TRUE(fx->HappySounds[1]->isPlaying());
    EXPECT_FALSE(fx->HappySounds[0]->isPlaying());
    fx->HappySounds[1]->Stop();
    sound = false;
    // Set after a cheer that worked, so the empty trigger below can be put down to the bees.
    fx->IsAttackedByBee = true;
    fx->preTriger.clear();
    fx->CongratulateAction();
    EXPECT_TRUE(fx->preTriger.empty()) << "the bees chose her";
    fx->BeeAction();
    EXPECT_EQ(fx->state, TargetExplodEffect::ObstacleAnimState::none);
    EXPECT_TRUE(fx->preTriger.empty()) << "the bee trigger is not remembered";

    fx->PauseAnimation();
    EXPECT_TRUE(fx->IsAnimPause());
    // Wraps the figure's own controller, so its states remain and the base action can run to its
    // end.
    auto over =
        std::make_shared<engine::AnimatorOverrideController>(fx->GetAnimator()->runtimeAnimatorController());
    fx->SetTargetOverrideAnim(over.get(), TargetExplodEffect::ObstacleAnimType::PingPong);
    EXPECT_TRUE(fx->canMergeAnim);
    // BeeAction left the state at none and the pause stopped the speed; both are set back so that
    // the base action runs forward.
    fx->state = TargetExplodEffect::ObstacleAnimState::idle;
    fx->GetAnimator()->SetFloat("mSpeed", 1);
    // At 60 frames a second 130 frames are about 2.17 s, enough to pass the end once, where
    // ping-pong turns the speed from 1 to -1.
    engine::Application::StepFrames(130);  // past the end of the two-second base action
    EXPECT_FLOAT_EQ(fx->originAnimSpeed, -1);
    EXPECT_TRUE(fx->animInverse);
    fx->PauseAnimation(0);
    EXPECT_TRUE(fx->IsAnimPause());
    // Resuming takes the sign from originAnimSpeed, so an action paused while running backwards
    // goes on backwards although 1 is passed.
    fx->PauseAnimation(1);
    EXPECT_FLOAT_EQ(fx->GetAnimator()->GetFloat("mSpeed"), -1) << "resumed the way it was running";
}

}  // namespace
