/*
 * Steps tweens and sequences through frames of fixed length and compares values and callback
 * counts with the ones worked out from the elapsed time. A tween is made through Tweens, set up by
 * chained calls and then advanced by Application, while the returned handle can pause, restart,
 * complete or kill it. The tests also cover what ends a tween early: a kill, a destroyed target or
 * a reset. Running tweens are held in one place for the whole program, so tests that loop over
 * cases kill the leftovers before the locals captured by their callbacks go away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"

using namespace engine;

namespace {
// A tenth of a second per frame, so a tween of one second takes ten frames and a frame count reads
// as tenths.
constexpr float kDt = 0.1f;

// A float driven by a linear 0 → 10 tween over one second, with a count of every callback.
struct Probe {
    // Lies outside the 0 to 10 range, so an untouched probe differs from one whose tween has
    // written its start value.
    float value = -1;
    int starts = 0, updates = 0, steps = 0, completes = 0, kills = 0;
    // The setter and callbacks capture this, so the probe must stay at the same address for as
    // long as the tween can still call back. The returned handle can be set up further, as the
    // loop and kill tests do.
    Tween Make(float to = 10, float duration = 1) {
        return Tweens::Float(0, to, duration, [this](float v) { value = v; })
            .SetEase(Ease::Linear)
            .OnStart([this] { ++starts; })
            .OnUpdate([this] { ++updates; })
            .OnStepComplete([this] { ++steps; })
            .OnComplete([this] { ++completes; })
            .OnKill([this] { ++kills; });
    }
};
}  // namespace

TEST(Tween, RunsForItsDurationInFramesAndCompletesOnce) {
    Probe p;
    Tween t = p.Make();
    Application::StepFrames(5, kDt);
    EXPECT_NEAR(p.value, 5, 1e-4);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(p.completes, 0);
    Application::StepFrames(5, kDt);
    EXPECT_FLOAT_EQ(p.value, 10);
    // Runs past the end to show that a finished tween gets no more updates and does not complete
    // twice.
    Application::StepFrames(5, kDt);
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(p.updates, 10);
    EXPECT_EQ(p.completes, 1);
    // A completed tween is killed by default, so OnKill runs once even though nothing called Kill.
    EXPECT_EQ(p.kills, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, DelayWaitsAndStartValueIsReadWhenItEnds) {
    GameObject* g = GameObject::Create("mover");
    Tween t = Tweens::LocalMoveX(g->transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    // Three frames make 0.3 of the 0.5 second delay, so the tween has not read its start value
    // yet.
    Application::StepFrames(3, kDt);
    // Moved by someone else during the delay: the tween starts from there.
    g->transform().setLocalPosition({4, 0, 0});
    Application::StepFrames(2, kDt);
    EXPECT_NEAR(g->transform().localPosition().x, 4, 1e-4);
    Application::StepFrames(5, kDt);
    // Five frames after the delay is half of the way from 4 to 10, which is 7. A start value read
    // at creation would give 5.
    EXPECT_NEAR(g->transform().localPosition().x, 7, 1e-4);
    Application::StepFrames(5, kDt);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST(Ease, EndpointsOfEveryCurve) {
    // Walks the enumerators by number, so a curve is covered as long as it stands between Linear
    // and InOutBounce with no gap in the values.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 0), 0);
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 1), 1);
        // Time outside 0 to 1 is held to the nearest end, so a late frame cannot push a curve past
        // its end value.
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), -3), 0);
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 7), 1);
    }
}

TEST(Ease, ValuesBetween) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Values follow from the curve formulas. OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and OutCirc at
    // 0.4 is sqrt(1 - 0.6^2) = 0.8. An Out curve mirrors its In curve: the two bounce values at
    // 0.5 add up to 1, and so do the two Back values, which leave the 0 to 1 range on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},           {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.0156250f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5);
    }
}

TEST(Tween, EaseShapesTheMidValueAndDefaultIsOutQuad) {
    float a = 0, b = 0;
    Tweens::Float(0, 100, 1, [&](float v) { a = v; }).SetEase(Ease::OutCubic);
    Tweens::Float(0, 100, 1, [&](float v) { b = v; });
    Application::StepFrames(5, kDt);
    // At half time OutCubic gives 1 - 0.5^3, so 87.5 of 100. The tween with no ease set gives 1 -
    // 0.5^2, so 75.
    EXPECT_NEAR(a, 87.5f, 1e-3);
    EXPECT_NEAR(b, 75.0f, 1e-3);
}

TEST(Tween, LoopKinds) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        int frames;
        float expected;
    };
    // A loop lasts ten frames. Frame 15 of a restart is half way through loop two, so 5. Frame 13
    // of a yoyo is 0.3 into the way back, so 10 - 3 = 7. Frame 25 of an incremental run has two
    // whole loops behind it and half of the third, so 20 + 5 = 25.
    const Case cases[] = {
        {"restart mid second loop", LoopType::Restart, 3, 15, 5},
        {"restart ends at the end", LoopType::Restart, 3, 40, 10},
        {"yoyo going back", LoopType::Yoyo, 2, 13, 7},
        {"yoyo ends at the start", LoopType::Yoyo, 2, 30, 0},
        {"incremental adds each loop", LoopType::Incremental, 3, 25, 25},
        {"incremental end", LoopType::Incremental, 3, 40, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe p;
        p.Make().SetLoops(c.loops, c.type);
        Application::StepFrames(c.frames, kDt);
        EXPECT_NEAR(p.value, c.expected, 1e-3);
        // Just the cases that ran through their loops can be asked for final counts.
        // OnStepComplete runs once per loop, OnComplete once for the whole tween.
        if (c.frames >= c.loops * 10) {
            EXPECT_EQ(p.steps, c.loops);
            EXPECT_EQ(p.completes, 1);
        }
        // The tweens cut off in mid loop still point at p, which ends with this iteration, so they
        // have to go first.
        Tweens::KillAll();
    }
}

TEST(Tween, EndlessLoopsNeverComplete) {
    Probe p;
    // A loop count of -1 means no end.
    Tween t = p.Make().SetLoops(-1, LoopType::Yoyo);
    Application::StepFrames(105, kDt);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(p.completes, 0);
    // 105 frames are ten whole loops and half of the eleventh, so ten steps are counted and the
    // value stands at 5.
    EXPECT_EQ(p.steps, 10);
    EXPECT_NEAR(p.value, 5, 1e-3);
}

TEST(Tween, RotationsTakeTheShortWayUnlessTold) {
    struct Case {
        RotateMode mode;
        float end, half;
    };
    // From 0, the short way to 270 is -90, and half of it is -45, read back as 315. FastBeyond360
    // takes the number as given, so half of 270 is 135. Half of -36090 is -18045, which is 50
    // whole turns back and 45 degrees more, again 315.
    const Case cases[] = {{RotateMode::Fast, 270, 315},
                          {RotateMode::FastBeyond360, 270, 135},
                          {RotateMode::FastBeyond360, -36090, 315}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        GameObject* g = GameObject::Create("spinner");
        g->transform().setLocalEulerAngles({10, 0, 0});
        Tweens::LocalRotateAxis(g->transform(), Axis::Z, c.end, 1, c.mode).SetEase(Ease::Linear);
        Application::StepFrames(5, kDt);
        Vector3 e = g->transform().localEulerAngles();
        EXPECT_NEAR(e.z, c.half, 1e-2);
        EXPECT_NEAR(e.x, 10, 1e-2);  // the other axes stay
    }
}

TEST(Tween, RelativeRotationWithIncrementalLoopsKeepsTurning) {
    GameObject* g = GameObject::Create("spinner");
    Tweens::LocalRotate(g->transform(), {0, 0, 360}, 5)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Application::StepFrames(125, kDt);  // 2.5 turns
    // 2.5 turns are 900 degrees, which read back as 180. Each loop has to begin where the last one
    // ended for the turning to go on.
    EXPECT_NEAR(g->transform().localEulerAngles().z, 180, 1e-2);
}

TEST(Tween, MoveScaleAndColourHelpers) {
    GameObject* g = GameObject::Create("box");
    g->transform().setPosition({1, 1, 1});
    Color colour = Color::white();
    Tweens::Move(g->transform(), {3, 1, 1}, 1).SetEase(Ease::Linear);
    Tweens::Scale(g->transform(), 3, 1).SetEase(Ease::Linear);
    // Colours have no transform to write to, so the tween reads and writes through the two
    // callbacks. The object passed first ties it to a target.
    Tweens::Fade(
        g, [&] { return colour; }, [&](Color c) { colour = c; }, 0, 1)
        .SetEase(Ease::Linear);
    Application::StepFrames(5, kDt);
    EXPECT_EQ(g->transform().position(), Vector3(2, 1, 1));
    EXPECT_EQ(g->transform().localScale(), Vector3(2, 2, 2));
    // Fade moves alpha alone, from 1 half way to 0, and leaves the other channels as they were.
    EXPECT_NEAR(colour.a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(colour.r, 1);
    // Stops the half-done fade, which would otherwise write to the same colour as the next tween.
    Tweens::KillAll();
    Tweens::ColorTo(
        g, [&] { return colour; }, [&](Color c) { colour = c; }, Color::red(), 1)
        .SetEase(Ease::Linear);
    Application::StepFrames(10, kDt);
    EXPECT_EQ(colour, Color::red());
}

TEST(Sequence, RunsItsPartsInOrderAndJoinsRunTogether) {
    GameObject* g = GameObject::Create("s");
    Transform& tr = g->transform();
    std::vector<std::string> log;
    Sequence s = Tweens::NewSequence();
    // Append puts a part at the end of the sequence, Join starts one together with the part before
    // it, and Insert takes a time of its own. PrependInterval then moves everything back by 0.5.
    // The result is x from 0.5 to 1.5, y from 0.5 to 1.0, the inserted call at 0.7, the callback
    // at 2.0 and the last move from 2.0 to 3.0.
    s.Append(Tweens::LocalMoveX(tr, 1, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("x"); }))
        .Join(Tweens::LocalMoveY(tr, 4, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("y"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("cb"); })
        .Append(Tweens::LocalMoveX(tr, 3, 1).SetEase(Ease::Linear))  // starts from where the first left it
        .Insert(0.2f, Tweens::DelayedCall(0, [&] { log.push_back("inserted"); }))
        .PrependInterval(0.5f);
    s.OnComplete([&] { log.push_back("done"); });
    // 1 for the first move, 0.5 pause, 1 for the last move and 0.5 in front. The joined part and
    // the inserted call lie inside that and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);

    Application::StepFrames(10, kDt);  // 1.0: half way in x, y done
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4);
    EXPECT_NEAR(tr.localPosition().y, 4, 1e-4);
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "y"}));
    Application::StepFrames(15, kDt);  // 2.5: half way through the last move
    // Half way between 1, where the first move ended, and 3.
    EXPECT_NEAR(tr.localPosition().x, 2, 1e-4);
    Application::StepFrames(10, kDt);
    EXPECT_FLOAT_EQ(tr.localPosition().x, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "y", "x", "cb", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, RestartLoopsRewindTheirParts) {
    GameObject* g = GameObject::Create("s");
    int callbacks = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(g->transform(), 2, 1).SetEase(Ease::Linear)).AppendCallback([&] {
        ++callbacks;
    });
    s.SetLoops(3);
    Application::StepFrames(15, kDt);
    // Half way through the second loop. Without the rewind x would already stand at 2 and stay
    // there.
    EXPECT_NEAR(g->transform().localPosition().x, 1, 1e-4);
    EXPECT_EQ(callbacks, 1);
    Application::StepFrames(20, kDt);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 2);
    // The callback at the end of the sequence runs once in each loop, the last one included.
    EXPECT_EQ(callbacks, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, NestedTweensIgnoreTheirOwnControls) {
    Probe p;
    Tween inner = p.Make();
    Sequence s = Tweens::NewSequence();
    s.Append(inner);
    // Once appended, the tween is driven by the sequence, so these two calls change nothing and it
    // still reaches its end.
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(inner.IsNested());
    Application::StepFrames(10, kDt);
    EXPECT_FLOAT_EQ(p.value, 10);
    EXPECT_EQ(p.completes, 1);
}

TEST(Tween, KillWithAndWithoutComplete) {
    Probe a, b;
    Tween ta = a.Make(), tb = b.Make();
    Application::StepFrames(3, kDt);
    ta.Kill();
    // Kill(true) first jumps to the end value and reports completion. A plain Kill leaves the
    // value where it was, here 3 after three frames.
    tb.Kill(true);
    Application::StepFrames(10, kDt);
    EXPECT_NEAR(a.value, 3, 1e-4);
    EXPECT_EQ(a.completes, 0);
    EXPECT_EQ(a.kills, 1);
    EXPECT_FLOAT_EQ(b.value, 10);
    EXPECT_EQ(b.completes, 1);
    EXPECT_EQ(b.kills, 1);
    // Ended handles stay safe to use.
    ta.Kill(true);
    ta.Restart();
    ta.Play();
    EXPECT_EQ(a.completes, 0);
    EXPECT_FALSE(ta.IsActive());
    // A handle that holds no tween accepts the same calls, chained ones included, and does
    // nothing.
    Tween empty;
    empty.Kill();
    empty.SetDelay(1).OnComplete([] {});
    EXPECT_FALSE(empty.IsActive());
}

TEST(Tween, PauseHoldsAndPlayResumes) {
    Probe p;
    Tween t = p.Make();
    Application::StepFrames(3, kDt);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Time spent paused is not caught up: the value stays at 3, and six more frames bring it to 9.
    Application::StepFrames(20, kDt);
    EXPECT_NEAR(p.value, 3, 1e-4);
    t.Play();
    Application::StepFrames(6, kDt);
    EXPECT_NEAR(p.value, 9, 1e-4);
    EXPECT_EQ(p.completes, 0);
}

TEST(Tween, RestartAndCompleteByHandle) {
    Probe p;
    // Keeps the finished tween alive so that its handle can run it again. With the default it
    // would be gone after frame ten.
    Tween t = p.Make().SetAutoKill(false);
    Application::StepFrames(12, kDt);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    // Restart writes the start value at once, before a frame runs.
    EXPECT_FLOAT_EQ(p.value, 0);
    Application::StepFrames(4, kDt);
    EXPECT_NEAR(p.value, 4, 1e-4);
    t.Complete();
    EXPECT_FLOAT_EQ(p.value, 10);
    // One completion from the first run and one from the call to Complete.
    EXPECT_EQ(p.completes, 2);
}

TEST(Tween, ScaledTimeFreezesAtTimeScaleZeroUnscaledDoesNot) {
    struct Case {
        float timeScale;
        bool unscaled;
        float expected;
    };
    // Five frames are 0.5 real seconds. At a time scale of 0.5 a scaled tween sees 0.25 of them,
    // so 2.5 of 10, while an unscaled one reaches 5 at either scale.
    const Case cases[] = {{0, false, 0}, {0, true, 5}, {0.5f, false, 2.5f}, {0.5f, true, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeScale << (c.unscaled ? " unscaled" : " scaled"));
        Time::setTimeScale(c.timeScale);
        float v = 0;
        Tweens::Float(0, 10, 1, [&](float x) { v = x; }).SetEase(Ease::Linear).SetUpdate(c.unscaled);
        Application::StepFrames(5, kDt);
        EXPECT_NEAR(v, c.expected, 1e-4);
        // The setter writes to v, which is gone after this iteration.
        Tweens::KillAll();
    }
}

TEST(Tween, DelayedCallRunsOnGameTimeByDefault) {
    int scaled = 0, real = 0;
    Tweens::DelayedCall(0.8f, [&] { ++scaled; });
    Tweens::DelayedCall(
        0.8f, [&] { ++real; }, true);
    Application::StepFrames(4, kDt);
    // Both calls have waited 0.4 of their 0.8 seconds. From here time stands still for the scaled
    // one, and the other runs out its wait. Four more frames at normal speed finish the first.
    Time::setTimeScale(0);
    Application::StepFrames(10, kDt);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::setTimeScale(1);
    Application::StepFrames(4, kDt);
    EXPECT_EQ(scaled, 1);
}

TEST(Tween, DestroyedTargetEndsQuietly) {
    GameObject* g = GameObject::Create("doomed");
    Probe p;
    int moves = 0;
    Tween move =
        Tweens::MoveX(g->transform(), 5, 1).OnUpdate([&] { ++moves; }).OnComplete([&] { ++p.completes; });
    // A float tween has no object of its own; SetTarget makes it end together with g.
    Tween bound = p.Make().SetTarget(g);
    Application::StepFrames(2, kDt);
    Destroy(g);  // at the end of the next frame: that frame still moves it
    Application::StepFrames(20, kDt);
    // Two frames before Destroy and the one in which it takes effect.
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(p.updates, 3);
    EXPECT_EQ(p.completes, 0);
    // A tween lost with its target is dropped without OnComplete and without OnKill, unlike one
    // ended by Kill.
    EXPECT_EQ(p.kills, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bound.IsActive());
    move.Kill(true);  // still safe
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, DestroyedTargetInsideSequenceIsSkipped) {
    GameObject* g = GameObject::Create("doomed");
    GameObject* other = GameObject::Create("stays");
    bool done = false;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(g->transform(), 5, 1)).Join(Tweens::LocalMoveX(other->transform(), 5, 1));
    s.OnComplete([&] { done = true; });
    Application::StepFrames(2, kDt);
    // Takes effect at once, two frames in. The lost part is passed over, and the sequence goes on
    // to its end with the other one.
    DestroyImmediate(g);
    Application::StepFrames(10, kDt);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 5);
}

TEST(Tween, KillByTargetTakesTheTweensOfItsComponentsToo) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tweens::Move(a->transform(), {1, 0, 0}, 1);
    Tweens::Scale(a->transform(), 2, 1);
    Tween keep = Tweens::Move(b->transform(), {1, 0, 0}, 1);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The tweens were made on the transform, yet asking by its GameObject finds both. The result
    // is the number killed.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(Tweens::Kill(&b->transform(), true), 1);
    // Killing with completion put the object at its end position without a frame being run.
    EXPECT_EQ(b->transform().position(), Vector3(1, 0, 0));
}

TEST(Tween, CallbacksMayMakeAndKillTweens) {
    int chained = 0;
    Probe p;
    Tween victim = p.Make(10, 5);
    // Changes the set of tweens while a frame is working through it. The first new call dies in
    // KillAll before its time comes, and the second, made afterwards, survives and counts once.
    Tweens::DelayedCall(0.2f, [&] {
        victim.Kill();
        Tweens::DelayedCall(0.2f, [&] { ++chained; });
        Tweens::KillAll();  // takes the new one too
        Tweens::DelayedCall(0.2f, [&] { ++chained; });
    });
    Application::StepFrames(10, kDt);
    EXPECT_EQ(chained, 1);
    // KillAll does not report the victim a second time.
    EXPECT_EQ(p.kills, 1);
}

TEST(Tween, MadeDuringAFrameStartsInTheNext) {
    float v = -1;
    int id = Application::AddSystem(FramePhase::Input, [&] {
        // The frame check keeps the system from making a second tween if it ran again.
        if (Time::frameCount() == 1) Tweens::Float(0, 10, 1, [&](float x) { v = x; }).SetEase(Ease::Linear);
    });
    Application::Step(kDt);
    Application::RemoveSystem(id);
    // Made in the input phase, the tween is not advanced in that same frame, so the setter has not
    // run. The next frame brings it to a tenth of the way.
    EXPECT_FLOAT_EQ(v, -1);
    Application::Step(kDt);
    EXPECT_NEAR(v, 1, 1e-4);
}

TEST(Tween, ResetDropsEveryTweenWithoutCallbacks) {
    Probe p;
    Tween t = p.Make();
    Application::StepFrames(2, kDt);
    Application::Reset();
    Application::StepFrames(20, kDt);
    EXPECT_FALSE(t.IsActive());
    // Neither OnComplete nor OnKill runs, so a reset cannot call back into code that is being torn
    // down.
    EXPECT_EQ(p.completes + p.kills, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Sequence, YoyoTurnsAtTheEndEvenWhenAFrameSkipsIt) {
    GameObject* g = GameObject::Create("s");
    float peak = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(g->transform(), 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(g->transform(), 1, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
            // Can record 1 only if the step that crosses the turn first puts the parts at their
            // end and then goes back.
            peak = std::max(peak, g->transform().localPosition().y);
        }));
    s.SetLoops(2, LoopType::Yoyo);
    Application::Step(0.9f);
    Application::Step(0.2f);  // 1.1 is 0.9 on the way back: the end at 1.0 fell between two frames
    EXPECT_FLOAT_EQ(peak, 1);
    EXPECT_NEAR(g->transform().localPosition().y, 0.8f, 1e-4);
    Application::StepFrames(3, 0.45f);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(g->transform().localPosition().y, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST(Tween, ACallbackThatDestroysTheTargetEndsItsTweensAtOnce) {
    GameObject* g = GameObject::Create("doomed");
    int completes = 0, otherUpdates = 0;
    Tweens::Scale(g->transform(), 2, 0.1f).OnComplete([&] { DestroyImmediate(g); });
    Tweens::MoveX(g->transform(), 1, 0.1f).OnUpdate([&] { ++otherUpdates; }).OnComplete([&] { ++completes; });
    Tweens::LocalMoveY(g->transform(), 1, 0.1f).OnUpdate([&] { DestroyImmediate(g); }).OnComplete([&] {
        ++completes;
    });
    Application::StepFrames(3, kDt);
    // The first tween completes in the first frame and destroys g, which ends the other two before
    // their turn comes. The test relies on tweens being stepped in the order they were made.
    EXPECT_EQ(otherUpdates, 0);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Sequence, RestartFromItsOwnCompletion) {
    GameObject* g = GameObject::Create("s");
    int starts = 0, rounds = 0;
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.2f)
        .AppendCallback([&] { ++starts; })
        .Append(Tweens::LocalMoveX(g->transform(), 1, 0.3f).SetEase(Ease::Linear));
    // Keeps the sequence after it completes, so the final state can still be asked for.
    s.SetAutoKill(false);
    s.OnComplete([&] {
        // Runs while the sequence is still reporting its end. The restart must win over the end
        // state, so x reads 0 after five frames and not 1.
        if (++rounds < 3) s.Restart();
    });
    Application::StepFrames(5, kDt);
    EXPECT_EQ(rounds, 1);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 0);  // rewound
    Application::StepFrames(4, kDt);
    EXPECT_EQ(starts, 2);
    // Four frames into round two, the 0.2 interval is over and 0.2 of the 0.3 second move is done.
    EXPECT_NEAR(g->transform().localPosition().x, 2.0f / 3, 1e-4);
    Application::StepFrames(20, kDt);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 1);
}
