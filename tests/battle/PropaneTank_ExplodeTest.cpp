// The gas tank under the three fire buttons with its light fade.
#include <gtest/gtest.h>

#include "battle/PropaneTank_Explode.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Light.h"

namespace {

// Drives the gas tank with button presses and fixed steps of 0.05 s, twenty to a second, on
// objects put together by hand. Fire1 swaps the whole tank for the blown-up one and starts the
// light, whose strength then fades; Fire2 holds that fade and stops the sparks. Fire3 brings the
// whole tank back but leaves the hold in place, which the next Fire1 lifts.
class Tank : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* root = engine::GameObject::Create("Tank");
        tank = root->AddComponent<PropaneTank_Explode>();
        tank->PropaneTank = engine::GameObject::Create("PropaneTank");
        tank->PropaneTankExplode = engine::GameObject::Create("PropaneTankExplode");
        tank->PropaneTankExplode->AddComponent<engine::Animation>();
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
        // The press needs a step for the component to read it, so each call also moves time on by
        // 0.05 s.
        engine::Input::PressButton(button);
        engine::Application::Step(0.05f);
    }
    // Adding 0.5 rounds to the nearest step: 0.45 s gives 9 steps and 0.6 s gives 12, even when
    // the float product falls just short.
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
    // The press step and nine more make 0.5 s, the middle of the fade; twelve more end at 1.1 s,
    // past its end.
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
    EXPECT_FLOAT_EQ(tank->pauseTime, 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(tank->ExplodeLight->intensity(), held) << "the fade waits for the next Fire1";
    Press("Fire1");
    EXPECT_FLOAT_EQ(tank->pauseTime, 0);
    // The held fade runs on beside the new one, so the light is out within two seconds.
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(tank->ExplodeLight->intensity(), 0);
}

}  // namespace
