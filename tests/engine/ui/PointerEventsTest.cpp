/*
 * Checks how touches, mouse moves and rays through a camera become hits and pointer events on
 * widgets. Tests build a small UI with the fixture, queue input through Input, run frames so that
 * EventSystem handles it, and then compare click counters or a recorded event log with what is
 * expected. Two tables, one for clicks and one for finger paths, run as parameterised suites; the
 * other tests call RaycastAll or PressPath directly or send one gesture. Input takes effect as
 * frames run, so a check made before Frames sees the state from before the gesture.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "UiFixture.h"
#include "engine/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// What lies over the button. Both groups and the non-target image are an 800 x 600 panel on the
// same canvas; HigherCanvas is a full-size image on a second canvas with sorting order 5.
enum class Cover { None, BlockingGroup, PassThroughGroup, NonTargetImage, HigherCanvas };
// The finger starts at the button's centre in each gesture, so the cases differ only in where it
// goes and how far.
enum class Gesture { Tap, ReleaseOutside, DragPastThreshold, SmallMove };

// One row of the click table. `clicks` is the number of clicks expected after the gesture, not an
// input.
struct PressCase {
    const char* name;
    Gesture gesture;
    bool interactable;
    bool inScrollView;
    Cover cover;
    int clicks;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on a
// failure, not the raw bytes of the struct. It must stay in the namespace of PressCase to be
// found.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class PressRules : public UiTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressRules, ClickOnlyWhenTheRulesAllow) {
    const PressCase& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    Transform* parent = &canvas->transform();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    if (c.inScrollView) {
        RectTransform* view = MakeRect("Scroll", canvas->transform(), {0, 0}, {400, 200});
        view->gameObject().AddComponent<Image>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        // Unrestricted movement leaves the content where the finger put it, with no pull back
        // towards the edges, so its position after the gesture can be compared with an exact
        // number.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        content = MakeRect("Content", *view, {0, 0}, {1200, 200});
        scroll->setContent(content);
        // The button becomes a child of the content, so a press on it also starts inside the
        // scroll view, and the two compete for the gesture.
        parent = content;
    }
    int clicks = 0;
    Button* b = MakeButton("Ok", *parent, {0, 0}, {100, 50}, &clicks);
    b->setInteractable(c.interactable);
    // The panel is made after the button and so is a later sibling drawn over it. Its 800 x 600
    // size covers the whole screen, and with it the button.
    if (c.cover == Cover::BlockingGroup || c.cover == Cover::PassThroughGroup ||
        c.cover == Cover::NonTargetImage) {
        RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {800, 600});
        auto* img = panel->gameObject().AddComponent<Image>();
        if (c.cover == Cover::NonTargetImage) img->raycastTarget = false;
        // Both group cases have an image that is a raycast target; the flag alone decides whether
        // the tap reaches the button beneath.
        if (c.cover != Cover::NonTargetImage)
            panel->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = c.cover == Cover::BlockingGroup;
    }
    // The shade is on a canvas of its own, so it is the sorting order, 5 against 0, and not the
    // sibling order that puts it in front.
    if (c.cover == Cover::HigherCanvas) {
        Canvas* top = MakeCanvas("Popup", 5);
        MakeRect("Shade", top->transform(), {0, 0}, {800, 600})->gameObject().AddComponent<Image>();
    }

    // The button is centred on the canvas in all cases, directly or inside centred parents, so
    // this is its middle at pixel (400, 300).
    Vector2 at = S({0, 0});
    switch (c.gesture) {
        case Gesture::Tap:
            Input::Tap(at);
            break;
        case Gesture::ReleaseOutside:
            Input::TouchDown(0, at);
            // The button is 50 high and reaches 25 above its centre, so 200 up is well outside it
            // when the finger lifts.
            Input::TouchMove(0, at + Vector2{0, 200});
            Input::TouchUp(0, at + Vector2{0, 200});
            break;
        case Gesture::DragPastThreshold:
            // 60 pixels in 3 steps is 20 a step, enough for the scroll view to take the gesture
            // over and for the button to lose its click.
            Input::Drag(at, at + Vector2{60, 0}, 3);
            break;
        case Gesture::SmallMove:
            // 4 pixels in 2 steps stays under the drag threshold, so the press still ends as a
            // click even inside a scroll view.
            Input::Drag(at, at + Vector2{4, 0}, 2);
            break;
    }
    // Queued touches are played out over several frames; 8 leaves room for the longest gesture, a
    // press, three moves and a release.
    Frames(8);
    EXPECT_EQ(clicks, c.clicks);
    // The finger travels 60 in all, and the drag begins after the first 20, which leaves 60 - 20 =
    // 40 for the content.
    if (c.inScrollView && c.gesture == Gesture::DragPastThreshold) {
        // The drag went to the scroll view, which follows the finger from where the drag began (20 px in).
        EXPECT_NEAR(content->anchoredPosition().x, 40, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PressRules,
    ::testing::Values(
        PressCase{"TapInside", Gesture::Tap, true, false, Cover::None, 1},
        PressCase{"ReleaseOutside", Gesture::ReleaseOutside, true, false, Cover::None, 0},
        PressCase{"DragPastThresholdInScrollView", Gesture::DragPastThreshold, true, true, Cover::None, 0},
        PressCase{"MoveUnderThresholdInScrollView", Gesture::SmallMove, true, true, Cover::None, 1},
        PressCase{"DisabledButton", Gesture::Tap, false, false, Cover::None, 0},
        PressCase{"UnderBlockingGroup", Gesture::Tap, true, false, Cover::BlockingGroup, 0},
        PressCase{"UnderGroupThatLetsThrough", Gesture::Tap, true, false, Cover::PassThroughGroup, 1},
        PressCase{"UnderImageThatIsNoTarget", Gesture::Tap, true, false, Cover::NonTargetImage, 1},
        PressCase{"UnderHigherSortingCanvas", Gesture::Tap, true, false, Cover::HigherCanvas, 0}),
    [](const ::testing::TestParamInfo<PressCase>& i) { return std::string(i.param.name); });

using PointerEvents = UiTest;

TEST_F(PointerEvents, TapSendsEnterDownUpClickExitAndSelects) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton("Ok", canvas->transform(), {100, 0}, {100, 50});
    std::vector<std::string> log;
    b->gameObject().AddComponent<EventLog>()->out = &log;
    Input::Tap(S({100, 0}));
    // A tap spans two frames. After the first one the press has been handled and the release has
    // not, so selection and the pressed state can be seen here.
    Frames(1);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), &b->gameObject());
    EXPECT_TRUE(b->isPointerDown());
    // The second frame brings the release. The exit follows the click because a lifted finger,
    // unlike a mouse, hovers over nothing.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Ok.enter", "Ok.down", "Ok.up", "Ok.click", "Ok.exit"}));
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());

    // A press on empty screen clears the selection, and so does one on a button that cannot be used.
    Input::Tap(S({-300, -200}));
    Frames(2);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
    // Selects the first button again, so that the null selection checked below can come only from
    // the press on the disabled button and not from the tap before it.
    b->Select();
    // The two buttons do not overlap: this one spans x from -150 to -50, the first one from 50 to
    // 150.
    Button* off = MakeButton("Off", canvas->transform(), {-100, 0}, {100, 50});
    off->setInteractable(false);
    Input::Tap(S({-100, 0}));
    Frames(2);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
    EXPECT_EQ(off->currentSelectionState(), Selectable::SelectionState::Disabled);
}

// Enter, down, up, click and exit along a finger's path over two widgets side by side and a panel holding a
// child; each step is one frame.
struct FingerPath {
    // Used as the test name suffix, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::vector<std::pair<char, const char*>> steps;  // d(own), m(ove), u(p) over a widget or "-" (nothing)
    // The full expected order over all widgets together, with drag and drop events left out.
    std::vector<std::string> events;
};

void PrintTo(const FingerPath& c, std::ostream* os) {
    *os << c.name;
}

class FingerPaths : public UiTest, public ::testing::WithParamInterface<FingerPath> {};

TEST_P(FingerPaths, EnterAndExitFollowTheFinger) {
    const FingerPath& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    std::vector<std::string> log;
    // Makes a hit target that records its events. All widgets write to the one log, which is what
    // makes the order between different widgets visible.
    auto widget = [&](const char* name, Transform& parent, Vector2 at, Vector2 size) {
        RectTransform* rt = MakeRect(name, parent, at, size);
        rt->gameObject().AddComponent<Image>();
        rt->gameObject().AddComponent<EventLog>()->out = &log;
        return rt;
    };
    widget("A", canvas->transform(), {-200, 0}, {100, 100});
    widget("B", canvas->transform(), {200, 0}, {100, 100});
    RectTransform* panel = widget("P", canvas->transform(), {0, -200}, {200, 100});
    // The child is placed relative to the panel's centre, so it lies at (0, -200) on the canvas
    // and spans x from -30 to 30.
    widget("C", *panel, {0, 0}, {60, 60});
    // Canvas points for the finger. The one for P is off its centre on purpose: x = -80 is inside
    // the panel, which spans -100 to 100, but clear of the child. A point at the panel's centre
    // would hit C.
    const std::map<std::string, Vector2> at = {
        {"A", {-200, 0}}, {"B", {200, 0}}, {"P", {-80, -200}}, {"C", {0, -200}}, {"-", {0, 200}}};
    for (auto [kind, where] : c.steps) {
        const Vector2 p = S(at.at(where));
        // All steps use finger 0, so they form one continuous touch from the press to the release.
        if (kind == 'd') Input::TouchDown(0, p);
        if (kind == 'm') Input::TouchMove(0, p);
        if (kind == 'u') Input::TouchUp(0, p);
    }
    // One frame for each step and two to spare, so that the events of the release are in the log
    // before it is compared.
    Frames(static_cast<int>(c.steps.size()) + 2);
    // The drag events the widgets also take are another table's business.
    std::erase_if(
        log, [](const std::string& e) { return e.find("rag") != std::string::npos || e.ends_with(".drop"); });
    // The filter looks for "rag" because that is common to drag, beginDrag and endDrag, whatever
    // the case of the d.
    EXPECT_EQ(log, c.events);
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
}

// The rows share a few rules. The up goes to the widget that was pressed, wherever the finger is
// by then, while a click needs the release to be over that same widget. In AcrossAOntoB, A gets
// the up but no click, and B is entered and left without either. A widget first reached by a move
// gets no down. Enter runs from the child outwards to its panel, and so does exit.
INSTANTIATE_TEST_SUITE_P(
    Table, FingerPaths,
    ::testing::Values(
        FingerPath{"TapOnA", {{'d', "A"}, {'u', "A"}}, {"A.enter", "A.down", "A.up", "A.click", "A.exit"}},
        FingerPath{"OntoAFromNothing", {{'d', "-"}, {'m', "A"}, {'u', "A"}}, {"A.enter", "A.exit"}},
        FingerPath{
            "OffAOntoNothing", {{'d', "A"}, {'m', "-"}, {'u', "-"}}, {"A.enter", "A.down", "A.exit", "A.up"}},
        FingerPath{"AcrossAOntoB",
                   {{'d', "A"}, {'m', "B"}, {'u', "B"}},
                   {"A.enter", "A.down", "A.exit", "B.enter", "A.up", "B.exit"}},
        FingerPath{
            "AcrossBAndBackToA",
            {{'d', "A"}, {'m', "B"}, {'m', "A"}, {'u', "A"}},
            {"A.enter", "A.down", "A.exit", "B.enter", "B.exit", "A.enter", "A.up", "A.click", "A.exit"}},
        // The end lands on B without a move there first: B is entered before the release.
        FingerPath{"EndsOnBWithoutAMove",
                   {{'d', "A"}, {'u', "B"}},
                   {"A.enter", "A.down", "A.exit", "B.enter", "A.up", "B.exit"}},
        FingerPath{
            "PassesOverAToNothing", {{'d', "-"}, {'m', "A"}, {'m', "-"}, {'u', "-"}}, {"A.enter", "A.exit"}},
        // The panel stays entered while the finger is on its child; the child exits first.
        FingerPath{"FromThePanelOntoItsChild",
                   {{'d', "P"}, {'m', "C"}, {'u', "C"}},
                   {"P.enter", "P.down", "C.enter", "P.up", "C.exit", "P.exit"}},
        FingerPath{"FromTheChildOntoItsPanel",
                   {{'d', "C"}, {'m', "P"}, {'u', "P"}},
                   {"C.enter", "P.enter", "C.down", "C.exit", "C.up", "P.exit"}}),
    [](const ::testing::TestParamInfo<FingerPath>& i) { return std::string(i.param.name); });

// A camera stand-in for the world-space canvas: looks down +Z, one world unit per 100 pixels.
class FakeCamera : public Component {};

TEST_F(PointerEvents, WorldSpaceCanvasIsHitThroughTheCameraRay) {
    GameObject* camObj = GameObject::Create("UICamera");
    auto* cam = camObj->AddComponent<FakeCamera>();
    // The hook is static and so shared by all canvases. It casts a ray from z = -10 straight
    // ahead; pixel (400, 300) gives the ray through world point (4, 3).
    Canvas::SetScreenPointToRay([cam](Component* c, Vector2 sp) -> std::optional<Ray> {
        // Any other camera gets no ray, so a hit shows that the canvas passed on the very camera
        // it was given.
        if (c != cam) return std::nullopt;
        return Ray({sp.x / 100.0f, sp.y / 100.0f, -10}, Vector3::forward());
    });
    Canvas* canvas = MakeCanvas("World");
    canvas->setRenderMode(RenderMode::WorldSpace);
    canvas->setWorldCamera(cam);
    auto* crt = static_cast<RectTransform*>(&canvas->transform());
    // In world units: 8 x 6 at 100 pixels a unit matches the 800 x 600 screen, and the position
    // below puts its centre under pixel (400, 300).
    crt->setSizeDelta({8, 6});
    crt->setLocalPosition({4, 3, 5});
    crt->setLocalRotation(
        Quaternion::Euler({0, 30, 0}));  // turned about the vertical axis: x shrinks by cos 30
    // Reaches 1 unit to each side of the centre. After the turn that is cos 30 = 0.866 units on
    // screen, or about 86 pixels, hence a miss at 95 and a hit at 80 below.
    Button* b = MakeButton("Sign", canvas->transform(), {0, 0}, {2, 2});
    std::vector<std::string> log;
    auto* rec = b->gameObject().AddComponent<EventLog>();
    rec->out = &log;

    // The canvas has no image of its own, so the button is the one thing to hit.
    auto hits = EventSystem::current().RaycastAll({400, 300});
    ASSERT_EQ(hits.size(), 1u);
    // The canvas turns about its own centre, so the point under the centre pixel keeps the
    // canvas's depth of 5.
    EXPECT_NEAR(hits[0].worldPosition.z, 5, 1e-3);
    EXPECT_EQ(EventSystem::current().RaycastAll({400 + 95, 300}).size(),
              0u);  // 0.95 units right is past cos 30
    EXPECT_EQ(EventSystem::current().RaycastAll({400 + 80, 300}).size(), 1u);

    Input::Tap({400, 300});
    Frames(2);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], "Sign.down");
    // One recorder writes this log, so data[1] belongs to log[1], the down event.
    EXPECT_EQ(rec->data[1].pressEventCamera, cam);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Sign.click"), 1);
    // Takes the hook out again, as it is static and holds a pointer to this test's camera.
    Canvas::SetScreenPointToRay({});
}

TEST_F(PointerEvents, DropArrivesBeforeEndDragWithEventData) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* item = MakeRect("Item", canvas->transform(), {-200, 0}, {80, 80});
    item->gameObject().AddComponent<Image>();
    RectTransform* slot = MakeRect("Slot", canvas->transform(), {200, 0}, {80, 80});
    slot->gameObject().AddComponent<Image>();
    std::vector<std::string> log;
    auto* itemLog = item->gameObject().AddComponent<EventLog>();
    itemLog->out = &log;
    slot->gameObject().AddComponent<EventLog>()->out = &log;

    // 400 pixels in 4 steps is 100 a step: the finger passes -100, 0 and 100 and comes over the
    // slot, which spans 160 to 240, with the last one.
    Input::Drag(S({-200, 0}), S({200, 0}), 4);
    Frames(8);

    // Gives the index of the first such entry, or log.size() when there is none. The two ASSERT_LT
    // lines below use that to show that the event was logged at all.
    auto pos = [&](const std::string& what) { return std::find(log.begin(), log.end(), what) - log.begin(); };
    ASSERT_LT(pos("Item.beginDrag"), static_cast<long>(log.size()));
    ASSERT_LT(pos("Slot.drop"), static_cast<long>(log.size()));
    EXPECT_LT(pos("Item.beginDrag"), pos("Item.drag"));
    EXPECT_LT(pos("Item.up"), pos("Slot.drop"));
    EXPECT_LT(pos("Slot.drop"), pos("Item.endDrag"));
    // The press turned into a drag and was released over the slot, so the item must not count as
    // clicked.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Item.click"), 0);

    // The drag events carry the press position, the step and the finger.
    const PointerEventData* firstDrag = nullptr;
    // The log is shared with the slot, but itemLog->data holds the item's events alone. One index
    // fits both only while the slot has logged nothing, which holds up to the first drag because
    // the finger reaches the slot later. Other events that come before it would shift the two
    // apart.
    for (std::size_t i = 0; i < itemLog->data.size(); ++i)
        if (log[i] == "Item.drag" && !firstDrag) firstDrag = &itemLog->data[i];
    ASSERT_NE(firstDrag, nullptr);
    EXPECT_EQ(firstDrag->pressPosition, S({-200, 0}));
    // One step of the gesture, 400 / 4, and not the distance from the press.
    EXPECT_EQ(firstDrag->delta, (Vector2{100, 0}));
    EXPECT_EQ(firstDrag->pointerId, 0);
    // The canvas is in screen space here, so there is no camera to report.
    EXPECT_EQ(firstDrag->pressEventCamera, nullptr);
}

TEST_F(PointerEvents, MouseHoverEntersAndExitsWithoutPress) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton("Ok", canvas->transform(), {0, 0}, {100, 50});
    std::vector<std::string> log;
    b->gameObject().AddComponent<EventLog>()->out = &log;
    // Moves the mouse without any button, so the log must hold the enter and the exit and no down,
    // up or click.
    Input::SetMousePosition(S({0, 0}));
    Frames(1);
    EXPECT_TRUE(b->isPointerInside());
    Input::SetMousePosition(S({300, 200}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Ok.enter", "Ok.exit"}));
}

TEST_F(PointerEvents, RaycastAllListsHitsFrontFirstWithNamesAndTags) {
    Canvas* low = MakeCanvas("Low", 0);
    RectTransform* back = MakeRect("Back", low->transform(), {0, 0}, {400, 400});
    back->gameObject().AddComponent<Image>();
    RectTransform* front = MakeRect("btnChange", *back, {0, 0}, {100, 100});
    front->gameObject().AddComponent<Image>();
    front->gameObject().setTag("Finish");
    Canvas* high = MakeCanvas("High", 3);
    // Smaller than the others and made on the canvas with the higher sorting order, so it comes
    // first in the list, before the child btnChange and its parent Back.
    MakeRect("miss", high->transform(), {0, 0}, {50, 50})->gameObject().AddComponent<Image>();

    auto hits = EventSystem::current().RaycastAll(S({0, 0}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].name(), "miss");
    EXPECT_EQ(hits[1].name(), "btnChange");
    EXPECT_EQ(hits[1].tag(), "Finish");
    EXPECT_EQ(hits[2].name(), "Back");
    // 150 right of the centre is inside Back, which reaches 200, but past btnChange at 50 and miss
    // at 25.
    EXPECT_EQ(EventSystem::current().RaycastAll(S({150, 0})).size(), 1u);
    EXPECT_TRUE(EventSystem::current().RaycastAll(S({300, 250})).empty());
}

// A widget scaled flat (a button that grows in from zero) covers no point of the screen until it has grown.
TEST_F(PointerEvents, AWidgetScaledFlatIsUnderNoPoint) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeRect("Back", canvas->transform(), {0, 0}, {400, 400})->gameObject().AddComponent<Image>();
    int clicks = 0;
    Button* grow = MakeButton("Grow", canvas->transform(), {100, 100}, {80, 80}, &clicks);
    // A scale, a point, and the name expected in front there. At half size Grow spans x from 60 +
    // 20 = 80 to 120, so 135 falls to Back; at full size it spans 60 to 140 and takes the same
    // point. The row with scale (1, 0, 1) shows that one flat axis is enough, and the first row
    // that a flat widget does not cover the origin either.
    struct Case {
        Vector3 scale;
        Vector2 at;
        const char* front;
    } cases[] = {{{0, 0, 0}, {0, 0}, "Back"},           {{0, 0, 0}, {100, 100}, "Back"},
                 {{1, 0, 1}, {100, 100}, "Back"},       {{0.5f, 0.5f, 1}, {100, 100}, "Grow"},
                 {{0.5f, 0.5f, 1}, {135, 100}, "Back"}, {{1, 1, 1}, {135, 100}, "Grow"}};
    for (const Case& c : cases) {
        grow->transform().setLocalScale(c.scale);
        auto hits = EventSystem::current().RaycastAll(S(c.at));
        // Back lies under every point of the table; the check guards the call to front() on the
        // next line.
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().name(), c.front) << c.scale.x << "," << c.scale.y << " at " << c.at.x;
    }
    // Nor is it there to press by its path: the press taps nothing, not what lies under it.
    grow->transform().setLocalScale({0, 0, 0});
    int backClicks = 0;
    Button* back = MakeButton("Under", canvas->transform(), {100, 100}, {200, 200}, &backClicks);
    // Back is at 0 and Grow was at 1, so taking index 1 moves Grow up to 2, still over this
    // button.
    back->transform().SetSiblingIndex(1);  // over the back, under the flat button
    EXPECT_FALSE(EventSystem::current().PressPath("Canvas/Grow"));
    // Lets a press that had been queued after all come through before the counters are read.
    Frames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(backClicks, 0);
    grow->transform().setLocalScale({1, 1, 1});
    // The same path now works, and the click goes to Grow and not to the larger button beneath it.
    EventSystem::current().PressPath("Canvas/Grow");
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

// Lets points through on the left half of its element.
class RightHalfOnly : public Component, public ICanvasRaycastFilter {
  public:
    // The limit is in screen pixels: 400 is the middle of the 800 wide screen. It therefore splits
    // an element in two halves only if that element is centred on the canvas.
    bool IsRaycastLocationValid(Vector2 sp, Component*) override { return sp.x >= 400; }
};

// The draw order is kept between hit tests: each change of it must show in the next one.
TEST_F(PointerEvents, TheFrontmostAfterEachChangeOfTheDrawOrderIsHit) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* first = MakeRect("First", canvas->transform(), {0, 0}, {200, 200});
    first->gameObject().AddComponent<Image>();
    RectTransform* second = MakeRect("Second", canvas->transform(), {0, 0}, {200, 200});
    second->gameObject().AddComponent<Image>();
    // Reads the name in front at the centre. First covers that point throughout the test, so the
    // list is not empty when front() is called.
    auto front = [&] { return EventSystem::current().RaycastAll(S({0, 0})).front().name(); };
    EXPECT_EQ(front(), "Second");
    second->SetAsFirstSibling();
    EXPECT_EQ(front(), "First");
    // The holder has no image and cannot be hit itself. It is the last sibling, so Second is drawn
    // after First again once it moves in.
    RectTransform* holder = MakeRect("Holder", canvas->transform(), {0, 0}, {10, 10});
    second->SetParent(holder);
    EXPECT_EQ(front(), "Second");
    holder->gameObject().SetActive(false);
    EXPECT_EQ(front(), "First");
    holder->gameObject().SetActive(true);
    EXPECT_EQ(front(), "Second");
    // The object goes with the next frame, so one is run before the hit test. Second is the
    // holder's child and goes with it.
    Destroy(&holder->gameObject());
    Frames(1);
    EXPECT_EQ(front(), "First");
}

TEST_F(PointerEvents, HitFiltersAndAlphaThresholdDecideWhatIsHit) {
    Canvas* canvas = MakeCanvas("Canvas");
    int under = 0;
    MakeButton("Under", canvas->transform(), {0, 0}, {400, 200}, &under);
    RectTransform* over = MakeRect("Over", canvas->transform(), {0, 0}, {400, 200});
    over->gameObject().AddComponent<Image>();
    over->gameObject().AddComponent<RightHalfOnly>();

    EXPECT_EQ(EventSystem::current().RaycastAll(S({-100, 0})).front().name(), "Under");
    EXPECT_EQ(EventSystem::current().RaycastAll(S({100, 0})).front().name(), "Over");

    // An image whose sprite is transparent in its top half, with a threshold.
    Sprite sprite("half", {64, 64});
    // uv.y runs from the bottom, so everything above the middle has alpha 0.
    sprite.setAlpha([](Vector2 uv) { return uv.y > 0.5f ? 0.0f : 1.0f; });
    RectTransform* glass = MakeRect("Glass", canvas->transform(), {0, 0}, {400, 200});
    auto* img = glass->gameObject().AddComponent<Image>();
    img->setSprite(&sprite);
    // Without a threshold the alpha does not matter: the transparent part is hit as well.
    EXPECT_EQ(EventSystem::current().RaycastAll(S({-100, 50})).front().name(), "Glass");
    img->alphaHitTestMinimumThreshold = 0.5f;
    // y = 50 on a 200 high image is uv.y = 0.75, where alpha is 0 and below 0.5. The point then
    // passes Over too, since it is on the left half, and ends at Under. At y = -50 uv.y is 0.25
    // and alpha 1, so Glass stays in front.
    EXPECT_EQ(EventSystem::current().RaycastAll(S({-100, 50})).front().name(), "Under");
    EXPECT_EQ(EventSystem::current().RaycastAll(S({-100, -50})).front().name(), "Glass");

    // A real tap must take the same way through both images as the ray did.
    Input::Tap(S({-100, 50}));
    Frames(2);
    EXPECT_EQ(under, 1);
}

TEST_F(PointerEvents, PressByPathGoesThroughTheHitTest) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {600, 400});
    int ok = 0, hidden = 0;
    MakeButton("Ok", *panel, {100, 50}, {80, 40}, &ok);
    MakeButton("Hidden", *panel, {-100, 50}, {80, 40}, &hidden);
    // A blocking image over the second button.
    MakeRect("Cover", canvas->transform(), {-100, 50}, {200, 200})->gameObject().AddComponent<Image>();

    // The cover spans x from -200 to 0, so it hides the second button, at -140 to -60, and leaves
    // this one free.
    EXPECT_TRUE(EventSystem::current().PressPath("Canvas/Panel/Ok"));
    // True although the button is not clicked: the press was made at its place, and the hit test
    // gave it to the cover.
    EXPECT_TRUE(EventSystem::current().PressPath("Canvas/Panel/Hidden"));
    Frames(4);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(hidden, 0);

    // Made just before the failing call, so that the missing path it looks for is the one
    // reported.
    LogCapture cap;
    EXPECT_FALSE(EventSystem::current().PressPath("Canvas/Panel/Nope"));
    EXPECT_TRUE(cap.Contains("Canvas/Panel/Nope"));
}

TEST_F(PointerEvents, CornerElementsFollowTheScreenWhenItChangesSize) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* b = MakeButton("Close", canvas->transform(), {0, 0}, {40, 40}, &clicks);
    auto* rt = static_cast<RectTransform*>(&b->transform());
    rt->setAnchorMin({1, 1});
    rt->setAnchorMax({1, 1});
    // With both anchors at the corner, the position counts from there: the centre is at (780, 580)
    // on the 800 x 600 screen and at (980, 680) after the change to 1000 x 700.
    rt->setAnchoredPosition({-20, -20});  // hugging the top right corner
    // No Refresh is called here: the canvas has to take up the new size by itself while the frames
    // run.
    Screen::SetResolution(1000, 700);
    Input::Tap({980, 680});
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-20, -20}));
}

TEST_F(PointerEvents, ScaledCanvasMapsTheScreenToCanvasUnits) {
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->setScaleFactor(2);
    // Applies the scale at once, so that the rectangle read below is already 800 / 2 by 600 / 2.
    canvas->Refresh();
    int clicks = 0;
    MakeButton("Ok", canvas->transform(), {100, 0}, {50, 50}, &clicks);
    auto* rt = static_cast<RectTransform*>(&canvas->transform());
    EXPECT_EQ(rt->rect().size(), (Vector2{400, 300}));
    Input::Tap({400 + 200, 300});  // 100 canvas units right of the centre is 200 pixels
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
