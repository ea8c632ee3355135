/*
 * Checks the InputHelper reads for touches, mouse, tilt and the back button, and the MouseLock
 * component. A test queues engine input, steps the application so that it takes effect, and then
 * reads the static helpers. Where times matter, the length passed to Step sets the expected
 * numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "frame/input/InputHelper.h"
#include "frame/input/MouseLock.h"

namespace {

using engine::Application;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using Zt::Util::InputHelper;

// A finger that is lifted still counts in the frame it leaves, so a held press reads as released one frame
// after the lift.
TEST(InputHelperTest, PressReadsFollowTheTouchThroughItsFrames) {
    struct Frame {
        const char* name;
        int touches;
        bool press, pressed, uped;
        Vector3 pos;
    };
    const Frame frames[] = {
        {"down", 1, true, true, false, {30, 40, 0}},
        {"held", 1, true, false, false, {30, 40, 0}},
        {"lifted", 1, true, false, true, {35, 45, 0}},
        {"gone", 0, false, false, false, {0, 0, 0}},
    };
    Input::TouchDown(0, {30, 40});
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        // The flag serves as input as well as expectation: the row that expects uped is the one
        // that queues the lift before its step.
        if (f.uped) Input::TouchUp(0, {35, 45});
        Application::Step(1.0f / 60);
        EXPECT_EQ(InputHelper::touchCount(), f.touches);
        EXPECT_EQ(InputHelper::IsPress(), f.press);
        EXPECT_EQ(InputHelper::IsPressed(), f.pressed);
        EXPECT_EQ(InputHelper::IsUped(), f.uped);
        EXPECT_EQ(InputHelper::TouchPos(), f.pos);
    }
}

TEST(InputHelperTest, TouchTimesFallBackWhereTheTouchHasNoTimeOfItsOwn) {
    Application::Step(0.02f);
    EXPECT_FLOAT_EQ(InputHelper::TouchDeltaRev(), 1) << "no touch";
    EXPECT_FLOAT_EQ(InputHelper::TouchDeltaTime(), 0.02f) << "no touch: the frame time";

    Input::TouchDown(0, {1, 1});
    Application::Step(0.02f);
    EXPECT_FLOAT_EQ(InputHelper::TouchDeltaTime(), 0);
    EXPECT_FLOAT_EQ(InputHelper::TouchDeltaRev(), 1) << "a touch that just began: frame time over zero";
    // A time scale of zero makes the frame time zero while the held touch also has a zero time of
    // its own; the ratio falls back to 1 here too.
    engine::Time::setTimeScale(0);
    Application::Step(0.02f);
    EXPECT_FLOAT_EQ(InputHelper::TouchDeltaRev(), 1) << "paused: zero over zero";

    engine::Time::setTimeScale(1);
    Application::Step(0.02f);
    Input::TouchMove(0, {2, 2});
    Application::Step(0.02f);
    // Three steps of 0.02 lie between the touch's begin and its move, the paused one included, so
    // touch time ignores the time scale; the ratio is 0.02 / 0.06.
    EXPECT_NEAR(InputHelper::TouchDeltaTime(), 0.06f, 1e-5f);
    EXPECT_NEAR(InputHelper::TouchDeltaRev(), 1.0f / 3, 1e-5f);
}

// The engine's restart keeps the screen size, so the test puts it back.
struct ScreenSize {
    int w = engine::Screen::width(), h = engine::Screen::height();
    ~ScreenSize() { engine::Screen::SetResolution(w, h); }
};

TEST(InputHelperTest, PositionsAsScreenFractionsAndEveryTouch) {
    // Has to be built before SetResolution, as it saves the size it later restores.
    ScreenSize keep;
    engine::Screen::SetResolution(800, 400);
    Input::TouchDown(0, {200, 100});
    Input::TouchDown(1, {600, 300});
    Input::SetMousePosition({400, 300});
    Application::Step(1.0f / 60);

    // 200 / 800 and 100 / 400 both give 0.25; the mouse gives 400 / 800 and 300 / 400.
    EXPECT_EQ(InputHelper::TouchPos01(), Vector3(0.25f, 0.25f, 0));
    EXPECT_EQ(InputHelper::MousePos(), Vector3(400, 300, 0));
    EXPECT_EQ(InputHelper::MousePos01(), Vector3(0.5f, 0.75f, 0));
    EXPECT_EQ(InputHelper::TouchPosArray(), (std::vector<Vector3>{{200, 100, 0}, {600, 300, 0}}));
}

TEST(InputHelperTest, TiltAndTheBackButton) {
    Input::SetAcceleration({0.1f, -0.9f, 0.2f});
    Input::PressKey(KeyCode::Escape);
    Application::Step(1.0f / 60);
    EXPECT_EQ(InputHelper::tilt(), Vector3(0.1f, -0.9f, 0.2f));
    EXPECT_FALSE(InputHelper::IsPressedBackButton()) << "the back button is the key with code 32";

    Input::PressKey(KeyCode::Space);
    Application::Step(1.0f / 60);
    EXPECT_TRUE(InputHelper::IsPressedBackButton());
    Application::Step(1.0f / 60);
    EXPECT_FALSE(InputHelper::IsPressedBackButton()) << "only in the frame it went down";
}

TEST(MouseLockTest, HidesThePointerAgainEveryFrame) {
    engine::GameObject::Create("Lock")->AddComponent<MouseLock>();
    Application::Step(1.0f / 60);
    EXPECT_FALSE(engine::Cursor::visible);
    // Plays the part of other code that shows the pointer; hiding it once at startup would not
    // pass the next check.
    engine::Cursor::visible = true;
    Application::Step(1.0f / 60);
    EXPECT_FALSE(engine::Cursor::visible);
}

}  // namespace
