// The level map's pages: the page it opens on and the arrows that turn them.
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
#include "match/MatchComponentTypes.h"
#include "screens/ChallengeView.h"
#include "screens/EnterViewPanel.h"
#include "screens/Panels.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/UIManager.h"

using namespace screens;
using namespace screentest;

namespace {

// Each row builds a new map and reads its page straight after showChallenge, with no frame in
// between, so the page must be settled inside that call. Nine records make three pages of four,
// four and one; no records still make one page. With level 8 passed the next is 9, on the page
// with index 2.
TEST_F(LevelMap, OpensOnThePageOfTheNextLevel) {
    struct Case {
        int records, maxLevel, pages, firstPage;
    } cases[] = {{0, 0, 1, 0},
                 {9, 0, 3, 0},
                 {9, 3, 3, 1},
                 {9, 5, 3, 1},
                 {9, 8, 3, 2},
                 // Past the last level the map stays on the last page.
                 {9, 20, 3, 2}};
    for (const Case& c : cases) {
        Reach(c.maxLevel);
        ChallengeView* view = MakeMap();
        view->showChallenge(Challenges(c.records), nullptr);
        EXPECT_EQ(view->pageCount(), c.pages) << c.records << " records, level " << c.maxLevel;
        EXPECT_EQ(view->currentPage(), c.firstPage) << c.records << " records, level " << c.maxLevel;
        // Removes this row's map, and the step after it lets the frame finish before the next row
        // makes another.
        engine::Destroy(&view->gameObject());
        engine::Application::Step(0.02f);
    }
}

// Six records fill one page of four and leave two for the second, whose other two cards have to be
// hidden. The same card objects serve both pages.
TEST_F(LevelMap, ArrowsTurnThePagesAndAShortPageHidesItsSpareCards) {
    Reach(0);
    ChallengeView* view = MakeMap();
    view->showChallenge(Challenges(6), nullptr);
    // Turning back on the first page must leave the index at 0, not make it negative.
    view->goToPrev();
    EXPECT_EQ(view->currentPage(), 0) << "no page before the first";
    view->goToNext();
    ASSERT_EQ(view->currentPage(), 1);
    // The first card of the second page follows the four of the first: 4 + 1 = 5.
    EXPECT_EQ(Card(view, 0)->id, 5);
    EXPECT_TRUE(Card(view, 1)->gameObject().activeSelf());
    EXPECT_FALSE(Card(view, 2)->gameObject().activeSelf());
    EXPECT_FALSE(Card(view, 3)->gameObject().activeSelf());
    view->goToNext();
    EXPECT_EQ(view->currentPage(), 1) << "no page after the last";
    view->goToPrev();
    // Card 2 was hidden on the short page, so coming back has to give it level 3 and also switch
    // it on again.
    EXPECT_EQ(Card(view, 2)->id, 3);
    EXPECT_TRUE(Card(view, 2)->gameObject().activeSelf()) << "a reused card is shown again";
}

}  // namespace
