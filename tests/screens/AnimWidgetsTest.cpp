// The picture and look widgets: picture runs, the high-touch hint, the light sweep's settings, the notch
// adapter, the polygon touch area, the tint, the scale tween, the floating currency text and the stand-alone
// loading scene's pieces.
#include <gtest/gtest.h>

#include "ContentBlueprints.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ObjectPool.h"
#include "frame/TextItem.h"
#include "screens/AnimWidgets.h"
#include "screens/Loading.h"
#include "screens/Tweens.h"
#include "screens/UIManager.h"

using namespace screens;

namespace {
// TearDown puts back the safe area, UIManager's statics and the application, which are shared by
// the whole process and would otherwise leak into the next test. It runs before the fixture's
// members are destroyed, so `sprites` still holds its pictures while the application is reset.
struct Widgets : ::testing::Test {
    void TearDown() override {
        engine::Screen::ClearSafeArea();
        UIManager::ResetStatics();
        engine::Application::Reset();
    }
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    // Each picture is named after its index, so a test can compare what Shown returns with "0",
    // "1" and so on. The fixture owns the sprites through `sprites`, and the returned refs point
    // at them, so they stay valid for the whole test. Numbering starts at 0 again on each call.
    std::vector<engine::Ref<engine::Sprite>> Pictures(int n) {
        std::vector<engine::Ref<engine::Sprite>> out;
        for (int i = 0; i < n; ++i) {
            sprites.push_back(std::make_unique<engine::Sprite>(std::to_string(i), engine::Vector2{10, 10}));
            out.emplace_back(sprites.back().get());
        }
        return out;
    }
    static std::string Shown(const engine::Image& image) {
        return image.sprite() ? image.sprite()->name() : "-";
    }
};
}  // namespace

// `run` gets no image of its own, which is why the first PlayAnimation is expected to log an error
// and still play on the Image beside it.
TEST_F(Widgets, FrameAnimPutsEachPictureOnThenHides) {
    engine::GameObject* g = engine::GameObject::Create("Frames");
    auto* image = g->AddComponent<engine::Image>();
    auto* run = g->AddComponent<FrameAnim>();
    run->animationSprites = Pictures(3);
    run->delayTime = 0.1f;
    engine::LogCapture capture;
    run->PlayAnimation();
    EXPECT_EQ(capture.messages(engine::LogType::Error), std::vector<std::string>{"pls cfg image"})
        << "without an image it logs and takes its own";
    std::vector<std::string> seen;
    // The picture is noted before each step, and the loop ends as soon as the object is hidden.
    // Picture 2 comes on in the same step that hides the object, so it never enters `seen` and is
    // checked on the image afterwards. Twenty frames of 0.02 s allow 0.4 s, enough for the two
    // waits of 0.1 s.
    for (int f = 0; f < 20 && g->activeSelf(); ++f) {
        if (seen.empty() || seen.back() != Shown(*image)) seen.push_back(Shown(*image));
        engine::Application::Step(0.02f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(Shown(*image), "2");
    EXPECT_FALSE(g->activeSelf()) << "hidden as soon as the last picture is on";

    // The object is still hidden from the first run. The capture is emptied so that just the
    // message about the missing pictures is compared, and the run must not show the object again.
    run->animationSprites.clear();
    capture.Clear();
    run->PlayAnimation();
    EXPECT_EQ(capture.messages(engine::LogType::Error), std::vector<std::string>{"pls cfg animationSprites"});
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(Widgets, SequentialFramesCycleOneToNine) {
    engine::GameObject* g = engine::GameObject::Create("Seq");
    auto* image = g->AddComponent<engine::Image>();
    auto* seq = g->AddComponent<SequentialFrameAnimation>();
    seq->m_spriteList = Pictures(10);
    // Ten pictures a second give each one 0.1 s, or four steps of 0.025 s, so sampling once a step
    // misses none. The 120 steps last 3 s, far longer than one round of nine pictures, which
    // leaves time to see that nothing follows the final "1".
    seq->m_fps = 10;
    seq->Play();
    std::vector<std::string> seen;
    for (int f = 0; f < 120; ++f) {
        engine::Application::Step(0.025f);
        if (seen.empty() || seen.back() != Shown(*image)) seen.push_back(Shown(*image));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "1"}))
        << "without a loop it stops back at picture 1";
    EXPECT_FALSE(seq->m_play);

    seq->m_loop = true;
    seq->Play();
    // 200 steps are 5 s, more than five rounds of 0.9 s, so a run that ended after its first round
    // would already have cleared `m_play`.
    engine::Application::StepFrames(200, 0.025f);
    EXPECT_TRUE(seq->m_play) << "a loop goes on";
    EXPECT_NE(Shown(*image), "0") << "picture 0 is only the starting look";
}

// The manager is given the child `Rect`, but what it shows and hides is the parent `Tips`, so the
// checks look at `tips`. The manager sits on an object of its own and keeps running while the tips
// are hidden.
TEST_F(Widgets, TouchTipsShowFromHalfTheScreenAndAnInterruptRunsTheQuit) {
    engine::GameObject* tips = engine::GameObject::Create<engine::RectTransform>("Tips");
    engine::GameObject* rect = engine::GameObject::Create<engine::RectTransform>("Rect", &tips->transform());
    rect->AddComponent<engine::Image>();
    tips->SetActive(false);
    auto* m = engine::GameObject::Create("Manager")->AddComponent<TouchTipsManager>();
    m->touchTipsRect = static_cast<engine::RectTransform*>(&rect->transform());
    m->screenHeight = 1000;
    m->tryShowTips({10, 499});
    EXPECT_FALSE(tips->activeSelf()) << "one pixel below half";
    m->tryShowTips({10, 500});
    EXPECT_TRUE(tips->activeSelf()) << "exactly half";
    EXPECT_TRUE(m->isAnimated());
    engine::Application::StepFrames(190, 0.02f);  // 3.8 s
    EXPECT_TRUE(tips->activeSelf());
    // Brings the total to 210 frames, or 4.2 s, just past the four blinks; the check before it was
    // made at 3.8 s.
    engine::Application::StepFrames(20, 0.02f);
    EXPECT_FALSE(tips->activeSelf()) << "four blinks of a second";
    EXPECT_FALSE(m->isAnimated());

    int quits = 0;
    m->doQuitWork = [&] { ++quits; };
    m->tryShowTips({10, 900});
    engine::Application::StepFrames(10, 0.02f);
    m->interrupt();
    engine::Application::StepFrames(30, 0.02f);  // the phase's wait, then 0.1 s more
    EXPECT_FALSE(tips->activeSelf());
    EXPECT_EQ(quits, 1);
    // The interrupt is not taken back, so this third showing must end within 60 frames (1.2 s)
    // instead of the usual four seconds, and it must cope with an empty `doQuitWork`.
    m->doQuitWork = nullptr;
    m->tryShowTips({10, 900});
    engine::Application::StepFrames(60, 0.02f);  // still interrupted: ends early, no quit to run
    EXPECT_FALSE(m->isAnimated());
}

TEST_F(Widgets, LightSweepTakesAPrivateCopyAndKeepsItsIntervalPastItsDuration) {
    engine::Material sweep("Sweep", nullptr);
    // The interval is raised when the duration is strictly longer: 4 against 3 gives 4.5, while 1
    // against 3 and the equal pair 3 and 3 keep their 3.
    struct Case {
        float duration, interval, expected;
    } cases[] = {{4, 3, 4.5f}, {1, 3, 3}, {3, 3, 3}};
    for (const Case& c : cases) {
        engine::GameObject* g = engine::GameObject::Create("Flash");
        // The object stays inactive until the fields are filled in, because the effect reads them
        // when it wakes. No frame is stepped: the copy and the corrected interval must be there as
        // soon as SetActive(true) returns.
        g->SetActive(false);
        g->AddComponent<engine::Image>();
        auto* fx = g->AddComponent<ImageFlashEffect>();
        fx->Material = &sweep;
        fx->Duration = c.duration;
        fx->Interval = c.interval;
        g->SetActive(true);
        ASSERT_NE(fx->dynaMaterial(), nullptr);
        EXPECT_FLOAT_EQ(fx->Interval, c.expected) << c.duration;
        EXPECT_FLOAT_EQ(fx->dynaMaterial()->GetFloat("_LightInterval"), c.expected);
        EXPECT_EQ(fx->dynaMaterial()->name(), "Sweep(Copy)");
        EXPECT_EQ(g->GetComponent<engine::Image>()->material(), fx->dynaMaterial());
    }
    EXPECT_FLOAT_EQ(sweep.GetFloat("_LightInterval"), 0) << "the shared material stays as it was";

    engine::LogCapture capture;
    // The object has a Text but neither an Image nor a RawImage, so waking the effect has to log
    // the error.
    engine::GameObject* text = engine::GameObject::Create("Text");
    text->SetActive(false);
    text->AddComponent<engine::Text>();
    text->AddComponent<ImageFlashEffect>()->Material = &sweep;
    text->SetActive(true);
    EXPECT_EQ(capture.messages(engine::LogType::Error),
              std::vector<std::string>{"FlashEffec need component type of Image、RawImage"});
}

TEST_F(Widgets, NotchAdapterMovesTheEdgesOfItsLayout) {
    // The safe area is 1876 high on a screen of 1920, so the notch takes 44. Portrait takes it off
    // the top (`offsetMax.y`), landscape off the right (`offsetMax.x`). The resolution is the same
    // in each case, so it is `isHorizontalVersion` that picks the edge. The row without a notch
    // expects its starting 7s back, which shows that the offsets are left alone.
    struct Case {
        bool landscape, notch;
        engine::Vector2 min, max;
    } cases[] = {
        {false, true, {0, 0}, {0, -44}}, {true, true, {0, 0}, {-44, 0}}, {false, false, {7, 7}, {7, 7}}};
    for (const Case& c : cases) {
        engine::Screen::SetResolution(1080, 1920);
        if (c.notch)
            engine::Screen::setSafeArea({0, 0, 1080, 1876});
        else
            engine::Screen::ClearSafeArea();
        UIManager::isHorizontalVersion = c.landscape;
        engine::GameObject* g = engine::GameObject::Create<engine::RectTransform>("Adapt");
        auto* rt = static_cast<engine::RectTransform*>(&g->transform());
        rt->setOffsetMin({7, 7});
        rt->setOffsetMax({7, 7});
        if (c.notch) rt->setOffsetMin({0, 0}), rt->setOffsetMax({0, 0});
        g->AddComponent<FullScreenAdapter>();
        engine::Application::Step(0.02f);
        EXPECT_EQ(rt->offsetMin().x, c.min.x) << c.landscape << c.notch;
        EXPECT_EQ(rt->offsetMin().y, c.min.y);
        EXPECT_EQ(rt->offsetMax().x, c.max.x);
        EXPECT_EQ(rt->offsetMax().y, c.max.y);
    }
}

// The long side of the triangle runs where x + y = 100. The point (10, 10) sums to 20 and is a
// hit; (90, 90) sums to 180 and is not, although it lies within the 100 by 100 box around the
// points.
TEST_F(Widgets, PolygonImageIsHitOnlyInsideItsPolygon) {
    engine::GameObject* g = engine::GameObject::Create<engine::RectTransform>("Poly");
    auto* poly = g->AddComponent<engine::PolygonCollider2D>();
    poly->setPoints({{0, 0}, {100, 0}, {0, 100}});
    auto* image = g->AddComponent<CustomerImage>();
    image->polyCollider = poly;
    EXPECT_TRUE(image->IsRaycastLocationValid({10, 10}, nullptr));
    EXPECT_FALSE(image->IsRaycastLocationValid({90, 90}, nullptr))
        << "inside the rectangle, outside the triangle";
}

TEST_F(Widgets, TintIsSetOnAPrivateCopyEveryFrame) {
    engine::Material shared("Shared", nullptr);
    shared.SetColor("_Color", {0, 0, 1, 1});
    engine::GameObject* g = engine::GameObject::Create("Tint");
    auto* image = g->AddComponent<engine::Image>();
    image->setMaterial(&shared);
    auto* tint = g->AddComponent<morlen::ChangeUIColor>();
    tint->color = {1, 0, 0, 1};
    engine::Application::Step(0.02f);
    ASSERT_NE(tint->material(), nullptr);
    EXPECT_EQ(image->material(), tint->material());
    // The colour is changed after the first frame to prove that it is written again later and not
    // just when the copy is made.
    tint->color = {0, 1, 0, 1};
    engine::Application::Step(0.02f);
    EXPECT_EQ(tint->material()->GetColor("_Color").g, 1);
    EXPECT_EQ(shared.GetColor("_Color").b, 1) << "the shared material keeps its colour";
    EXPECT_EQ(shared.GetColor("_Color").g, 0);
}

TEST_F(Widgets, ScaleTweenRunsAfterItsDelayAndBack) {
    engine::GameObject* g = engine::GameObject::Create("Scale");
    // With `playOnAwake` the tween starts on activation, so its settings have to be in place
    // before the object is switched on.
    g->SetActive(false);
    auto* tw = g->AddComponent<morlen::TweenScale>();
    tw->from = {0, 0, 0};
    tw->to = {2, 2, 2};
    tw->during = 0.2f;
    tw->delay = 0.1f;
    tw->playOnAwake = true;
    g->SetActive(true);
    EXPECT_EQ(g->transform().localScale().x, 0) << "it starts from `from`";
    // Four frames are 0.08 s, short of the 0.1 s delay. The next thirty bring the total to 0.68 s,
    // well past the 0.3 s that delay and run take together.
    engine::Application::StepFrames(4, 0.02f);
    EXPECT_EQ(g->transform().localScale().x, 0) << "still in its delay";
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_NEAR(g->transform().localScale().x, 2, 1e-3);
    EXPECT_FALSE(tw->mDoUpdate);
    tw->PlayReverse();
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_NEAR(g->transform().localScale().x, 0, 1e-3);
}

TEST_F(Widgets, FloatingTextShowsItsCurrencyRisesAndGoesBackToThePool) {
    engine::GameObject* g = engine::GameObject::Create("TextItem");
    auto* item = g->AddComponent<TextItem>();
    item->currencyImg = engine::GameObject::Create("Icon", &g->transform())->AddComponent<engine::Image>();
    item->currencyVaule = engine::GameObject::Create("Value", &g->transform())->AddComponent<engine::Text>();
    auto pics = Pictures(3);
    item->dollar = pics[0].get();
    item->diamond = pics[1].get();
    item->currencyImg->setSprite(pics[2].get());
    // The cases build on each other. 12.7 shows as "12", so the value is cut, not rounded. Coin
    // has no picture here and leaves the icon of the case before it, hence "1" again; moving that
    // row would change its expected icon.
    struct Case {
        tarnix::data::CurrencyType type;
        double value;
        const char* icon;
        const char* text;
    } cases[] = {{tarnix::data::Dollar, 12.7, "0", "12"},
                 {tarnix::data::Diamond, 3, "1", "3"},
                 {tarnix::data::Coin, 5, "1", "5"}};
    for (const Case& c : cases) {
        item->SetItemInfo(c.type, c.value);
        EXPECT_EQ(Shown(*item->currencyImg), c.icon) << c.value;
        EXPECT_EQ(item->currencyVaule->text(), c.text);
    }
    // No animation is attached to this item, so its rise is checked through the object's position.
    // The kind passed here is also the one it is filed under in the pool, which is why GetObj is
    // asked for Diamond at the end.
    item->PalyFloatAni(tarnix::data::Diamond);
    engine::Application::StepFrames(5, 0.02f);
    float y = g->transform().localPosition().y;
    EXPECT_GT(y, 0) << "it speeds upward";
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_FALSE(g->activeSelf()) << "back in the pool";
    EXPECT_EQ(ObjectPool::GetInstance()->GetObj(tarnix::data::Diamond, "TextItem"), g);
}

TEST_F(Widgets, ThePoolsShippedTextItemFloatsForItsClipAndComesBackForItsKind) {
    screentest::ContentBlueprints files{{"UnPack/TextItem", "Blueprints/AnimationClips/Match/FloatTextAni"}};
    // The pool is one instance for the whole process. Emptying it first makes the item come from
    // the blueprint and not from an earlier test; emptying it at the end leaves nothing for later
    // ones.
    ObjectPool::GetInstance()->OnClear();
    engine::GameObject* g = ObjectPool::GetInstance()->GetObj(tarnix::data::Dollar, "TextItem");
    ASSERT_TRUE(g) << "the pool makes its item from the shipped blueprint";
    auto* item = g->GetComponent<TextItem>();
    ASSERT_TRUE(item && item->currencyVaule && item->ani);
    item->SetItemInfo(tarnix::data::Dollar, 25);
    EXPECT_EQ(item->currencyVaule->text(), "25");
    item->PalyFloatAni(tarnix::data::Dollar);
    EXPECT_TRUE(item->ani->IsPlaying(TextItem::FloatClip));
    const float clip = item->ani->GetClip(TextItem::FloatClip)->length();
    // Stops about two frames before the clip's end: a clip of 1 s would give 48 frames, or 0.96 s.
    // The thirty frames after that cover the rest and the return to the pool.
    engine::Application::StepFrames(static_cast<int>(clip / 0.02f) - 2, 0.02f);
    EXPECT_TRUE(g->activeSelf()) << "still over its hit while the clip plays";
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_FALSE(g->activeSelf());
    // Diamond is asked for first, while `g` is still waiting in the pool. After the Dollar request
    // has taken `g` out, this check would pass even if the pool mixed up the kinds.
    EXPECT_NE(ObjectPool::GetInstance()->GetObj(tarnix::data::Diamond, "TextItem"), g);
    EXPECT_EQ(ObjectPool::GetInstance()->GetObj(tarnix::data::Dollar, "TextItem"), g);
    ObjectPool::GetInstance()->OnClear();
}

TEST_F(Widgets, LoadSceneClimbsOnePercentAFrameAndLetsTheSceneInAtAHundred) {
    bool built = false;
    engine::SceneManager::Register(LoadManager::SceneName, [&](engine::Scene) { built = true; });
    // The load itself needs 5 frames while the count needs about a hundred, so it is the count
    // that holds the scene back. The loader is marked to survive the scene change, since `m` is
    // still read afterwards.
    engine::SceneManager::SetAsyncLoadFrames(5);
    engine::GameObject* g = engine::GameObject::Create("Loader");
    engine::DontDestroyOnLoad(g);
    auto* m = g->AddComponent<LoadManager>();
    m->ProgressSliderText = engine::GameObject::Create("Text", &g->transform())->AddComponent<engine::Text>();
    m->value = 0.5f;
    int last = 0;
    for (int f = 0; f < 150 && !built; ++f) {
        engine::Application::Step(0.02f);
        // Limits the climb to one a frame, so a jump to 100 when the load is ready would fail
        // here.
        EXPECT_LE(m->nowProcess - last, 1) << "frame " << f;
        last = m->nowProcess;
        if (!built && m->operation()) {
            EXPECT_FALSE(m->operation()->isDone());
        }
    }
    EXPECT_TRUE(built) << "let in once the count reached 100";
    EXPECT_EQ(m->nowProcess, 100);
    EXPECT_EQ(m->ProgressSliderText->text(), "100.00%");
    // Calls Update by hand for one count from zero. Both expected texts fit a count spread over
    // what is left above `value`: 50 + 1 × 0.5 gives 50.50, and 50 + 100 × 0.5 gives 100.00.
    m->nowProcess = 0;
    m->Update();
    EXPECT_EQ(m->ProgressSliderText->text(), "50.50%") << "counted from the slider's value before the load";
}

TEST_F(Widgets, RingsTurnBothWaysAndTheSlideWrapsUntilStopped) {
    engine::GameObject* g = engine::GameObject::Create("Loading");
    auto* ui = g->AddComponent<LoadingUI>();
    ui->annular_big = &engine::GameObject::Create("Big", &g->transform())->transform();
    ui->annular_small = &engine::GameObject::Create("Small", &g->transform())->transform();
    // Fifty frames make one second, so each ring turns 80 degrees a second. The small one turns
    // the other way, and its -80 reads as 280 because the angle is reported within a full turn.
    engine::Application::StepFrames(50, 0.02f);
    EXPECT_NEAR(ui->annular_big->localEulerAngles().z, 80, 0.5);
    EXPECT_NEAR(ui->annular_small->localEulerAngles().z, 280, 0.5);

    engine::GameObject* s = engine::GameObject::Create<engine::RectTransform>("Slide");
    s->transform().setLocalPosition({0, 7, 0});
    auto* slide = s->AddComponent<LoadingSlide>();
    slide->rt_slide = static_cast<engine::RectTransform*>(&s->transform());
    slide->STEP = 30;
    std::vector<float> xs;
    for (int f = 0; f < 5; ++f) {
        engine::Application::Step(0.02f);
        xs.push_back(s->transform().localPosition().x);
    }
    // The first value is -70 and not 30, so the slide begins at -100 whatever x the object had.
    // After -10 the next step would reach 20, which is past 5, so that frame shows -100 instead.
    // The y of 7 has to survive all of this.
    EXPECT_EQ(xs, (std::vector<float>{-70, -40, -10, -100, -70})) << "past 5 it starts again at -100";
    EXPECT_EQ(s->transform().localPosition().y, 7);
    slide->jumpLoop();
    // Three frames pass before the position is noted, so the test asks that the slide comes to
    // rest, not that it halts in the very frame of the call.
    engine::Application::StepFrames(3, 0.02f);
    float stopped = s->transform().localPosition().x;
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_EQ(s->transform().localPosition().x, stopped);
}
