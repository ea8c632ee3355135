// The quit dialog over a target-range match: the back key pauses the targets and the timer, cancelling
// resumes both; the dialog opens only when closed and Cancel closes only a shown one.
#include <gtest/gtest.h>

#include "match/QuitDialog.h"

namespace {

TEST(QuitDialog, BackKeyPausesTheMatchAndCancelResumesIt) {
    for (bool timed : {false, true}) {
        SCOPED_TRACE(timed ? "timed level" : "count level");
        bool targetsRunning = true, hudPaused = false, viewPaused = false, timer = true;
        TargetPause pause({[&](bool p) { viewPaused = p; }, [&](bool r) { targetsRunning = r; },
                           [&](bool p) { hudPaused = p; }, [&](bool e) { timer = e; }, timed});
        QuitDialog dialog;
        EXPECT_FALSE(dialog.Cancel());  // nothing shown yet
        ASSERT_TRUE(dialog.showQuit_View(&pause));
        EXPECT_FALSE(dialog.showQuit_View(&pause));  // opening: a second back key does nothing
        EXPECT_FALSE(targetsRunning);
        EXPECT_TRUE(hudPaused);
        EXPECT_TRUE(viewPaused);
        pause.Update();
        EXPECT_EQ(timer, !timed);
        EXPECT_FALSE(dialog.Cancel());  // still fading in
        dialog.FadeIn_Complete();
        EXPECT_FALSE(dialog.showQuit_View(&pause));
        ASSERT_TRUE(dialog.Cancel());
        dialog.FadeOut_Complete(&pause);
        EXPECT_TRUE(targetsRunning);
        EXPECT_FALSE(hudPaused);
        EXPECT_FALSE(viewPaused);
        EXPECT_TRUE(timer);
        pause.Update();
        EXPECT_TRUE(timer);
        EXPECT_TRUE(dialog.showQuit_View(&pause));  // closed: opens again
    }
}

}  // namespace
