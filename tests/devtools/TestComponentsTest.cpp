// The touch trail, the destruction test's refused call and the snapping scrollbar.
#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/TestComponents.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Shader.h"
#include "support/ZipFixture.h"

// Covers several test behaviours through one shared header, by building objects in code, stepping
// simulated frames and reading state or captured log lines. Time is counted in frames, 60 to the
// second, so each delay set or assumed here has to match the number of frames stepped after it.
// Objects that refer to one another are wired up before the first frame.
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
    for (engine::Vector3 p :
         {engine::Vector3{0, 0, 0}, {0.005f, 0.005f, 0}, {0, 0.02f, 0}, {10, 10, 0}, {20, 5, 0}})
        lines->addPoint(p);
    ASSERT_EQ(lines->gizmos().size(), 3u);
    EXPECT_EQ(lines->points().size(), 3u);
    // Segments join neighbouring points, so three points give two; with no list or a single point
    // there is nothing to join.
    EXPECT_EQ(lines->OnDrawGizmos().size(), 2u);
    EXPECT_TRUE(GLDrawLines::DrawConnectingLines(nullptr).empty());
    std::vector<engine::Vector3> one{{1, 1, 0}};
    EXPECT_TRUE(GLDrawLines::DrawConnectingLines(&one).empty());

    lines->clearPoint();
    engine::Application::StepFrames(60);  // 1 s
    lines->clearPoint();
    // Added after both requests, yet the first one removes it as well: clearing empties the whole
    // trail, not just the points present when it was asked for.
    lines->addPoint({5, 5, 0});
    EXPECT_EQ(lines->gizmos().size(), 4u);
    engine::Application::StepFrames(125);  // past the first request's 3 s
    EXPECT_TRUE(lines->gizmos().empty());
    lines->addPoint({6, 6, 0});
    // At 185 frames the first request, due at 3 s, has fired; the second, made at 1 s, fires at 4
    // s, and 255 frames reach 4.25 s. The point added in between shows that the second request was
    // not cancelled.
    engine::Application::StepFrames(70);  // past the second request's 3 s
    EXPECT_TRUE(lines->gizmos().empty());
}

// Runs the manager with the destruction set before and after its call on the tested object. The
// expected outcome flips between the two delays, so the call has to fall after 3 s and within the
// frames stepped.
TEST(DestructionTest, TheCallAfterTheDestructionIsRefusedAndAnEarlierOneMoves) {
    struct Case {
        float destroyDelay;
        bool refused;
    };
    for (Case c : {Case{3.0f, true}, Case{6.0f, false}}) {
        auto* target = engine::GameObject::Create("target");
        target->transform().setPosition({4, 5, 6});
        auto* plugin = target->AddComponent<Zt::Test::PluginDestoryObject>();
        auto* manager = engine::GameObject::Create("manager")->AddComponent<Zt::Test::DestoryTestManager>();
        manager->pObj = plugin;
        manager->destroyDelay = c.destroyDelay;
        engine::LogCapture log;
        // 310 frames are about 5.17 s: past the 3 s destruction, but short of the 6 s one, so in
        // the second case target is still alive for the position check.
        engine::Application::StepFrames(60 * 5 + 10);
        // The flag works both ways: the exception has to be logged in the first case and has to be
        // absent in the second.
        EXPECT_EQ(log.Contains("MissingReferenceException"), c.refused) << c.destroyDelay;
        if (!c.refused) {
            EXPECT_EQ(target->transform().position().x, 0.0f);
        }
        // Brings each case to 400 frames, about 6.67 s, so that the 6 s destruction also falls
        // inside its own case.
        engine::Application::StepFrames(90);
    }
    // Without a tested object nothing is scheduled.
    auto* idle = engine::GameObject::Create("idle")->AddComponent<Zt::Test::DestoryTestManager>();
    // A new capture starts here, so the exception expected in the first case is not counted
    // against the idle manager.
    engine::LogCapture log;
    engine::Application::StepFrames(400);
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0);
    (void)idle;
}

TEST(SnappingScrollbar, ReleasesToTheNearestQuarterAndButtonsPickOne) {
    // Stops are a quarter apart. 0.125 lies exactly between 0 and 0.25 and goes down, 0.2 goes up
    // to 0.25, and 0.9 is nearer to 1 than to 0.75.
    const std::pair<float, float> snaps[] = {{0.1f, 0},    {0.125f, 0},   {0.2f, 0.25f},
                                             {0.5f, 0.5f}, {0.8f, 0.75f}, {0.9f, 1}};
    for (auto [v, want] : snaps) EXPECT_FLOAT_EQ(::Test::SnapTarget(v), want) << v;

    // The leading :: is needed because a test body is a member of a class derived from
    // testing::Test, where plain Test would name that base.
    auto* bar = engine::GameObject::Create("bar")->AddComponent<::Test>();
    bar->value = 0.7f;
    bar->OnPointerUp();
    // Release starts a movement rather than a jump; 120 frames give it 2 s to reach 0.75 and stop.
    engine::Application::StepFrames(120);
    EXPECT_FLOAT_EQ(bar->value, 0.75f);
    EXPECT_FALSE(bar->moving());

    engine::LogCapture log;
    // There is no button 9: an error is logged and the target keeps the 0.75 of the release.
    bar->OnButtonClick(9);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "!!!!!"));
    EXPECT_FLOAT_EQ(bar->target(), 0.75f);
    // Button numbers count from 1, so button 2 is the second stop: (2 - 1) * 0.25 = 0.25.
    bar->OnButtonClick(2);
    engine::Application::StepFrames(120);
    EXPECT_FLOAT_EQ(bar->value, 0.25f);
}

TEST(TestBehaviours, FollowingKeepsTheOffsetUnzipDropsTheLeadingFolderAndJumpNamesTheScene) {
    auto* target = engine::GameObject::Create("target");
    target->transform().setPosition({1, 2, 3});
    // The follower stands at (1, 0, 0), which is (0, -2, -3) from the target; keeping that offset
    // from (5, 5, 5) gives (5, 3, 2).
    auto* follower = engine::GameObject::Create("follower")->AddComponent<FollowingTest>();
    follower->transform().setPosition({1, 0, 0});
    follower->m_target = &target->transform();
    // The offset is taken in this frame, so it has to run before the target moves.
    engine::Application::StepFrames(1);
    target->transform().setPosition({5, 5, 5});
    engine::Application::StepFrames(1);
    EXPECT_FLOAT_EQ(follower->transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(follower->transform().position().y, 3.0f);
    EXPECT_FLOAT_EQ(follower->transform().position().z, 2.0f);

    auto dir = std::filesystem::path(engine::Application::persistentDataPath());
    testsupport::WriteZip((dir / "pack.zip").string(), {{"StreamingAssets/Config/a.txt", "alpha"}});
    auto* unzip = engine::GameObject::Create("unzip")->AddComponent<UnzipTest>();
    unzip->zipPath = (dir / "pack.zip").string();
    unzip->targetFolder = (dir / "out").string();
    engine::Application::StepFrames(1);
    EXPECT_TRUE(unzip->unpacked);
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "Config" / "a.txt"));

    auto* jump = engine::GameObject::Create("jump")->AddComponent<JumpTest>();
    engine::LogCapture log;
    jump->Next();
    EXPECT_EQ(jump->cur, "Empty");
    jump->Pre();
    EXPECT_EQ(jump->cur, "Basic");
}

TEST(TestBehaviours, AnimationTestPlaysClipsInTurnAndPlayAllWrapsAShorterBowList) {
    // Keeps the clips alive, because the animations are handed plain pointers to them.
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    auto clip = [&](const char* name) {
        clips.push_back(std::make_shared<engine::AnimationClip>(name, 1.0f));
        return clips.back().get();
    };
    auto* body = engine::GameObject::Create("body");
    auto* own = body->AddComponent<engine::Animation>();
    for (const char* n : {"idle", "aim", "fire"}) own->AddClip(clip(n), n);
    auto* bow = engine::GameObject::Create("bow")->AddComponent<engine::Animation>();
    bow->AddClip(clip("draw"), "draw");
    auto* test = body->AddComponent<AnimationTest>();
    test->bow_anim = bow;
    engine::Application::StepFrames(1);
    EXPECT_EQ(test->animNames(), (std::vector<std::string>{"idle", "aim", "fire"}));
    EXPECT_EQ(own->GetState("aim")->wrapMode(), engine::WrapMode::Loop);

    for (const char* want : {"idle", "aim", "fire", "idle"}) {
        test->PlayAnimation();
        EXPECT_TRUE(own->IsPlaying(want)) << want;
    }
    // Repeated calls move on through the body's three clips, while the bow has to fall back on its
    // single one each time.
    for (int i = 0; i < 3; ++i) {
        test->PlayAll();
        EXPECT_TRUE(bow->IsPlaying("draw"));
    }
}
