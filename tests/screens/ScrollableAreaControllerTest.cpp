// The pooled list: its spare row, its rebinding and how its slots adapt to the screen.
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
#include "screens/PageView.h"
#include "screens/PanelManager.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/ScrollableAreaController.h"
#include "screens/ScrollableCell.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/UIEventListener.h"
#include "services/ContrastTest.h"

using namespace screens;
using namespace screentest;

// Builds real pooled lists with the shared list helpers, moves their content or the screen size,
// and reads back which cells exist, what they show and where they sit. The first test follows a
// vertical list through a small scroll, a jump past the end, a return and a rebind to fewer items.
// The second runs a table of layouts through Init, then binds ten items to see the adapted slot
// used for placing cells. In both, Init comes before InitializeWithData, since the visible row
// count and the slot size are settled there. After content is moved, one engine step has to pass
// before the cells are rebound.
TEST(ScrollList, KeepsOneSpareRowAndRebindsAsItScrolls) {
    auto* list = MakeList<ScrollableAreaController>(100, 125, false);  // five rows of 25
    list->Init();
    ASSERT_EQ(list->visibleCellsRowCount, 5);
    list->InitializeWithData(Items(100));
    EXPECT_EQ(list->cellsInUse().size(), 6u) << "100 items over 5 rows keep 6 cells";
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    engine::RectTransform& content = *list->content;
    // An offset of 76 is three whole rows of 25 plus 1, so the first bound row becomes 3. The
    // extra unit keeps the position clear of the row boundary.
    content.setLocalPosition({0, 25 * 3 + 1, 0});
    // Moving the content does not rebind by itself here; the list picks up the new position during
    // the frame.
    engine::Application::Step(0.02f);
    EXPECT_EQ(list->initialIndex, 3);
    EXPECT_EQ(Shown(*list), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    content.setLocalPosition({0, 25 * 200, 0});  // far past the end
    engine::Application::Step(0.02f);
    // The offset alone would give row 200. The index is held at 94, which is 100 items less the 6
    // cells, so the last cell shows item 99 and no cell runs past the data.
    EXPECT_EQ(list->initialIndex, 94);
    EXPECT_EQ(Shown(*list).back(), 99);
    content.setLocalPosition({0, 25, 0});  // back up
    engine::Application::Step(0.02f);
    EXPECT_EQ(list->initialIndex, 1);
    std::vector<int> back = Shown(*list);
    // After the jump back the cells may stand in the list in another order than their data. Only
    // the set of bound items matters, so it is sorted before comparing.
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // A list shorter than its view keeps its rows; the spare cells stay hidden.
    content.setLocalPosition({0, 0, 0});
    list->InitializeWithData(Items(3));
    engine::Application::Step(0.02f);
    int visible = 0;
    // Cells in use may be inactive, so the rows on show are counted by active state and not by the
    // size of the list.
    for (auto& c : list->cellsInUse()) visible += c->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(visible, 3);
    // Three items need fewer cells than the six made for the long list. Cells in use and pooled
    // cells are added up because the split between them may change, while their sum must stay at
    // 6.
    EXPECT_EQ(list->cellsInUse().size() + list->pooledCells(), 6u) << "rebinding makes no new cells";
}

// How a list's slots adapt to the screen: the scale for a screen wider than the reference's shape, and the
// column change of each list shape. Each case also places the cell of data index 1 with the adapted slot.
TEST(ScrollList, SlotsAdaptToTheScreenByScaleOrByColumns) {
    // One row of the table: the list's settings and the screen first, then what Init must leave in
    // the list. The values are filled in by position, so a new field has to go at the same place
    // in each row.
    struct Case {
        const char* name;
        AdapationType type;
        bool horizontal, reverse;
        int columns;
        engine::Vector2 reference;
        int screenW, screenH;
        // What comes out.
        float scale, cellWidth, cellHeight, offsetX, offsetY;
        // The scale rows keep their single column. The column rows end with 3, since a view of 100
        // holds three whole slots of 30 and the 10 left over widens each slot to 100/3.
        int columnsAfter;
        // In the wide scale row the field cellOffset stays 5, but the cell sits at 10 because the
        // offset is multiplied by the scale of 2, and one row down subtracts the grown height of
        // 60. In the vertical column row, index 1 is the second column of the same row: 20/3 +
        // 100/3 = 40 across, with y still 5.
        engine::Vector2 cell1;  // the local position of the cell of data index 1
    } cases[] = {
        {"scale, a wide screen",
         AdapationType::Scale,
         false,
         false,
         1,
         {1080, 1920},
         2160,
         1920,  //
         2,
         60,
         60,
         5,
         5,
         1,
         {10, 10 - 60}},
        {"scale, the reference's shape",
         AdapationType::Scale,
         false,
         false,
         1,
         {1080, 1920},
         540,
         960,  //
         1,
         30,
         30,
         5,
         5,
         1,
         {5, 5 - 30}},
        {"scale, a tall screen",
         AdapationType::Scale,
         false,
         false,
         1,
         {1080, 1920},
         1080,
         2400,  //
         1,
         30,
         30,
         5,
         5,
         1,
         {5, 5 - 30}},
        {"columns, vertical",
         AdapationType::ModifyColumns,
         false,
         false,
         1,
         {1080, 1920},
         1080,
         1920,  //
         1,
         100.0f / 3,
         30,
         20.0f / 3,
         5,
         3,
         {40, 5}},
        {"columns, horizontal growing up",
         AdapationType::ModifyColumns,
         true,
         true,
         1,
         {1080, 1920},
         1080,
         1920,
         1,
         30,
         100.0f / 3,
         5,
         20.0f / 3,
         3,
         {5, 20.0f / 3 - 100.0f / 3}},
        {"columns, horizontal at the reference height",
         AdapationType::ModifyColumns,
         true,
         false,
         3,
         {300, 100},
         1080,
         1920,
         1,
         30,
         100.0f / 3,
         5,
         20.0f / 3,
         3,
         {5, 20.0f / 3 - 100.0f / 3}},
        {"columns, horizontal at twice the reference height",
         AdapationType::ModifyColumns,
         true,
         false,
         3,
         {300, 200},
         1080,
         1920,
         1,
         30,
         50.0f / 3,
         5,
         10.0f / 3,
         3,
         {5, 10.0f / 3 - 50.0f / 3}},
    };
    // The scale compares shapes, not sizes. 2160 by 1920 is 1.125 wide per unit of height against
    // 0.5625 for the reference, which gives 2. 540 by 960 has the reference's shape and gives 1,
    // and the taller 1080 by 2400 (0.45) also stays at 1 and does not shrink. In the last two rows
    // only the reference height differs, 100 and then 200, and the slot height halves from 100/3
    // to 50/3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen, the canvas and the list's settings must all be in place before Init, which
        // works out the adapted slot from them.
        engine::Screen::SetResolution(c.screenW, c.screenH);
        auto* list = MakeList<ScrollableAreaController>(100, 100, c.horizontal);
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = c.reference;
        list->canvasRec = static_cast<engine::RectTransform*>(&canvas->transform());
        list->adapationType = c.type;
        list->Reverse = c.reverse;
        list->NUMBER_OF_COLUMNS = c.columns;
        list->cellWidth = list->cellHeight = 30;
        list->cellOffset = {5, 5};
        list->Init();
        EXPECT_FLOAT_EQ(list->adaptationScale, c.scale);
        // Init writes the adapted size back into the same fields that held the 30 set above, so
        // these checks read results and not the inputs.
        EXPECT_NEAR(list->cellWidth, c.cellWidth, 1e-3);
        EXPECT_NEAR(list->cellHeight, c.cellHeight, 1e-3);
        EXPECT_NEAR(list->cellOffset.x, c.offsetX, 1e-3);
        EXPECT_NEAR(list->cellOffset.y, c.offsetY, 1e-3);
        EXPECT_EQ(list->NUMBER_OF_COLUMNS, c.columnsAfter);
        list->InitializeWithData(Items(10));
        // A fatal check, because the next line steps to the second cell and would run off a
        // shorter list.
        ASSERT_GE(list->cellsInUse().size(), 2u);
        // A freshly bound list starts at data index 0, so its second cell carries index 1.
        const engine::Transform& cell1 = (*std::next(list->cellsInUse().begin()))->transform();
        EXPECT_NEAR(cell1.localPosition().x, c.cell1.x, 1e-3);
        EXPECT_NEAR(cell1.localPosition().y, c.cell1.y, 1e-3);
        EXPECT_NEAR(cell1.localScale().x, c.scale, 1e-5) << "the cells grow with the slots";
        // Each case builds its own list and canvas, so both go before the next one sets another
        // screen.
        engine::Destroy(&list->gameObject());
        engine::Destroy(canvas);
    }
    // The resolution is global to the engine and would carry over into tests that run later in the
    // same program.
    engine::Screen::SetResolution(1080, 1920);
}
