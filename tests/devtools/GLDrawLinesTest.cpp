// The touch trail.
#include <gtest/gtest.h>

#include <vector>

#include "devtools/GLDrawLines.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"

// Feeds points to a trail on a tagged camera, then checks which ones are kept, how many segments
// they give and when they vanish. Each clear request runs on its own clock, so the order of
// requests, added points and stepped frames decides every count.
TEST(TouchTrail, KeepsPointsAwayFromTheOriginAndClearsThreeSecondsAfterEachRequest) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    cam->setTag("MainCamera");
    auto* lines = cam->AddComponent<GLDrawLines>();
    // Drawn in red with the coloured line shader's material.
    ASSERT_NE(lines->lineMat(), nullptr);
    ASSERT_NE(lines->lineMat()->shader(), nullptr);
    EXPECT_EQ(lines->lineMat()->shader()->name(), "Lines/Colored_Blended");
    EXPECT_EQ(GLDrawLines::LineColor, engine::Color::red());
    // The first two points lie 0 and about 0.007 from the origin and are dropped; 0.02 is far
    // enough, so three of the five stay.
    for (engine::Vector3 p :
         {engine::Vector3{0, 0, 0}, {0.005f, 0.005f, 0}, {0, 0.02f, 0}, {10, 10, 0}, {20, 5, 0}})
        lines->addPoint(p);
    ASSERT_EQ(lines->gizmos().size(), 3u);
    EXPECT_EQ(lines->points().size(), 3u);
    EXPECT_EQ(lines->OnDrawGizmos().size(), 2u);
    EXPECT_TRUE(GLDrawLines::DrawConnectingLines(nullptr).empty());
    std::vector<engine::Vector3> one{{1, 1, 0}};
    EXPECT_TRUE(GLDrawLines::DrawConnectingLines(&one).empty());

    lines->clearPoint();
    engine::Application::StepFrames(60);  // 1 s
    lines->clearPoint();
    lines->addPoint({5, 5, 0});
    EXPECT_EQ(lines->gizmos().size(), 4u);
    engine::Application::StepFrames(125);  // past the first request's 3 s
    EXPECT_TRUE(lines->gizmos().empty());
    lines->addPoint({6, 6, 0});
    // The second request came at 1 s and falls due at 4 s; 60 + 125 + 70 = 255 frames end at 4.25
    // s.
    engine::Application::StepFrames(70);  // past the second request's 3 s
    EXPECT_TRUE(lines->gizmos().empty());
}
