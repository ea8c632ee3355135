// The page view's snap and its pages laid out afresh.
#include <gtest/gtest.h>

#include <any>

#include "NumberList.h"
#include "battle/BattleRoomManager.h"
#include "data/SaveDataCom.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "frame/FrameComponentTypes.h"
#include "frame/core/HostFacade.h"
#include "merge/ComposeGameController.h"
#include "screens/EventListener.h"
#include "screens/PageView.h"
#include "screens/PanelManager.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/ScrollableAreaController.h"
#include "screens/UIEventListener.h"
#include "services/ContrastTest.h"

using namespace screens;
using namespace screentest;

// Checks how a drag on a page list ends: the sensitivity decides whether the same drag turns the
// page or springs back. The list gets its data twice first, to show that page positions are
// rebuilt; then each case goes back to page 0, drags to one fixed position, lets go and steps the
// engine until the move is over.
TEST(PageView, SnapsAfterADragAndLaysOutItsPagesAfreshEachTime) {
    auto* pages = MakeList<PageView>(30, 25, true);  // one page of 30 in view
    pages->InitializeWithData(Items(3));
    ASSERT_EQ(pages->posList.size(), 3u);
    // Three pages are spread evenly over the normalized range 0 to 1; positions added to the old
    // ones would give six entries.
    pages->InitializeWithData(Items(3));
    EXPECT_EQ(pages->posList, (std::vector<float>{0, 0.5f, 1})) << "a second call starts from no pages";
    pages->SetPage(0);

    struct Case {
        float sensitivity;
        int page;
    } cases[] = {{0.4f, 1}, {0.3f, 0}};
    engine::ScrollRect* scroll = pages->GetComponent<engine::ScrollRect>();
    for (const Case& c : cases) {
        pages->SetPage(0);
        pages->sensitivity = c.sensitivity;
        engine::PointerEventData e;
        pages->OnBeginDrag(e);
        // By distance alone 0.2 belongs to page 0 (0.2 away, against 0.3 to page 1 at 0.5), so
        // turning the page in the first case is the sensitivity's doing.
        scroll->setHorizontalNormalizedPosition(0.2f);  // d = 0.6: no whole page
        pages->OnEndDrag(e);
        EXPECT_EQ(pages->currentPageIndex, c.page) << c.sensitivity;
        // 15 frames of 0.02 s make 0.3 s.
        engine::Application::StepFrames(15, 0.02f);  // a page change takes a quarter second
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), pages->posList[c.page], 1e-3) << c.sensitivity;
        EXPECT_TRUE(pages->stopMove);
    }
}
