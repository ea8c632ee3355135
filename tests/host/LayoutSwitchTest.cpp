// The boot object and the splash take their layout (the horizontal version) from the one test-group switch.
#include <gtest/gtest.h>

#include "Boot.h"
#include "GameWiring.h"
#include "frame/boot/BootHooks.h"
#include "frame/splash/SplashHooks.h"
#include "services/ContrastTest.h"

TEST(LayoutSwitch, BootAndSplashFollowTheTestGroupsSwitch) {
    host::WireStartup(nullptr);
    host::WireGame();
    for (bool horizontal : {true, false, true}) {
        SCOPED_TRACE(horizontal);
        tarnix::ContrastTest::switches.isHorizontalVersion = horizontal;
        ASSERT_TRUE(BootHooks::Get().isHorizontalVersion);
        ASSERT_TRUE(SplashHooks::Get().horizontalVersion);
        EXPECT_EQ(BootHooks::Get().isHorizontalVersion(), horizontal);
        EXPECT_EQ(SplashHooks::Get().horizontalVersion(), horizontal);
    }
    host::UnwireStartup();
}
