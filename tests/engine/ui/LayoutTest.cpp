/*
 * Checks layout arithmetic on live objects: where text lines start, how anchors and offsets become
 * a rectangle, how a canvas scales, and how scroll, slider and toggle values move. Results are
 * mostly read straight after the setters. The taps need frames stepped before their effect is
 * read, and the scaler's fields are followed by Canvas::Refresh before the scale factor is
 * checked.
 */
#include "UiFixture.h"
#include "engine/Resources.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

struct LineCase {
    const char* text;
    float width;  // in characters of the fixed layout
    // Index of the first character of each line, so its size is the expected line count as well.
    std::vector<int> starts;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.text;
}

class TextLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(TextLines, ReportEachLinesFirstCharacter) {
    const LineCase& c = GetParam();
    // Width and character advance use the same 7 units, so a case's width of 6 becomes 42 units,
    // room for six characters.
    auto lines = engine::Text::Layout(c.text, c.width * 7.0f, 7.0f, 14.0f);
    std::vector<int> starts;
    for (auto& l : lines) starts.push_back(l.startCharIdx);
    EXPECT_EQ(starts, c.starts) << c.text;
}

// In "hello world foo", "hello " fills indexes 0 to 5 and "world " 6 to 11, so the trailing space
// belongs to the line before the break. In the "ab" and "cd" case all six spaces, 2 to 7, stay on
// the first line although only three characters fit.
INSTANTIATE_TEST_SUITE_P(
    FixedWidth, TextLines,
    ::testing::Values(LineCase{"", 10, {0}}, LineCase{"short", 10, {0}},
                      LineCase{"hello world foo", 6, {0, 6, 12}},  // breaks after the space that fits
                      LineCase{"abcdefgh", 3, {0, 3, 6}},          // a word longer than a line is cut
                      LineCase{"ab      cd", 3, {0, 8}},           // spaces hang at the line end
                      LineCase{"one\ntwo three", 20, {0, 4}},      // a newline always breaks
                      LineCase{"end\n", 20, {0, 4}},               // and a closing one opens an empty line
                      LineCase{"no wrap at all here", 0, {0}},     // width 0: one line
                      LineCase{"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd9\x83",
                               5,
                               {0, 6}}),  // counts characters, not bytes
    [](const ::testing::TestParamInfo<LineCase>& i) { return "Case" + std::to_string(i.index); });

using Layout = UiTest;

TEST_F(Layout, TextLinesFollowItsRectangleAndGiveByteOffsets) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Label", canvas->transform(), {0, 0}, {70, 40});
    auto* t = rt->gameObject().AddComponent<Text>();
    t->fontSize = 20;  // 10 units a character: 7 per line
    t->setText("\xc3\xa9t\xc3\xa9 au lac");
    auto lines = t->GetLines();
    // The first line takes seven characters, two of them stored in two bytes each, so the second
    // starts at character 7 but byte 9.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].startCharIdx, 7);
    EXPECT_EQ(lines[1].startByte, 9);
    EXPECT_FLOAT_EQ(lines[1].topY, 20);
    // Overflow turns wrapping off: all ten characters at 10 units give 100, past the 70 of the
    // rectangle.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(t->lineCount(), 1);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 100);
}

TEST_F(Layout, RectTransformAnchorsOffsetsAndRect) {
    Canvas* canvas = MakeCanvas("Canvas");  // 800 x 600
    RectTransform* bar = MakeRect("Bar", canvas->transform(), {0, 0}, {0, 0});
    // Stretched along the top: full width less 10 on each side, 50 high.
    bar->setAnchorMin({0, 1});
    bar->setAnchorMax({1, 1});
    bar->setPivot({0.5f, 1});
    // Offsets run from the anchors to the lower left and upper right corners. The size is 800 - 10
    // - 10 = 780 by 0 - (-50) = 50, while sizeDelta is one offset less the other, -10 - 10 = -20
    // across.
    bar->setOffsetMin({10, -50});
    bar->setOffsetMax({-10, 0});
    EXPECT_EQ(bar->rect().size(), (Vector2{780, 50}));
    EXPECT_EQ(bar->sizeDelta(), (Vector2{-20, 50}));
    EXPECT_EQ(bar->anchoredPosition(), (Vector2{0, 0}));
    auto corners = bar->GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0].x, corners[0].y), (Vector2{10, 550}));
    EXPECT_EQ(Vector2(corners[2].x, corners[2].y), (Vector2{790, 600}));

    // The anchored position and the local position are one place seen two ways.
    bar->setAnchoredPosition({5, -5});
    // Local positions count from the canvas centre, so the top anchor lies 300 up and 300 - 5 =
    // 295.
    EXPECT_EQ(bar->localPosition(), (Vector3{5, 295, 0}));
    bar->setLocalPosition({0, 300, 0});
    EXPECT_EQ(bar->anchoredPosition(), (Vector2{0, 0}));

    // A blueprint's root can be a UI element too.
    Blueprint panel("Panel", [](GameObject& root) {
        root.UseTransform<RectTransform>().setSizeDelta({300, 200});
    });
    GameObject* made = Instantiate(&panel, &canvas->transform());
    auto* prt = dynamic_cast<RectTransform*>(&made->transform());
    ASSERT_NE(prt, nullptr);
    EXPECT_EQ(prt->rect().size(), (Vector2{300, 200}));
    EXPECT_EQ(prt->parent(), &canvas->transform());
    GameObject* busy = GameObject::Create("Busy");
    busy->AddComponent<Image>();
    EXPECT_THROW(busy->UseTransform<RectTransform>(), Exception);  // only a fresh object swaps its transform

    // A copy keeps its rectangle settings.
    GameObject* copy = Instantiate(&bar->gameObject(), &canvas->transform());
    auto* crt = dynamic_cast<RectTransform*>(&copy->transform());
    ASSERT_NE(crt, nullptr);
    EXPECT_EQ(crt->rect().size(), (Vector2{780, 50}));
    EXPECT_EQ(crt->pivot(), (Vector2{0.5f, 1}));
}

TEST_F(Layout, CanvasScalerMatchesWidthHeightOrBetween) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 600};
    scaler->matchWidthOrHeight = 0;
    canvas->Refresh();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    scaler->matchWidthOrHeight = 1;
    canvas->Refresh();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    scaler->matchWidthOrHeight = 0.5f;
    canvas->Refresh();
    // The two ratios are 800 / 400 = 2 and 600 / 600 = 1. Halfway between is their geometric mean,
    // sqrt(2 * 1) = 1.414, not the average 1.5.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-5);
}

TEST_F(Layout, ScrollViewNormalizedPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect("View", canvas->transform(), {0, 0}, {200, 100});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", *view, {0, 0}, {600, 100});
    content->setPivot({0, 0.5f});
    // With the pivot on the content's left edge, -100 is the left edge of the 200-wide view. The
    // content is 600 wide and can travel 400, so position 1 gives -100 - 400 = -500 and 0.5 gives
    // -300.
    content->setAnchoredPosition({-100, 0});  // left edges aligned
    scroll->setContent(content);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-5);
    scroll->setHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition().x, -500, 1e-3);
    scroll->setHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().x, -300, 1e-3);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-5);
}

TEST_F(Layout, SliderAndToggleValues) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* srt = MakeRect("Slider", canvas->transform(), {0, 0}, {200, 20});
    srt->gameObject().AddComponent<Image>();
    auto* slider = srt->gameObject().AddComponent<Slider>();
    std::vector<float> seen;
    auto heard = slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The limit and whole numbers are set first, so 3.6 rounds to 4 and 42 is held to 10.
    // SetValueWithoutNotify(1) adds nothing to `seen`.
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    slider->setValue(3.6f);
    slider->setValue(42);
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
    // Pressing three quarters along sets the value there.
    Input::Tap(S({50, 0}));
    Frames(2);
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds half to even

    auto* group = canvas->gameObject().AddComponent<ToggleGroup>();
    auto* a = MakeRect("A", canvas->transform(), {-200, 200}, {40, 40})->gameObject().AddComponent<Toggle>();
    auto* b = MakeRect("B", canvas->transform(), {200, 200}, {40, 40})->gameObject().AddComponent<Toggle>();
    a->gameObject().AddComponent<Image>();
    b->gameObject().AddComponent<Image>();
    a->setGroup(group);
    b->setGroup(group);
    // With both in the group just one toggle is on, here the one that joined last.
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    Input::Tap(S({-200, 200}));
    Frames(2);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    a->setIsOn(false);  // the last one on in a group that needs one stays on
    EXPECT_TRUE(a->isOn());
}

}  // namespace
}  // namespace uitest
