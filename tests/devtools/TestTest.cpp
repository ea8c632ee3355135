// The snapping scrollbar.
#include "devtools/Test.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

// Checks the snapping rule on plain numbers first, then drives a scrollbar through release and
// button clicks, giving each movement 120 frames to finish before its value is read.
TEST(SnappingScrollbar, ReleasesToTheNearestQuarterAndButtonsPickOne) {
    const std::pair<float, float> snaps[] = {{0.1f, 0},    {0.125f, 0},   {0.2f, 0.25f},
                                             {0.5f, 0.5f}, {0.8f, 0.75f}, {0.9f, 1}};
    for (auto [v, want] : snaps) EXPECT_FLOAT_EQ(::Test::SnapTarget(v), want) << v;

    // Plain Test would name the test framework's base class here, hence the leading ::.
    auto* bar = engine::GameObject::Create("bar")->AddComponent<::Test>();
    bar->value = 0.7f;
    bar->OnPointerUp();
    engine::Application::StepFrames(120);
    EXPECT_FLOAT_EQ(bar->value, 0.75f);
    EXPECT_FALSE(bar->moving());

    engine::LogCapture log;
    bar->OnButtonClick(9);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "!!!!!"));
    // The refused button leaves the earlier target in place, and no frame is needed to see that.
    EXPECT_FLOAT_EQ(bar->target(), 0.75f);
    bar->OnButtonClick(2);
    engine::Application::StepFrames(120);
    EXPECT_FLOAT_EQ(bar->value, 0.25f);
}
