// The boot object and the splash take their layout (the horizontal version) from the one test-group switch.
#include <gtest/gtest.h>

#include "Wiring.h"
#include "frame/FrameHooks.h"
#include "services/ContrastTest.h"

TEST(LayoutSwitch, BootAndSplashFollowTheTestGroupsSwitch) {
    host::Wiring wiring = host::Wiring::Install(host::BuildServices(nullptr));
    for (bool horizontal : {true, false, true}) {
        SCOPED_TRACE(horizontal);
        tarnix::ContrastTest::switches.isHorizontalVersion = horizontal;
        ASSERT_TRUE(FrameHooks::Get().boot.isHorizontalVersion);
        ASSERT_TRUE(FrameHooks::Get().splash.horizontalVersion);
        EXPECT_EQ(FrameHooks::Get().boot.isHorizontalVersion(), horizontal);
        EXPECT_EQ(FrameHooks::Get().splash.horizontalVersion(), horizontal);
    }
}
