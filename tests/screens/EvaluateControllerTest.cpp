// The battle mode's rating prompt at its levels, and what its answers store.
#include <gtest/gtest.h>

#include "ContentBlueprints.h"
#include "LevelMapFixture.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "economy/EconomyComponentTypes.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "frame/FrameComponentTypes.h"
#include "frame/boot/Global.h"
#include "match/EvaluateController.h"
#include "match/MatchComponentTypes.h"
#include "screens/EnterViewPanel.h"
#include "screens/Panels.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/SettingView.h"
#include "screens/UIManager.h"

using namespace screens;
using namespace screentest;

namespace {

// Walks one player through levels 23, 24 and 49. DoEvaluate returns true when it puts up the
// prompt and false when the caller should carry on; answering Later moves the next prompt to a
// higher level, and going to the store ends the asking.
TEST_F(LevelMap, TheBattlePromptAsksAtItsLevelsAndItsAnswersAreKept) {
    morlen::GlobalConfig& cfg = morlen::SaveManager::Instance()->globalConfig;
    // The config belongs to a singleton that outlives a test, so an earlier rating or a postponed
    // level would change what happens here.
    cfg = {};
    Reach(23);
    EXPECT_FALSE(EvaluateController::DoEvaluate({}, {})) << "not a prompt level: the entry goes on";
    Reach(24);
    int later = 0;
    // Asserted, since the rest of the test presses buttons that exist only if the prompt was
    // opened.
    ASSERT_TRUE(EvaluateController::DoEvaluate({}, [&] { ++later; }));
    engine::Application::StepFrames(2, 0.02f);
    ASSERT_NE(engine::GameObject::Find("EvaluationOfPrompt(Clone)"), nullptr);
    EXPECT_TRUE(engine::EventSystem::current().PressPath("EvaluationOfPrompt(Clone)/Box/BtnLater"));
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_EQ(later, 1);
    // Later at level 24 stores 49 as the next level to ask at, which is why the test goes there
    // next.
    EXPECT_EQ(cfg.alertEvaluateLv, 49);
    EXPECT_EQ(engine::GameObject::Find("EvaluationOfPrompt(Clone)"), nullptr);
    Reach(49);
    // Both callbacks are empty this time; the answer still has to be stored and the store page
    // opened.
    ASSERT_TRUE(EvaluateController::DoEvaluate({}, {}));
    engine::Application::StepFrames(2, 0.02f);
    EXPECT_TRUE(engine::EventSystem::current().PressPath("EvaluationOfPrompt(Clone)/Box/BtnGo"));
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_TRUE(cfg.isEvaluate);
    EXPECT_EQ(engine::Device::openedUrls().back(), SettingView::StorePage());
    // Levels 24 and 49 both brought the prompt up earlier in this test, so it is the isEvaluate
    // flag, not the level, that holds it back now.
    for (int level : {6, 24, 49}) {
        Reach(level);
        EXPECT_FALSE(EvaluateController::DoEvaluate({}, {})) << "a rated player is not asked again";
    }
}

}  // namespace
