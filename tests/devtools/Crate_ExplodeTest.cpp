// The crate demo's buttons and its flash, which a freeze holds.
#include <gtest/gtest.h>

#include "devtools/Crate_Explode.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

TEST(CrateExplode, ExplodeFreezeAndResetDriveTheCrateAndTheFlash) {
    auto* crate = engine::GameObject::Create("Crate");
    auto* exploding = engine::GameObject::Create("CrateExplode");
    exploding->SetActive(false);
    auto* light = engine::GameObject::Create("light")->AddComponent<engine::Light>();
    auto* demo = engine::GameObject::Create("demo")->AddComponent<Crate_Explode>();
    demo->Crate = crate;
    demo->CrateExplode = exploding;
    demo->ExplodeLight = light;
    demo->fadeStart = 1;  // a flash that the clamp to [0, 1] does not flatten

    engine::Input::PressButton("Fire1");
    engine::Application::StepFrames(31);
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_TRUE(exploding->activeSelf());
    float lit = light->intensity();
    EXPECT_GT(lit, 0.3f);
    EXPECT_LT(lit, 0.7f);

    // Frozen: the flash holds its intensity while its routine keeps running.
    engine::Input::PressButton("Fire2");
    engine::Application::StepFrames(60);
    EXPECT_FLOAT_EQ(demo->pauseTime, 1);
    EXPECT_NEAR(light->intensity(), lit, 0.05f);
    EXPECT_EQ(demo->flashRoutines(), 1);

    // Exploding again starts a second flash beside the first; both run out.
    engine::Input::PressButton("Fire1");
    engine::Application::StepFrames(2);
    EXPECT_EQ(demo->flashRoutines(), 2);
    engine::Application::StepFrames(120);
    EXPECT_EQ(demo->flashRoutines(), 0);

    engine::Input::PressButton("Fire3");
    engine::Application::StepFrames(1);
    EXPECT_TRUE(crate->activeSelf());
    EXPECT_FALSE(exploding->activeSelf());
}
