// The gas tank under the three fire buttons with its light fade, and the object that breaks on a fast hit.
#include <gtest/gtest.h>

#include "battle/BattleComponentTypes.h"
#include "battle/SceneExplosives.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Light.h"

namespace {

// Covers two scene objects that change form. The tank is blown up, held and reset by three
// buttons, in steps of 0.05 s, with its light fading over a second; the tests read its public
// fields to follow the fade. The breaking object is tried without the fixture and without physics
// steps: its collision handler is called directly, and it judges the hit by the speed of its own
// body. When that is fast enough it leaves a copy of its parts, whose pieces carry a speed of
// their own.
class Tank : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* root = engine::GameObject::Create("Tank");
        tank = root->AddComponent<PropaneTank_Explode>();
        tank->PropaneTank = engine::GameObject::Create("PropaneTank");
        tank->PropaneTankExplode = engine::GameObject::Create("PropaneTankExplode");
        tank->PropaneTankExplode->AddComponent<engine::Animation>();
        // What a blast switches on starts off and the light starts at 0, so the checks after Fire1
        // can only pass through a change.
        tank->PropaneTankExplode->SetActive(false);
        tank->ScorchMark = engine::GameObject::Create("ScorchMark");
        tank->ScorchMark->SetActive(false);
        tank->SparkParticles = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
        tank->ExplodeLight = engine::GameObject::Create("Light")->AddComponent<engine::Light>();
        tank->ExplodeLight->setIntensity(0);
        engine::Application::StepFrames(1, 0.05f);
    }
    void TearDown() override { engine::Application::Reset(); }
    static void Press(const char* button) {
        engine::Input::PressButton(button);
        engine::Application::Step(0.05f);
    }
    static void Seconds(float s) { engine::Application::StepFrames(static_cast<int>(s * 20 + 0.5f), 0.05f); }
    PropaneTank_Explode* tank = nullptr;
};

TEST_F(Tank, FireOneBlowsItUpAndTheLightFadesOverOneSecond) {
    Press("Fire1");
    EXPECT_FALSE(tank->PropaneTank->activeSelf());
    EXPECT_TRUE(tank->PropaneTankExplode->activeSelf());
    EXPECT_TRUE(tank->ScorchMark->activeSelf());
    EXPECT_TRUE(tank->SparkParticles->isPlaying());
    Seconds(0.45f);
    EXPECT_NEAR(tank->ExplodeLight->intensity(), 7.5f, 1.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(tank->ExplodeLight->intensity(), 0);
    EXPECT_FLOAT_EQ(tank->t, 0) << "ready for the next blast";
}

TEST_F(Tank, FireTwoHoldsTheFadeAndFireThreeResetsWithoutClearingThePause) {
    Press("Fire1");
    Seconds(0.3f);
    Press("Fire2");
    float held = tank->ExplodeLight->intensity();
    Seconds(1);
    EXPECT_FLOAT_EQ(tank->ExplodeLight->intensity(), held);
    EXPECT_FALSE(tank->SparkParticles->isPlaying());
    Press("Fire3");
    EXPECT_TRUE(tank->PropaneTank->activeSelf());
    EXPECT_FALSE(tank->PropaneTankExplode->activeSelf());
    EXPECT_FALSE(tank->ScorchMark->activeSelf());
    // Fire3 restores the objects but not pauseTime; it takes a new blast to set that back to 0, so
    // the light stays where it was held for the second that follows.
    EXPECT_FLOAT_EQ(tank->pauseTime, 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(tank->ExplodeLight->intensity(), held) << "the fade waits for the next Fire1";
    Press("Fire1");
    EXPECT_FLOAT_EQ(tank->pauseTime, 0);
    // The held fade runs on beside the new one, so the light is out within two seconds.
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(tank->ExplodeLight->intensity(), 0);
}

TEST(Fracture, OnlyAFastHitBreaksItAndPiecesWithoutBodiesTakeItsSpeed) {
    struct Case {
        float speed;
        // The limit belongs to the breaking side: 1.9 leaves the object whole, exactly 2 breaks
        // it.
        bool breaks;
    } cases[] = {{1.9f, false}, {2.0f, true}, {6.0f, true}};
    for (auto c : cases) {
        auto* parts = engine::GameObject::Create("Broken");
        // The order of creation matters, as the checks below take child 0 as the piece without a
        // body and child 1 as the one with its own.
        engine::GameObject::Create("loose", &parts->transform());
        auto* heavy = engine::GameObject::Create("heavy", &parts->transform());
        heavy->AddComponent<engine::Rigidbody>()->setVelocity({0, -1, 0});
        parts->SetActive(false);
        auto* vase = engine::GameObject::Create("Vase");
        auto* body = vase->AddComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        body->setVelocity({0, -c.speed, 0});
        auto* f = vase->AddComponent<Fracture>();
        f->parts = &parts->transform();
        f->OnCollisionEnter({});
        ASSERT_EQ(f->breakable != nullptr, c.breaks) << c.speed;
        if (!c.breaks) continue;
        engine::Transform* copy = f->breakable;
        // This body did not exist in the parts; breaking adds it and gives it the speed of the
        // hit, -2 or -6, while the other piece stays at -1.
        auto* looseBody = copy->GetChild(0)->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(looseBody, nullptr);
        EXPECT_FLOAT_EQ(looseBody->velocity().y, -c.speed);
        EXPECT_FLOAT_EQ(copy->GetChild(1)->gameObject().GetComponent<engine::Rigidbody>()->velocity().y, -1)
            << "a piece with its own body keeps it";
        f->OnCollisionEnter({});
        // A second copy would have another address, so the same pointer means the second hit made
        // none.
        EXPECT_EQ(f->breakable, copy) << "broken once";
    }
    engine::Application::Reset();
}

}  // namespace
