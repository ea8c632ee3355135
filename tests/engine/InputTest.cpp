/*
 * Feeds touches, keys, buttons, a mouse and sensor values into the static Input state and reads
 * them back after whole frames. Fed events wait for the next Application::Step, so the tests feed
 * first, call Frame, then assert. They count touches and name finger ids, so they need an Input
 * with nothing left in it at the start.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Object.h"

namespace {
using namespace engine;

void Frame() {
    // The 0.1 s given here is what a touch's deltaTime is checked against.
    Application::Step(0.1f);
}

TEST(Input, TouchPhasesAcrossFrames) {
    Input::TouchDown(3, {10, 10});
    Input::TouchMove(3, {15, 12});
    Input::TouchUp(3, {15, 12});
    EXPECT_EQ(Input::touchCount(), 0);  // nothing before the next frame

    // Down, move and up were all fed before this frame, yet it shows only Began at the down
    // position. One phase comes out per frame and the others wait their turn.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // touches drive the mouse while no mouse is fed
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 10, 0}));

    Frame();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // From (10, 10) to (15, 12) is a step of (5, 2).
    EXPECT_EQ(t.deltaPosition, (Vector2{5, 2}));
    EXPECT_NEAR(t.deltaTime, 0.1f, 1e-5);
    EXPECT_TRUE(Input::GetMouseButton(0));

    // An ended touch can still be read during this frame. It is gone in the next, so index 0 is
    // then out of range.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), Exception);
}

TEST(Input, TwoFingersAndStationary) {
    Input::TouchDown(0, {1, 1});
    Input::TouchDown(1, {2, 2});
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // Ids 0 and 1 are held by touches, so 2 is the first free one.
    EXPECT_EQ(Input::FreeFingerId(), 2);
}

TEST(Input, KeysAndNamedButtonsGoDownHeldUp) {
    // PressKey and PressButton let go by themselves a frame later, while KeyDown holds A until it
    // is released.
    Input::PressKey(KeyCode::Escape);
    Input::KeyDown(KeyCode::A);
    Input::PressButton("Fire1");
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_FALSE(Input::GetButtonDown("Fire2"));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_EQ(static_cast<int>(KeyCode::Space), 32);
}

// The fire buttons follow their mouse buttons, and a touch holds mouse button 0: a tap goes down and up on
// "Fire1" alone, a fed right button holds "Fire2" while it is down.
TEST(Input, FireButtonsFollowTheirMouseButtonsAndATouch) {
    Input::TouchDown(0, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_FALSE(Input::GetButton("Fire2"));
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1")) << "held, not pressed again";
    Input::TouchUp(0, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_FALSE(Input::GetButton("Fire1"));
    Input::MouseDown(1);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire2"));
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButton("Jump")) << "other names follow no mouse button";
    Input::MouseUp(1);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Fire2"));
}

TEST(Input, FedMouseAndSensors) {
    Input::SetMousePosition({5, 6});
    Input::MouseDown(1);
    Input::SetAcceleration({0.1f, 0.2f, -0.9f});
    Gyroscope g;
    g.rotationRate = {1, 2, 3};
    Input::SetGyro(g);
    // Set through the returned reference after the sample was fed: the frame that takes the sample
    // in must not turn it off.
    Input::gyro().enabled = true;
    Frame();
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse1));
    EXPECT_EQ(Input::mousePosition(), (Vector3{5, 6, 0}));
    EXPECT_EQ(Input::acceleration(), (Vector3{0.1f, 0.2f, -0.9f}));
    EXPECT_EQ(Input::gyro().rotationRate, (Vector3{1, 2, 3}));
    EXPECT_TRUE(Input::gyro().enabled);

    Application::Reset();
    EXPECT_FALSE(Input::mousePresent());
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::gyro().enabled);
}

}  // namespace
