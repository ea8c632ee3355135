// The half-second frame counters over stepped frames (the engine's real time advances with each frame here).
#include <gtest/gtest.h>

#include "devtools/DebugFps.h"
#include "devtools/FPSCtrl.h"
#include "devtools/HalfSecondCounter.h"
#include "devtools/ShootFps.h"
#include "engine/Application.h"
#include "engine/GameObject.h"

TEST(FrameRate, AShootRunAveragesItsSamplesIncludingTheZerosOfTheFirstPeriod) {
    ShootFps meter;
    EXPECT_EQ(meter.End(), 0);  // no run
    meter.Start();
    EXPECT_EQ(meter.End(), 0);  // a run without samples

    meter.Start();
    for (int i = 0; i < 60; ++i) {
        engine::Application::Step(1.0f / 60.0f);
        meter.Update();
    }
    // Thirty samples of 0, then the first period's rate for the rest.
    EXPECT_EQ(meter.allFps().front(), 0);
    EXPECT_GE(meter.allFps().back(), 60);
    int mean = meter.End();
    EXPECT_GE(mean, 29);
    EXPECT_LE(mean, 33);
    EXPECT_FALSE(meter.inited());
}

TEST(FrameRate, AStallIsCaughtUpOnePeriodPerFrameReportingTwo) {
    HalfSecondCounter c;
    c.Begin(0);
    float now = 0;
    for (int i = 0; i < 45; ++i) c.Step(now += 1.0f / 60.0f);
    EXPECT_GE(c.m_CurrentFps, 60);
    now += 2.0f;  // a two-second stall
    std::vector<int> after;
    for (int i = 0; i < 6; ++i) {
        c.Step(now += 1.0f / 60.0f);
        after.push_back(c.m_CurrentFps);
    }
    // The first frame closes the period the stall broke (its frames counted); then one frame per period
    // until the period end has caught up with the clock.
    EXPECT_GT(after[0], 2);
    EXPECT_EQ(std::vector<int>(after.begin() + 1, after.begin() + 4), (std::vector<int>{2, 2, 2}));
    EXPECT_LT(c.m_FpsNextPeriod - now, 0.5f);
}

TEST(FrameRate, TheOverlaysShowTheirRates) {
    auto* g = engine::GameObject::Create("fps");
    auto* debug = g->AddComponent<DebugFps>();
    auto* ctrl = g->AddComponent<morlen::FPSCtrl>();
    ctrl->targetRate = 30;
    engine::Application::StepFrames(60, 1.0f / 60.0f);
    EXPECT_NEAR(debug->fps(), 60.0f, 1.0f);
    EXPECT_EQ(debug->OnGUI().size(), 3u);
    EXPECT_EQ(debug->OnGUI()[0], "_____________________");
    EXPECT_EQ(ctrl->OnGUI().rfind("fps:", 0), 0u);
    EXPECT_NE(ctrl->OnGUI().find(" t:30 A:"), std::string::npos);
    EXPECT_GE(ctrl->currentFps(), 60);
}
