// The loading overlay's bar and digits, the tutorial's variants and hints, the pooled list and the page view,
// and the coin burst.
#include <gtest/gtest.h>

#include <any>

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
#include "screens/Loading.h"
#include "screens/PanelManager.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/ScrollLists.h"
#include "screens/Settings.h"
#include "screens/Tutorial.h"
#include "screens/UIEventListener.h"
#include "screens/Widgets.h"
#include "services/ContrastTest.h"

using namespace screens;

namespace {

// A loading overlay with ten digit pictures "0" to "9" and its mediator on the facade.
struct Overlay {
    LoadingView* view = nullptr;
    // The images are handed bare pointers to these sprites, so the overlay keeps them alive for as
    // long as it exists. Shared pointers also let the vector grow without moving a sprite.
    std::vector<std::shared_ptr<engine::Sprite>> digits;
    Overlay() {
        engine::GameObject* root = engine::GameObject::Create("KpLoadingRoot");
        view = root->AddComponent<LoadingView>();
        view->goPoint = engine::GameObject::Create("Point", &root->transform());
        // Hidden at the start, so that a visible point later proves the "in" notification was
        // handled.
        view->goPoint->SetActive(false);
        view->progressImg =
            engine::GameObject::Create("Bar", &root->transform())->AddComponent<engine::Image>();
        view->progressImg->setFillAmount(0);
        auto image = [&](const char* name) {
            return engine::GameObject::Create(name, &root->transform())->AddComponent<engine::Image>();
        };
        view->number_percentile = image("Hundreds");
        view->number_tenths = image("Tens");
        view->number_theunit = image("Units");
        engine::GameObject* numbers = engine::GameObject::Create("Numbers", &root->transform());
        view->numberPoint = &numbers->transform();
        // Child n carries the picture of digit n, and the sprite's name is the digit itself, which
        // lets Shown read the number back as text.
        for (int n = 0; n < 10; ++n) {
            digits.push_back(std::make_shared<engine::Sprite>(std::to_string(n), engine::Vector2{20, 30}));
            auto* img = engine::GameObject::Create(std::to_string(n), &numbers->transform())
                            ->AddComponent<engine::Image>();
            img->setSprite(digits.back().get());
        }
        // Registered last, when the view's fields are filled, so no notification can reach a
        // half-built overlay.
        ZtCore::HostFacade::Instance().RegisterMediator(
            std::make_shared<LoadingMediator>(LoadingMediator::NAME, root));
    }
    // The facade outlives the test, so the mediator is taken off it here; the next overlay
    // registers under the same name.
    ~Overlay() { ZtCore::HostFacade::Instance().RemoveMediator(LoadingMediator::NAME); }
    // What the digits show: "" for a hidden image.
    std::string Shown() const {
        // Reads from hundreds to units, skipping hidden images: for 42 the hundreds image is off
        // and the sprites "4" and "2" give "42". A visible hundreds image counts as "1" whatever
        // its sprite, since a percentage has no other digit there.
        std::string s;
        for (auto* img :
             {view->number_percentile.get(), view->number_tenths.get(), view->number_theunit.get()})
            if (img->gameObject().activeSelf())
                s += img == view->number_percentile.get() ? "1" : img->sprite()->name();
        return s;
    }
};

// Sends through the facade to the registered mediator, as the game would, instead of calling the
// view. The type tells "in" from "out" for "loading"; "loadpro" carries its value in the body and
// leaves the type empty.
void Send(const std::string& name, std::any body, const std::string& type = {}) {
    ZtCore::HostFacade::Instance().SendNotification(name, std::move(body), type);
}

}  // namespace

// One overlay is taken through a whole life: shown, eased to a half, filled, held full and hidden.
// The steps build on each other, so their order matters.
TEST(Loading, BarEasesToTheReportAndSnapsFullFromNinetyPercent) {
    Overlay o;
    Send("loading", std::string("mute"), "");
    EXPECT_FALSE(o.view->goPoint->activeSelf()) << "an empty type is ignored";
    Send("loading", std::string("mute"), "in");
    EXPECT_TRUE(o.view->goPoint->activeSelf());
    EXPECT_EQ(o.Shown(), "0");

    Send("loadpro", 0.5f);
    // A single 0.1 s step must land strictly between 0 and 0.5, which tells easing from a jump.
    engine::Application::Step(0.1f);
    float early = o.view->progressImg->fillAmount();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f);
    // 30 frames of 0.02 s add 0.6 s to the 0.1 s already run, enough for the easing to finish.
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_FLOAT_EQ(o.view->progressImg->fillAmount(), 0.5f) << "the easing run ends on the report";
    EXPECT_EQ(o.Shown(), "50");

    // A report above 1 leaves the current progress at 0.5 instead of pushing the bar past its end.
    Send("loadpro", 2.0f);  // restarts the clock only
    EXPECT_FLOAT_EQ(o.view->curProgress, 0.5f);

    // A held room scene waits for the full bar.
    auto room = engine::AsyncOperation::Start(1000, [] {});
    // The flag starts false, so finding it true later shows that the overlay released the scene
    // when its bar filled.
    room->allowSceneActivation = false;
    BattleRoomManager::Instance().operation = room;
    // 0.9 is reported, yet after 25 frames, half a second, the bar stands at 1 and the digits at
    // 100, not 90.
    Send("loadpro", 0.9f);
    engine::Application::StepFrames(25, 0.02f);
    EXPECT_FLOAT_EQ(o.view->progressImg->fillAmount(), 1.0f);
    EXPECT_EQ(o.Shown(), "100");
    EXPECT_TRUE(room->allowSceneActivation);
    // The manager is shared between tests and must not keep this finished operation.
    BattleRoomManager::Instance().operation = nullptr;

    Send("loadpro", 0.3f);  // a full bar stays full until "out"
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_FLOAT_EQ(o.view->progressImg->fillAmount(), 1.0f);
    // "out" hides the overlay and also empties the bar and turns isUpdate on, so the next "in"
    // starts afresh.
    Send("loading", std::string("mute"), "out");
    EXPECT_FALSE(o.view->goPoint->activeSelf());
    EXPECT_FLOAT_EQ(o.view->progressImg->fillAmount(), 0.0f);
    EXPECT_TRUE(o.view->isUpdate);
}

// Leading places stay hidden: 7 lights the units alone, 42 the tens and units, 100 all three.
TEST(Loading, PercentageDigits) {
    Overlay o;
    struct Case {
        int value;
        const char* shown;
    } cases[] = {{7, "7"}, {42, "42"}, {100, "100"}};
    for (const Case& c : cases) {
        // Clears the digits of the previous row, so that each number is judged on its own.
        o.view->OnReset();
        o.view->SetPercentageNumber(c.value);
        EXPECT_EQ(o.Shown(), c.shown) << c.value;
    }
}

// Both layouts of the overlay are loaded from the real content and tried over the same screen,
// once shown and once hidden.
TEST(Loading, TheShownOverlayTakesThePressesMeantForTheScreenUnderIt) {
    // The component types are linked before the folder is loaded, because the blueprints in it
    // refer to components that must be known when they are parsed.
    LinkComponentTypes();
    Zt::Framework::LinkComponentTypes();
    // Opened before the load so that errors from parsing are caught too. They explain a null
    // blueprint below, and at the end each one fails the test.
    engine::LogCapture capture;
    // The folder holds other subsystems' files too: only the overlay's are parsed, at their load.
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR, engine::Blueprints::Parsing::OnFirstLoad);
    // A screen made first, whose button lies over its own background: the usual main screen.
    engine::GameObject* screen = engine::GameObject::Create<engine::RectTransform>("Screen");
    screen->AddComponent<engine::Canvas>();
    screen->AddComponent<engine::Image>();
    screen->GetComponent<engine::RectTransform>()->setSizeDelta({1080, 1920});
    engine::GameObject* btn = engine::GameObject::Create<engine::RectTransform>("Btn", &screen->transform());
    btn->AddComponent<engine::Image>();
    btn->GetComponent<engine::RectTransform>()->setSizeDelta({200, 100});
    int presses = 0;
    // The connection is kept in a local so that the counting callback stays attached through both
    // layouts.
    engine::Connection pressed = btn->AddComponent<engine::Button>()->onClick.AddListener([&] { ++presses; });
    for (const char* layout : {"Dungeon", "DungeonPorTrait"}) {
        SCOPED_TRACE(layout);
        auto* bp =
            engine::Resources::Load<engine::Blueprint>(std::string("UnPack/") + layout + "/KpLoadingRoot");
        ASSERT_NE(bp, nullptr) << ::testing::PrintToString(capture.messages(engine::LogType::Error));
        engine::GameObject* root = engine::Instantiate(bp);
        ZtCore::HostFacade::Instance().RegisterMediator(
            std::make_shared<LoadingMediator>(LoadingMediator::NAME, root));
        engine::Application::StepFrames(2, 0.02f);
        // The first layout ends with one press counted, so each layout starts again from zero.
        presses = 0;
        Send("loading", std::string(), "in");
        // PressPath reports success here as well as after "out", so its result does not tell
        // whether the button got the press; the counter does.
        EXPECT_TRUE(engine::EventSystem::current().PressPath("Screen/Btn"));
        engine::Application::StepFrames(3, 0.02f);
        EXPECT_EQ(presses, 0) << "a press under the shown overlay";
        Send("loading", std::string(), "out");
        EXPECT_TRUE(engine::EventSystem::current().PressPath("Screen/Btn"));
        engine::Application::StepFrames(3, 0.02f);
        EXPECT_EQ(presses, 1) << "the hidden overlay lets presses through";
        // The mediator goes before its root is destroyed, so the facade is not left with a
        // mediator of a dead view and the next layout can register under the same name.
        ZtCore::HostFacade::Instance().RemoveMediator(LoadingMediator::NAME);
        engine::DestroyImmediate(root);
    }
    for (const std::string& line : capture.messages(engine::LogType::Error)) ADD_FAILURE() << line;
    engine::Application::Reset();
}

// Variant A shows hint n at step n. Variant B opens with hint 3, then 1, then 2, and stays on 2
// for later steps, as step 7 shows. Without a variant the hint is 0, meaning none.
TEST(Tutorial, VariantAndStepTable) {
    struct Case {
        TutorialVariant variant;
        int step, hint;
    } cases[] = {{TutorialVariant::A, 1, 1}, {TutorialVariant::A, 2, 2},    {TutorialVariant::A, 3, 3},
                 {TutorialVariant::B, 1, 3}, {TutorialVariant::B, 2, 1},    {TutorialVariant::B, 3, 2},
                 {TutorialVariant::B, 7, 2}, {TutorialVariant::None, 1, 0}, {TutorialVariant::None, 2, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TutorialPanel::StartHint(c.variant, c.step), c.hint)
            << static_cast<int>(c.variant) << " at " << c.step;
}

namespace {
// Fills the panel's objects before a frame has run, since the panel chooses its hint on its first
// frame. The caller destroys the panel.
TutorialPanel* MakeTutorial() {
    engine::GameObject* g = engine::GameObject::Create("TutorialPanel");
    auto* t = g->AddComponent<TutorialPanel>();
    t->Step1Obj = engine::GameObject::Create("Step1", &g->transform());
    t->Step2Obj = engine::GameObject::Create("Step2", &g->transform());
    t->Step3Obj = engine::GameObject::Create("Step3", &g->transform());
    t->Finger2 = engine::GameObject::Create("Finger2", &g->transform());
    return t;
}
// The first test group whose features give the variant.
bool UseGroupOf(TutorialVariant want) {
    // Each group is really switched on to see what it gives, so on success the matching group
    // stays active for the caller. On failure the last group tried stays active, and the caller
    // has to reset.
    for (int id : tarnix::ContrastTest::testGroupIds()) {
        tarnix::ContrastTest::Init1(id);
        // A group giving variant A is passed over while UseGuide_2 is on; for the other variants
        // that feature is not looked at. The check has to follow Init1, which selects the group it
        // reads.
        if (TutorialPanel::StartVariant() == want &&
            (want != TutorialVariant::A || !tarnix::ContrastTest::UseGuide_2()))
            return true;
    }
    return false;
}
}  // namespace

TEST(Tutorial, HintsFollowTheStoredStep) {
    SaveDataCom::ResetForTest();
    SaveDataCom& save = SaveDataCom::Instance();
    // Each half runs only if some group gives its variant; without one it is skipped and does not
    // fail.
    if (UseGroupOf(TutorialVariant::A)) {
        // The step is stored before the panel is made, so the first frame already finds it.
        save.SetGuideStep(1);
        TutorialPanel* t = MakeTutorial();
        engine::Application::Step(0.02f);
        EXPECT_EQ(t->shownHint(), 1) << "a new record shows the buy hint";
        save.SetGuideStep(2);
        engine::Application::StepFrames(2, 0.02f);
        EXPECT_EQ(t->shownHint(), 2);
        save.SetGuideStep(3);
        engine::Application::StepFrames(2, 0.02f);
        EXPECT_EQ(t->shownHint(), 3);
        // Destroyed at once, so this panel does not react to the steps stored for variant B.
        engine::DestroyImmediate(&t->gameObject());
    }
    if (UseGroupOf(TutorialVariant::B)) {
        save.SetGuideStep(3);  // bought, not merged yet
        // Cleared so that the true value after step 4 can only come from the panel.
        save.SetHaveComputeEnterGame(false);
        TutorialPanel* t = MakeTutorial();
        engine::Application::Step(0.02f);
        EXPECT_EQ(t->shownHint(), 2);
        // Step 4 stands for the finished merge: the hint goes away and the panel itself records
        // the end of the tutorial.
        save.SetGuideStep(4);
        engine::Application::StepFrames(2, 0.02f);
        EXPECT_EQ(t->shownHint(), 0);
        EXPECT_TRUE(save.HaveComputeEnterGame()) << "the merge ends variant B";
        engine::DestroyImmediate(&t->gameObject());

        save.SetGuideStep(1);  // the start hint waits for nothing of its own
        TutorialPanel* first = MakeTutorial();
        engine::Application::Step(0.02f);
        EXPECT_EQ(first->shownHint(), 3);
    }
    // Both the test group and the save record are global, so they are put back for the tests that
    // follow.
    tarnix::ContrastTest::Reset();
    SaveDataCom::ResetForTest();
}

namespace {
class NumberCell : public ScrollableCell {
  public:
    // -1 marks a cell without data; it cannot be mistaken for an item, because Items counts from
    // 0.
    int shown = -1;
    // The cast throws std::bad_any_cast for an item that is not an int, so lists of this cell must
    // be filled from Items or with other ints.
    void ConfigureCellData() override { shown = DataObject() ? std::any_cast<int>(*DataObject()) : -1; }
};

// A scroll view over a viewport of `viewW` x `viewH` with a cell blueprint of its own.
template <class List>
List* MakeList(float viewW, float viewH, bool horizontal) {
    // Works for the plain list and the page view alike. Init is left to the caller, so a test can
    // still change the cell size, columns or adaptation that Init works from.
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("List");
    static_cast<engine::RectTransform&>(root->transform()).setSizeDelta({viewW, viewH});
    auto* scroll = root->AddComponent<engine::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    engine::GameObject* content =
        engine::GameObject::Create<engine::RectTransform>("Content", &root->transform());
    scroll->setContent(static_cast<engine::RectTransform*>(&content->transform()));
    engine::GameObject* cell = engine::GameObject::Create("Cell");
    NumberCell* bp = cell->AddComponent<NumberCell>();
    // The blueprint cell is switched off so that it does not appear as a row itself.
    cell->SetActive(false);
    // Added after the scroll view has its content, so the list finds both in place.
    List* list = root->AddComponent<List>();
    list->cellBlueprint = bp;
    return list;
}
// Gives the numbers in the order the list keeps its cells. The cast holds because MakeList uses
// NumberCell as the blueprint.
std::vector<int> Shown(const ScrollableAreaController& list) {
    std::vector<int> out;
    for (auto& c : list.cellsInUse()) out.push_back(static_cast<NumberCell*>(c.get())->shown);
    return out;
}
// Item i holds the number i, so a cell's shown value is also its data index.
std::vector<std::any> Items(int n) {
    std::vector<std::any> v;
    for (int i = 0; i < n; ++i) v.emplace_back(i);
    return v;
}
}  // namespace

// One list is scrolled down, past its end and back up, then bound to a shorter set, and the same
// six cells must serve throughout.
TEST(ScrollList, KeepsOneSpareRowAndRebindsAsItScrolls) {
    auto* list = MakeList<ScrollableAreaController>(100, 125, false);  // five rows of 25
    list->Init();
    ASSERT_EQ(list->visibleCellsRowCount, 5);
    list->InitializeWithData(Items(100));
    EXPECT_EQ(list->cellsInUse().size(), 6u) << "100 items over 5 rows keep 6 cells";
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    engine::RectTransform& content = *list->content;
    // 76 is one past the edge of the third row, so rows 0 to 2 are out of view and the first index
    // is 76 / 25 = 3. With the spare row the six cells show 3 to 8.
    content.setLocalPosition({0, 25 * 3 + 1, 0});
    engine::Application::Step(0.02f);
    EXPECT_EQ(list->initialIndex, 3);
    EXPECT_EQ(Shown(*list), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    // 5000 is twice the full height of 100 rows. The first index stops at 100 - 6 = 94, so the
    // last cell shows item 99 and none is bound past the data.
    content.setLocalPosition({0, 25 * 200, 0});  // far past the end
    engine::Application::Step(0.02f);
    EXPECT_EQ(list->initialIndex, 94);
    EXPECT_EQ(Shown(*list).back(), 99);
    content.setLocalPosition({0, 25, 0});  // back up
    engine::Application::Step(0.02f);
    EXPECT_EQ(list->initialIndex, 1);
    std::vector<int> back = Shown(*list);
    // Sorted because only the set of rows matters after scrolling back, not the order in which the
    // reused cells stand in the list.
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // A list shorter than its view keeps its rows; the spare cells stay hidden.
    content.setLocalPosition({0, 0, 0});
    list->InitializeWithData(Items(3));
    engine::Application::Step(0.02f);
    int visible = 0;
    for (auto& c : list->cellsInUse()) visible += c->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(visible, 3);
    // Cells in use and cells in the pool add up to the six made at first, so the shorter data set
    // reused them.
    EXPECT_EQ(list->cellsInUse().size() + list->pooledCells(), 6u) << "rebinding makes no new cells";
}

// How a list's slots adapt to the screen: the scale for a screen wider than the reference's shape, and the
// column change of each list shape. Each case also places the cell of data index 1 with the adapted slot.
TEST(ScrollList, SlotsAdaptToTheScreenByScaleOrByColumns) {
    // With columns, a view of 100 and cells of 30 give 3 slots of 100/3, and the offset grows by
    // half the extra width: 5 + (100/3 - 30) / 2 = 20/3. In a vertical list cell 1 lies in the
    // next column, at x = 20/3 + 100/3 = 40. In a horizontal one it lies a slot lower, at y = 20/3
    // - 100/3. A reference twice the list's height halves both numbers, to 50/3 and 10/3.
    struct Case {
        const char* name;
        AdapationType type;
        bool horizontal, reverse;
        int columns;
        engine::Vector2 reference;
        int screenW, screenH;
        // What comes out.
        float scale, cellWidth, cellHeight, offsetX, offsetY;
        int columnsAfter;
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
    // The scale compares the shapes of the screen and the reference: (2160/1920) / (1080/1920) =
    // 2. The tall screen would give 0.45 / 0.5625 = 0.8 but stays at 1, so cells are not shrunk.
    // The stored offset stays 5, while the cell is placed with 5 * 2 = 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Init, which reads the screen and rewrites the cell size, offset and column
        // count in place.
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
        EXPECT_NEAR(list->cellWidth, c.cellWidth, 1e-3);
        EXPECT_NEAR(list->cellHeight, c.cellHeight, 1e-3);
        EXPECT_NEAR(list->cellOffset.x, c.offsetX, 1e-3);
        EXPECT_NEAR(list->cellOffset.y, c.offsetY, 1e-3);
        EXPECT_EQ(list->NUMBER_OF_COLUMNS, c.columnsAfter);
        list->InitializeWithData(Items(10));
        ASSERT_GE(list->cellsInUse().size(), 2u);
        // The second cell in use is the one of data index 1. The first cell alone would not show a
        // wrong step from slot to slot.
        const engine::Transform& cell1 = (*std::next(list->cellsInUse().begin()))->transform();
        EXPECT_NEAR(cell1.localPosition().x, c.cell1.x, 1e-3);
        EXPECT_NEAR(cell1.localPosition().y, c.cell1.y, 1e-3);
        EXPECT_NEAR(cell1.localScale().x, c.scale, 1e-5) << "the cells grow with the slots";
        engine::Destroy(&list->gameObject());
        engine::Destroy(canvas);
    }
    // The resolution is global, so later tests get back the usual 1080 by 1920.
    engine::Screen::SetResolution(1080, 1920);
}

TEST(PageView, SnapsAfterADragAndLaysOutItsPagesAfreshEachTime) {
    auto* pages = MakeList<PageView>(30, 25, true);  // one page of 30 in view
    pages->InitializeWithData(Items(3));
    // Three pages lie at i / (3 - 1), which gives 0, 0.5 and 1. Had the second call kept the old
    // pages, there would be six positions.
    ASSERT_EQ(pages->posList.size(), 3u);
    pages->InitializeWithData(Items(3));
    EXPECT_EQ(pages->posList, (std::vector<float>{0, 0.5f, 1})) << "a second call starts from no pages";
    pages->SetPage(0);

    // The same drag to 0.2 turns to page 1 at sensitivity 0.4 and falls back to page 0 at 0.3, so
    // a higher value lets a shorter drag turn the page.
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
        // Moved between the begin and end calls, so the position at the start of the drag is page
        // 0 and the one at its end is 0.2.
        scroll->setHorizontalNormalizedPosition(0.2f);  // d = 0.6: no whole page
        pages->OnEndDrag(e);
        EXPECT_EQ(pages->currentPageIndex, c.page) << c.sensitivity;
        // 15 frames make 0.3 s, just past the quarter second, so the move has ended and stopMove
        // is set again.
        engine::Application::StepFrames(15, 0.02f);  // a page change takes a quarter second
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), pages->posList[c.page], 1e-3) << c.sensitivity;
        EXPECT_TRUE(pages->stopMove);
    }
}

TEST(FlyIconAnim, CompletesWhenTheLastIconHasArrived) {
    engine::GameObject* g = engine::GameObject::Create("Burst");
    auto* burst = g->AddComponent<FlyIconAnim>();
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    icon->AddComponent<engine::Image>();
    icon->SetActive(false);
    burst->ImgClone = icon;
    burst->posStart = &engine::GameObject::Create("Start")->transform();
    burst->posEnd = &engine::GameObject::Create("End")->transform();
    // Start and end must lie apart, so that the icons have a way to fly.
    burst->posEnd->setPosition({0, 5, 0});
    int completed = 0;
    bool allThere = false;
    // allThere begins false and is worked out only inside the callback, so a burst that does not
    // complete fails both checks. The flags are read at the moment of completion, when an icon
    // still on its way would show.
    burst->Complete = [&] {
        ++completed;
        allThere = true;
        for (auto& d : burst->DataList) allThere = allThere && d.flyUpComplete;
    };
    burst->Count = 10;
    burst->Play();
    EXPECT_EQ(burst->DataList.size(), 10u);
    // 8 s in all, leaving time after the last arrival to reveal a second completion.
    engine::Application::StepFrames(400, 0.02f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(allThere) << "no icon is still flying when the burst ends";
    EXPECT_FALSE(burst->IsUpdate);
}

TEST(TouchListeners, GetReusesTheListenerAndUnsetCallbacksAreIgnored) {
    engine::GameObject* g = engine::GameObject::Create("Widget");
    // The first Get adds a listener to an object that has none; the second must return that same
    // one, or callbacks set through one pointer would be lost to the other.
    EventListener* l = EventListener::Get(*g);
    EXPECT_EQ(EventListener::Get(*g), l);
    engine::PointerEventData e;
    l->OnPointerClick(e);  // nothing set: nothing happens
    std::string heard;
    l->onClick = [&](engine::GameObject& who, engine::PointerEventData&) { heard = who.name(); };
    l->OnPointerClick(e);
    EXPECT_EQ(heard, "Widget");
    morlen::UIEventListener* u = morlen::UIEventListener::Get(*g);
    EXPECT_EQ(morlen::UIEventListener::Get(*g), u);
    int downs = 0;
    // The connection is held in a local so that the callback is still attached when the press
    // arrives.
    engine::Connection c = u->OnPressDown.Add([&](engine::GameObject&) { ++downs; });
    u->OnPointerDown(e);
    EXPECT_EQ(downs, 1);
}

// The five callbacks through the event system, told the listener's object: a finger pressed on A wanders onto
// B and back before it lifts; a removed callback and a second listener on the same object.
TEST(TouchListeners, UIEventListenerCallsEachCallbackWithItsObject) {
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    static_cast<engine::RectTransform&>(canvas->transform()).setSizeDelta({1080, 1920});
    std::vector<std::string> heard;
    // Holds the connections of both widgets for the whole test; the listeners' callbacks stay
    // attached through it.
    engine::Connections kept;
    auto widget = [&](const char* name, float x) {
        engine::GameObject* g = engine::GameObject::Create<engine::RectTransform>(name, &canvas->transform());
        auto& rt = static_cast<engine::RectTransform&>(g->transform());
        rt.setSizeDelta({200, 200});
        rt.setAnchoredPosition({x, 0});
        g->AddComponent<engine::Image>();
        auto* l = g->AddComponent<UIEventListener>();
        // Returns a callback that writes "object.event". The word is captured by value because the
        // parameter is gone when the callback runs, while the list is shared by reference.
        auto put = [&heard](const char* what) {
            return [&heard, what](engine::GameObject& who) { heard.push_back(who.name() + "." + what); };
        };
        kept += l->OnClick.Add(put("click"));
        kept += l->OnMouseEnter.Add(put("enter"));
        kept += l->OnMouseExit.Add(put("exit"));
        kept += l->OnMouseDown.Add(put("down"));
        kept += l->OnMouseUp.Add(put("up"));
        return l;
    };
    UIEventListener* a = widget("A", -300);
    widget("B", 300);
    // The canvas centre is (540, 960), so A covers x from 140 to 340 and B from 740 to 940. The
    // points are their centres, and the widgets do not overlap.
    const engine::Vector2 onA{540 - 300, 960}, onB{540 + 300, 960};
    // The four touches are queued first and the frames then work through them. Leaving A does not
    // cancel the press: because the finger lifts over A again, A still gets "up" and then "click".
    // B sees only enter and exit, as the press did not begin there.
    engine::Input::TouchDown(0, onA);
    engine::Input::TouchMove(0, onB);
    engine::Input::TouchMove(0, onA);
    engine::Input::TouchUp(0, onA);
    engine::Application::StepFrames(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"A.enter", "A.down", "A.exit", "B.enter", "B.exit", "A.enter",
                                               "A.up", "A.click", "A.exit"}));

    // A second listener on the object hears the press too; a callback added and removed again is silent.
    heard.clear();
    engine::Connection click = a->OnClick.Add([&](engine::GameObject&) { heard.push_back("extra click"); });
    auto* second = a->gameObject().AddComponent<UIEventListener>();
    EXPECT_NE(second, a) << "each add makes a new listener";
    kept +=
        second->OnMouseDown.Add([&](engine::GameObject& who) { heard.push_back("second " + who.name()); });
    // Removed before the tap, so "extra click" must not appear, while A's own click callback must
    // still run.
    click.disconnect();
    engine::Input::Tap(onA);
    engine::Application::StepFrames(3);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"A.enter", "A.down", "second A", "A.up", "A.click", "A.exit"}));
    engine::Application::Reset();
}

TEST(Tutorial, EndWaitsForTheControllersThirdStepThenLeavesTheStack) {
    SaveDataCom::ResetForTest();
    SaveDataCom::Instance().SetHaveComputeEnterGame(false);
    ComposeGameController* c =
        engine::GameObject::Create("controller")->AddComponent<ComposeGameController>();
    c->setEnabled(false);  // its own start would build the board
    TutorialPanel* t = MakeTutorial();
    PanelManager::Instance()->SetDefaultPopPanel(ComPanelType::TutorialPanel, t);
    PanelManager::Instance()->PushPanel(ComPanelType::TutorialPanel, false);
    // The coroutine is started by the panel itself, after the panel has been pushed, so that it
    // has an entry on the stack to leave.
    t->StartCoroutine(t->End());
    // One step short of the end: three frames must change neither the saved flag nor the stack,
    // which shows that the coroutine really waits.
    c->NowStep = 2;
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_FALSE(SaveDataCom::Instance().HaveComputeEnterGame());
    EXPECT_EQ(PanelManager::Instance()->Stack().size(), 1u);
    // Step 3 lets the coroutine finish. It saves the end of the tutorial, takes the panel off the
    // stack and hides the second hint.
    c->NowStep = 3;
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_TRUE(SaveDataCom::Instance().HaveComputeEnterGame());
    EXPECT_TRUE(PanelManager::Instance()->Stack().empty());
    EXPECT_FALSE(t->Step2Obj->activeSelf());
    engine::Application::Reset();
    SaveDataCom::ResetForTest();
}

namespace {
struct Guidance {
    NewGuidance* guide;
    engine::Transform* close;
    engine::Animation* ani;
};
Guidance MakeGuidance() {
    engine::GameObject* g = engine::GameObject::Create("Guide");
    auto* ani = g->AddComponent<engine::Animation>();
    // Off so that the intro starts with PlayAni and not with the object's first frame.
    ani->setPlayAutomatically(false);
    // Static because the animations are handed the addresses of the clips, and both overlays made
    // by the test use the same two.
    static engine::AnimationClip start("GuideStart", 0.5f),
        loop("GuideAnimation", 1.0f, 60, engine::WrapMode::Loop);
    ani->AddClip(&start, "GuideStart");
    ani->AddClip(&loop, "GuideAnimation");
    engine::GameObject* btn = engine::GameObject::Create<engine::RectTransform>("Close", &g->transform());
    btn->AddComponent<engine::Image>();
    // The button begins at scale 0, so its growing in can be read from the scale.
    btn->transform().setLocalScale({0, 0, 0});
    auto* guide = g->AddComponent<NewGuidance>();
    guide->btnClose = btn->AddComponent<engine::Button>();
    return {guide, &btn->transform(), ani};
}
}  // namespace

TEST(Guidance, IntroThenTheCloseButtonGrowsInAndTheLoopPlays) {
    Guidance o = MakeGuidance();
    // The reference turns false once the engine destroys the overlay, which a bare pointer could
    // not show.
    engine::Ref<NewGuidance> alive(o.guide);
    engine::Application::Step(0.02f);
    o.guide->PlayAni();
    EXPECT_TRUE(o.ani->IsPlaying("GuideStart"));
    engine::Application::StepFrames(20, 0.02f);  // 0.4 s: still the intro
    EXPECT_FLOAT_EQ(o.close->localScale().x, 0);
    // 40 frames make 0.8 s since PlayAni, past the 0.5 s intro and the 0.2 s growth, so the button
    // is at full size and the loop has taken over.
    engine::Application::StepFrames(20, 0.02f);  // past 0.5 + 0.2 s
    EXPECT_FLOAT_EQ(o.close->localScale().x, 1);
    EXPECT_TRUE(o.ani->IsPlaying("GuideAnimation"));
    o.guide->btnClose->onClick.Invoke();
    engine::Application::Step(0.02f);
    EXPECT_FALSE(alive) << "the close button removes the overlay";

    // Closed during the intro: the pending grow-in goes with it.
    Guidance early = MakeGuidance();
    engine::Application::Step(0.02f);
    early.guide->PlayAni();
    early.guide->Close();
    // 0.8 s runs past the moment when the button would have grown in. There is no expectation
    // here: the check is that the frames run through without touching the closed overlay.
    engine::Application::StepFrames(40, 0.02f);
    engine::Application::Reset();
}

// The merge hint's finger: each round waits out its clip, slides 150 to the right in a second, fades, rests a
// second, then comes back opaque to its place with its clip playing again.
TEST(Tutorial, TheMergeHintsFingerLoopsClipSlideFadeAndRest) {
    TutorialPanel* t = MakeTutorial();
    auto clip = std::make_shared<engine::AnimationClip>("MTutorialPanelFigerAni", 0.5f);
    clip->setLegacy(true);
    auto* anim = t->Finger2->AddComponent<engine::Animation>();
    anim->AddClip(clip.get(), "MTutorialPanelFigerAni");
    auto* image = engine::GameObject::Create<engine::RectTransform>("Image", &t->Finger2->transform())
                      ->AddComponent<engine::Image>();
    t->Finger2->transform().setLocalPosition({-300, -200, 0});
    engine::Application::Step(0.02f);  // the panel's first frame: no group, no hint
    t->Step2();
    const float dt = 0.02f;
    float at = 0;
    auto stepTo = [&](float when) {
        // Steps until the clock is within half a frame of the wanted time. The half frame absorbs
        // the rounding error of the added steps, so 0.3 takes 15 steps and not 16.
        for (; at + dt / 2 < when; at += dt) engine::Application::Step(dt);
    };
    // A round lasts about 2.5 s: 0.5 for the clip, 1 for the slide and 1 for the rest. At 1.0 s
    // the slide is half done, at -300 + 75 = -225. 3.5 s is 1.0 s into the second round and must
    // look the same, which fails if the finger did not go back to its place.
    struct Check {
        float when, x, alpha;
        bool clipPlaying;
    } checks[] = {
        {0.3f, -300, 1, true},   // the leading pause, as long as the clip
        {1.0f, -225, 1, false},  // half way, linear
        {1.7f, -150, 0, false},  // slid and faded
        {2.4f, -150, 0, false},  // the rest
        {2.7f, -300, 1, true},   // back, opaque, the clip again
        {3.5f, -225, 1, false},  // the second round runs as the first
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.when);
        stepTo(c.when);
        // The finger moves 150 in a second, or 3 in a frame, so a tolerance of 4 forgives one
        // frame of delay.
        EXPECT_NEAR(t->Finger2->transform().localPosition().x, c.x, 4.0f);
        EXPECT_NEAR(image->color().a, c.alpha, 0.01f);
        EXPECT_EQ(anim->IsPlaying("MTutorialPanelFigerAni"), c.clipPlaying);
    }
    // The frames after the destruction show that the loop does not go on working with the finger
    // of a panel that is gone.
    engine::DestroyImmediate(&t->gameObject());
    engine::Application::StepFrames(3, dt);  // the loop ends with the panel
}

// The older settings box: opened and closed by its animator states, a tap during either is ignored, and once
// open a touch anywhere but on its own widgets (tagged "miss") closes it.
TEST(SettingPanel, AnimatorStatesOpenAndCloseItAndAnOutsideTouchClosesIt) {
    // The states carry no clips, so nothing reports the end of an animation and the test calls the
    // two finished methods itself.
    engine::Blueprints::RegisterController("Animators/SettingPanelTest", R"(animator:
  name: SettingPanelTest
  defaultState: Idle
  states:
    - { name: Idle }
    - { name: UI_Setting_Show }
    - { name: UI_Setting_Hide }
)",
                                           "SettingPanelTest");
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    static_cast<engine::RectTransform&>(canvas->transform()).setSizeDelta({1080, 1920});
    engine::GameObject* box = engine::GameObject::Create<engine::RectTransform>("Box", &canvas->transform());
    // Centred on the canvas, the box covers x from 340 to 740 and y from 760 to 1160, which puts
    // (540, 960) on it and (100, 1800) outside.
    static_cast<engine::RectTransform&>(box->transform()).setSizeDelta({400, 400});
    box->AddComponent<engine::Image>();
    box->setTag(SettingPanel::MissTag);
    auto* animator = box->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(
        engine::Resources::Load<engine::RuntimeAnimatorController>("Animators/SettingPanelTest"));
    auto* panel = box->AddComponent<SettingPanel>();
    engine::Application::Step(0.02f);
    ASSERT_EQ(panel->animator.get(), animator) << "fetched on its first frame";
    auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0); };

    // The switch only starts the opening. The status stays Showing until showFullSettingFinished,
    // and a second switch in between must not turn it round.
    panel->switchFullSetting();
    EXPECT_TRUE(state().IsName(SettingPanel::ShowState));
    EXPECT_EQ(panel->status, SettingAnimStatus::Showing);
    panel->switchFullSetting();  // while it opens
    EXPECT_EQ(panel->status, SettingAnimStatus::Showing);
    panel->showFullSettingFinished();
    EXPECT_EQ(panel->status, SettingAnimStatus::Show);
    EXPECT_TRUE(panel->showOrHide);

    struct Touch {
        engine::Vector2 at;
        SettingAnimStatus after;
    } touches[] = {
        {{540, 960}, SettingAnimStatus::Show},     // on the box itself
        {{100, 1800}, SettingAnimStatus::Hiding},  // outside it
    };
    // The order matters: the touch on the box must leave it open, so that the touch outside finds
    // an open box to close.
    for (const Touch& t : touches) {
        // Press and lift get a frame each, so the panel sees both in turn.
        engine::Input::TouchDown(0, t.at);
        engine::Application::Step(0.02f);
        engine::Input::TouchUp(0, t.at);
        engine::Application::Step(0.02f);
        EXPECT_EQ(panel->status, t.after) << t.at.x;
    }
    EXPECT_TRUE(state().IsName(SettingPanel::HideState));
    // Until this call the status is Hiding; it then becomes Hide and showOrHide turns false, from
    // where the last touch must not start anything.
    panel->hideFullSettingFinished();
    EXPECT_EQ(panel->status, SettingAnimStatus::Hide);
    EXPECT_FALSE(panel->showOrHide);
    engine::Input::TouchDown(0, {100, 1800});
    engine::Application::Step(0.02f);
    engine::Input::TouchUp(0, {100, 1800});
    engine::Application::Step(0.02f);
    EXPECT_EQ(panel->status, SettingAnimStatus::Hide) << "a closed box ignores touches";
}
