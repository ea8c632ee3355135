// The battle pause: the freeze after the fade-in, and a close within the fade that leaves no freeze behind.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "match/BattlePause.h"

namespace {

struct Paused : ::testing::Test {
    BattlePause pause;
    bool input = true, stopShoot = false;
    void SetUp() override {
        pause.fadeIn = [] { return 0.5f; };
        pause.fadeOut = [] { return 0.3f; };
        pause.setInput = [this](bool on) { input = on; };
        pause.setStopShoot = [this](bool on) { stopShoot = on; };
    }
    // The time scale is global, and a test may end frozen, so it is set back for the tests that
    // follow.
    void TearDown() override { engine::Time::setTimeScale(1); }
    // Counts 60 frames to a second. The added half rounds to the nearest frame, since a product
    // just under a whole number would otherwise lose one.
    static void Seconds(float s) { engine::Application::StepFrames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(Paused, FreezesAfterTheFadeAndResumes) {
    pause.OnClickPause();
    EXPECT_FALSE(input);
    EXPECT_TRUE(stopShoot);
    Seconds(0.4f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Now 0.7 s after the click, past the 0.5 s fade.
    Seconds(0.3f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    pause.OnClickPause();
    // Time runs again within the click itself, while the input waits for the 0.3 s fade-out.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(input);
    Seconds(0.5f);
    EXPECT_TRUE(input);
    EXPECT_FALSE(stopShoot);
}

TEST_F(Paused, ACloseWithinTheFadeCancelsTheFreeze) {
    pause.OnClickPause();
    Seconds(0.2f);
    pause.OnClickPause();
    // Long enough for a freeze left pending from the first click, due at 0.5 s, to show.
    Seconds(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(input);
    EXPECT_FALSE(stopShoot);
    // Reopened before the input came back: it stays stopped.
    pause.OnClickPause();
    Seconds(0.1f);
    pause.OnClickPause();
    pause.OnClickPause();
    Seconds(0.2f);
    EXPECT_FALSE(input);
    EXPECT_TRUE(stopShoot);
    // By now 1.2 s have passed since the reopening, more than either fade, so the last click wins
    // and the pause ends frozen.
    Seconds(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
