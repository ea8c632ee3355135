// The five-star panel the level map's rating prompt leads to, and what its answers store.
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
#include "match/EvaluationPanel.h"
#include "match/MatchComponentTypes.h"
#include "screens/EnterViewPanel.h"
#include "screens/Panels.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
#include "screens/UIManager.h"

using namespace screens;
using namespace screentest;

namespace {

// Each row opens a new panel, tries to rate without a star, may choose one and rate, then answers
// twice. The row tells which thanks are shown, what rating level is stored and whether the store
// opens.
TEST_F(LevelMap, TheFiveStarPanelTakesStarsAndAnswersOnce) {
    UIManager::isNewEvaluate = true;
    // The same button serves each number of stars, but the rows expect it to open the store page
    // for five; with two stars it just closes the panel.
    const std::string store = "EvaluationPanel(Clone)/Box/FeedBack/BtnRateOnStore";
    const std::string bg = "beside the box";
    struct Case {
        const char* star;  // the star pressed, by its name (its index); null for none
        bool feedback;     // the rate button shows the thanks
        bool storeText;    // ... with the way to the store (five stars) rather than the arrow
        std::string answer;
        // -1 means that no level asks any more; 25 is the level at which the question comes back.
        int assessmentAfter;
        bool storeOpened;
    } cases[] = {
        {"4", true, true, store, -1, true}, {"1", true, false, store, -1, false},
        {"4", true, true, bg, 25, false},  // five stars and a press beside: asked again later
        {"2", true, false, bg, -1, false},  {nullptr, false, false, bg, -1, false},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.star ? c.star : "no star") + " then " + c.answer;
        // Set to 7 for each row, a value no row expects at the end, so an answer that stores
        // nothing is noticed.
        Global::setAssessmentLevel(7);
        // The list of opened pages keeps growing over the rows, so the check below compares its
        // growth and not its size.
        const std::size_t urls = engine::Device::openedUrls().size();
        int entries = 0;
        EvaluationPanel* panel = EvaluationPanel::Open([&] { ++entries; }, 0);
        ASSERT_NE(panel, nullptr);
        engine::Application::StepFrames(2, 0.02f);
        EXPECT_EQ(panel->rateLook(), "btn_gray") << label;
        // A press lands at the next frame.
        auto press = [](const std::string& path) {
            const bool pressed = engine::EventSystem::current().PressPath(path);
            engine::Application::StepFrames(2, 0.02f);
            return pressed;
        };
        // Clears the traces of earlier rows, so that the hint found below was played by this row's
        // panel.
        traced.clear();
        EXPECT_TRUE(press("EvaluationPanel(Clone)/Box/BtnRate")) << label;
        EXPECT_FALSE(panel->feedBack->activeSelf()) << "no star chosen: only the hint plays; " << label;
        EXPECT_TRUE(Traced("UnPack/EvaluationPanel: no star chosen yet")) << label;
        if (c.star) {
            // Stars are named by index from 0: "4" is the fifth star and gives a selectIndex of 5.
            ASSERT_TRUE(press(std::string("EvaluationPanel(Clone)/Box/Stars/") + c.star)) << label;
            const int n = std::stoi(c.star);
            EXPECT_EQ(panel->selectIndex, n + 1) << label;
            EXPECT_EQ(panel->rateLook(), "btn_red") << label;
            // The stars up to the chosen one light up: for "2" those at 0, 1 and 2 are on, and 3
            // and 4 stay off.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(panel->imgStarList[static_cast<std::size_t>(i)]->activeSelf(), i <= n)
                    << label << i;
            EXPECT_TRUE(press("EvaluationPanel(Clone)/Box/BtnRate")) << label;
        }
        // In the row without a star the rate button was pressed only once, with no effect, so the
        // thanks and both of their variants stay hidden.
        EXPECT_EQ(panel->feedBack->activeSelf(), c.feedback) << label;
        EXPECT_EQ(panel->text->activeSelf(), c.feedback && c.storeText) << label;
        EXPECT_EQ(panel->arrow->activeSelf(), c.feedback && !c.storeText) << label;
        AnswerFiveStar(c.answer);
        // A second answer before the panel is gone.
        if (c.answer == bg)
            panel->OnBackground();
        else
            panel->OnRateOnStore();
        engine::Application::StepFrames(2, 0.02f);
        // Two answers were given, yet the count must be 1; a second run would enter the level
        // twice.
        EXPECT_EQ(entries, 1) << "the card's level entry runs once; " << label;
        EXPECT_EQ(Global::assessmentLevel(), c.assessmentAfter) << label;
        EXPECT_EQ(engine::Device::openedUrls().size(), urls + (c.storeOpened ? 1 : 0)) << label;
        // Without an opening in this row, the last page in the list would belong to an earlier
        // one, or the list could be empty.
        if (c.storeOpened) {
            EXPECT_EQ(engine::Device::openedUrls().back(), SettingView::StorePage());
        }
        EXPECT_EQ(engine::GameObject::Find("EvaluationPanel(Clone)"), nullptr) << label;
    }
}

}  // namespace
