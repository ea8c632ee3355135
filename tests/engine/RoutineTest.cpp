/*
 * Pins down on which frame a coroutine resumes for each kind of wait, and how routines nest, stop
 * and fail. A test starts a routine on a component and then moves the engine's clock by hand with
 * Application::StepFrames, so even the real-time waits depend on the step given and not on a wall
 * clock. Routines report through vectors and counters held by reference, which must outlive them.
 * Counts are exact because a routine runs up to its first co_yield inside StartCoroutine, before
 * any frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

using namespace engine;

namespace probe {
// Lives in a named namespace so that the type name test has a qualifier to turn into "probe.".
struct Marker {};
}  // namespace probe

namespace {
struct Host : Component {};

Host* MakeHost() {
    return GameObject::Create("host")->AddComponent<Host>();
}

// Records the frame at which each step of the routine runs.
Routine Steps(std::vector<int>& frames, YieldValue wait, int count) {
    // A count of n gives n + 1 entries, as the last is recorded after the final wait ends. A wait
    // that is still pending therefore shows as one entry too few.
    for (int i = 0; i < count; ++i) {
        frames.push_back(Time::frameCount());
        co_yield wait;
    }
    frames.push_back(Time::frameCount());
}
}  // namespace

TEST(Routines, FirstStepRunsInsideStart) {
    std::vector<int> frames;
    MakeHost()->StartCoroutine(Steps(frames, std::monostate{}, 2));
    EXPECT_EQ(frames, std::vector<int>{0});
    Application::StepFrames(3);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
}

TEST(Routines, WaitKindsResumeWhenDue) {
    struct Case {
        const char* name;
        YieldValue wait;
        std::vector<int> expected;  // frames at which the three steps run (dt 0.1 s)
    };
    // Times round up to whole frames, and each wait counts from the last resume: 0.25 s at 0.1 s a
    // frame is due on frame 3, then on frame 6. A wait of zero seconds still costs a frame.
    std::vector<Case> cases = {
        {"nothing", std::monostate{}, {0, 1, 2}},
        {"whole number",
         3,
         {0, 1, 2}},  // the engine waits one frame; the game's scheduler reads numbers itself
        {"three frames", WaitFrames{3}, {0, 3, 6}},
        {"half a second", WaitForSeconds{0.5f}, {0, 5, 10}},
        {"zero seconds", WaitForSeconds{0}, {0, 1, 2}},
        {"real time", WaitForSecondsRealtime{0.25f}, {0, 3, 6}},
        {"end of frame", WaitForEndOfFrame{}, {0, 1, 2}},
    };
    for (auto& c : cases) {
        // Puts the frame count back to 0, which the expected lists rely on; it has to come before
        // the host is made.
        Application::Reset();
        std::vector<int> frames;
        MakeHost()->StartCoroutine(Steps(frames, c.wait, 2));
        Application::StepFrames(12, 0.1f);
        EXPECT_EQ(frames, c.expected) << c.name;
    }
}

TEST(Routines, TimeScaleZeroFreezesGameTimeWaitsOnly) {
    std::vector<int> game, real;
    Host* h = MakeHost();
    h->StartCoroutine(Steps(game, WaitForSeconds{0.5f}, 1));
    h->StartCoroutine(Steps(real, WaitForSecondsRealtime{0.5f}, 1));
    // Both waits are already pending when time freezes. The 20 frames add 2 s of real time but no
    // game time.
    Time::setTimeScale(0);
    Application::StepFrames(20, 0.1f);
    EXPECT_EQ(game.size(), 1u);
    EXPECT_EQ(real.size(), 2u);
    Time::setTimeScale(1);
    // Five frames are exactly the 0.5 s wait, so the game routine ends here although nothing was
    // counted while frozen.
    Application::StepFrames(5, 0.1f);
    EXPECT_EQ(game.size(), 2u);
}

TEST(Routines, PredicateNestedRoutineAndAsyncOperation) {
    bool flag = false;
    std::vector<std::string> log;
    // A coroutine made from a lambda reaches its captures through the lambda object, so child and
    // parent must stay alive as named locals until their routines end.
    auto child = [&]() -> Routine {
        log.push_back("child");
        co_yield WaitFrames{2};
        log.push_back("child done");
    };
    auto parent = [&]() -> Routine {
        co_yield WaitUntil{[&] { return flag; }};
        log.push_back("flag");
        co_yield child();
        log.push_back("after child");
        auto op = AsyncOperation::Start(3, [&] { log.push_back("op finished"); });
        co_yield op;
        log.push_back("after op");
    };
    MakeHost()->StartCoroutine(parent());
    Application::StepFrames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Application::StepFrames(1);
    // The parent sees the flag and the child takes its first step within this one frame; the child
    // then holds the parent back until it ends.
    EXPECT_EQ(log, (std::vector<std::string>{"flag", "child"}));
    Application::StepFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"flag", "child", "child done", "after child", "op finished",
                                             "after op"}));
}

TEST(Routines, StoppedByHandleByOwnerAndByDeactivation) {
    std::vector<int> a, b, c;
    Host* h = MakeHost();
    RoutineHandle ha = h->StartCoroutine(Steps(a, std::monostate{}, 100));
    Host* other = MakeHost();
    other->StartCoroutine(Steps(b, std::monostate{}, 100));
    Host* third = MakeHost();
    third->StartCoroutine(Steps(c, std::monostate{}, 100));
    Application::StepFrames(2);
    EXPECT_TRUE(ha.IsRunning());
    h->StopCoroutine(ha);
    EXPECT_FALSE(ha.IsRunning());
    Destroy(&other->gameObject());
    third->gameObject().SetActive(false);
    Application::StepFrames(5);
    // Each routine had 3 entries after two frames: one from the start and one per frame. Stopping
    // by handle and deactivating take effect at once, so a and c gain nothing more.
    EXPECT_EQ(a.size(), 3u);
    EXPECT_EQ(b.size(), 4u);  // the destroy is deferred to the end of the next frame
    EXPECT_EQ(c.size(), 3u);
    // An inactive object cannot start routines.
    LogCapture log;
    EXPECT_FALSE(third->StartCoroutine(Steps(c, std::monostate{}, 1)));
    EXPECT_TRUE(log.Contains("is inactive"));
}

TEST(Routines, RoutineCanStopItselfAndFailuresAreLogged) {
    Host* h = MakeHost();
    RoutineHandle self;
    int steps = 0;
    auto selfStop = [&]() -> Routine {
        ++steps;
        co_yield nullptr;
        ++steps;
        h->StopCoroutine(self);
        co_yield nullptr;
        ++steps;
    };
    // The first step runs before self is assigned, so the routine must yield once before it can
    // use the handle. After stopping itself it still runs on to its next co_yield, but is not
    // resumed, which leaves steps at 2.
    self = h->StartCoroutine(selfStop());
    auto failing = []() -> Routine {
        // Yielding first makes the throw happen inside StepFrames, which must log it and carry on.
        co_yield nullptr;
        throw std::runtime_error("routine broke");
    };
    RoutineHandle f = h->StartCoroutine(failing());
    LogCapture log;
    Application::StepFrames(4);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(f.IsRunning());
    EXPECT_TRUE(log.Has(LogType::Exception, "routine broke"));
}

TEST(Routines, InvokeAndInvokeRepeating) {
    Host* h = MakeHost();
    int once = 0, many = 0;
    h->Invoke([&] { ++once; }, 0.5f);
    // First due after 0.2 s and then every 0.2 s: frames 2, 4, 6, 8 and 10, five calls.
    RoutineHandle rep = h->InvokeRepeating([&] { ++many; }, 0.2f, 0.2f);
    Application::StepFrames(10, 0.1f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(many, 5);
    h->StopCoroutine(rep);
    Application::StepFrames(10, 0.1f);
    EXPECT_EQ(many, 5);
}

TEST(Routines, YieldTypeNames) {
    EXPECT_EQ(YieldTypeName(YieldValue(3)), "System.Int32");
    EXPECT_EQ(YieldTypeName(YieldValue(0.5f)), "System.Single");
    EXPECT_EQ(YieldTypeName(YieldValue(std::monostate{})), "null");
    auto r = []() -> Routine { co_yield probe::Marker{}; }();
    // Driven by hand, with no owner: MoveNext runs the body to its co_yield, and Current then
    // holds the yielded value.
    r.MoveNext();
    EXPECT_EQ(YieldTypeName(r.Current()), "probe.Marker");
}

TEST(Routines, EndOfFrameInsideAFrameResumesThatSameFrame) {
    struct Starter : Component {
        std::vector<int> frames;
        bool started = false;
        void Update() override {
            if (started) return;
            started = true;
            StartCoroutine(Steps(frames, WaitForEndOfFrame{}, 2));
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Starter>();
    Application::StepFrames(4);
    // Started from Update in frame 1, the wait still catches the end of that frame. Started
    // between frames, as in the table above, the same routine gives 0, 1, 2.
    EXPECT_EQ(s->frames, (std::vector<int>{1, 1, 2}));
}
