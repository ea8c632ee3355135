// The quit dialog over a target-range match: the back key pauses the targets and the timer, cancelling
// resumes both; the dialog opens only when closed and Cancel closes only a shown one.
#include <gtest/gtest.h>

#include "battle/PracticeShootView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "frame/input/DragProcessor.h"
#include "match/QuitDialog.h"
#include "match/QuitView.h"
#include "match/TargetPause.h"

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

// Over a battle the dialog holds the whole fight: the monsters and every clock on game time stand still and
// the shooter takes no finger, and the close gives back what was there before (a revive offer keeps its own
// hold).
TEST(QuitDialog, OverABattleTheFightStandsStillUntilTheDialogCloses) {
    for (float before : {1.0f, 0.0f}) {
        SCOPED_TRACE(before == 1 ? "a running fight" : "a fight held by its revive offer");
        engine::Time::setTimeScale(before);
        Zt::Util::DragProcessor::IsActivated = true;
        engine::GameObject::Create("Battle")->AddComponent<PracticeShootView>();
        auto* quit = engine::GameObject::Create("Quit")->AddComponent<QuitView>();
        engine::Application::StepFrames(1);
        int monsterSteps = 0;
        auto step = engine::Tweens::DelayedCall(0.5f, [&] { ++monsterSteps; });
        quit->showQuit_View();
        EXPECT_TRUE(quit->Pause);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_FALSE(Zt::Util::DragProcessor::IsActivated);
        engine::Application::StepFrames(60);
        EXPECT_EQ(monsterSteps, 0) << "nothing on game time moves";
        EXPECT_EQ(quit->Status(), QuitStatus::FadeIn_End) << "the dialog's own steps run on real time";
        quit->CanelShootQuit();
        engine::Application::StepFrames(5);
        EXPECT_FALSE(quit->Pause);
        EXPECT_EQ(engine::Time::timeScale(), before);
        EXPECT_TRUE(Zt::Util::DragProcessor::IsActivated);
        engine::Application::StepFrames(60);
        EXPECT_EQ(monsterSteps, before == 1 ? 1 : 0);
        step.Kill();
        engine::Time::setTimeScale(1);
    }
}

}  // namespace
