/*
 * Tests two layers: the LiveAsyncTask component, which runs queued actions and routines once per
 * engine frame, and the RoutineScheduler that steps such routines. The component tests queue work
 * and then step the application, so delays count in scaled game time. The scheduler tests call
 * UpdateAllRoutines themselves with made-up frame numbers and times and need no engine frames.
 * Between them, static assertions fix which values a routine may yield.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "frame/LiveAsyncTask.h"
#include "frame/RoutineScheduler.h"

using engine::Application;
using engine::LogCapture;
using engine::LogType;
using engine::Time;
using Zt::Framework::RoutineNode;
using Zt::Framework::RoutineScheduler;
using Zt::Framework::SchedulerRoutine;
using Zt::Util::LiveAsyncTask;

namespace {

// A made queue component, past its first frame.
LiveAsyncTask* ReadyQueue() {
    LiveAsyncTask* q = LiveAsyncTask::Instance();
    Application::Step(0.25f);
    return q;
}

TEST(LiveAsyncTask, RunsAfterTheOtherComponentsUpdatesAndMovesUnderGlobal) {
    engine::GameObject* global = engine::GameObject::Create("Global");
    // Tagged before the queue is first asked for, because the queue looks for its parent when it
    // is made.
    global->setTag("Global");
    LiveAsyncTask* q = LiveAsyncTask::Instance();
    EXPECT_EQ(q->gameObject().name(), "_LiveAsyncTask");
    EXPECT_EQ(q->transform().parent(), &global->transform());

    struct Late : engine::Component {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("component"); }
    };
    std::vector<std::string> log;
    // This component is made after the queue, so the order in the log cannot come from the order
    // of creation: the queue has to wait until the other updates are done.
    engine::GameObject::Create("Later")->AddComponent<Late>()->log = &log;
    q->QueueOnMainThread([&] { log.push_back("queued"); });
    Application::Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"component", "queued"}));
}

TEST(LiveAsyncTask, DelayThresholdAndTimeScaleZero) {
    LiveAsyncTask* q = ReadyQueue();
    std::vector<std::string> ran;
    Time::setTimeScale(0);
    // The limit itself still counts as no delay, and so does a negative value. The slightly larger
    // 0.00011 makes a delayed action, which needs game time to pass.
    q->QueueOnMainThread([&] { ran.push_back("at threshold"); }, 0.0001f);
    q->QueueOnMainThread([&] { ran.push_back("negative"); }, -1.0f);
    q->QueueOnMainThread([&] { ran.push_back("delayed"); }, 0.00011f);
    Application::StepFrames(20, 0.25f);
    EXPECT_EQ(ran, (std::vector<std::string>{"at threshold", "negative"}))
        << "delayed actions freeze at scale 0";

    Time::setTimeScale(1);
    Application::Step(0.25f);
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran.back(), "delayed");
}

TEST(LiveAsyncTask, DelayedActionsRunWhenDueInQueueOrder) {
    LiveAsyncTask* q = ReadyQueue();
    std::vector<int> ran;
    // Queued first but due last, on the third step. The other two are due together on the second
    // step and keep the order in which they were queued.
    q->QueueOnMainThread([&] { ran.push_back(1); }, 0.75f);
    q->QueueOnMainThread([&] { ran.push_back(2); }, 0.5f);
    q->QueueOnMainThread([&] { ran.push_back(3); }, 0.5f);
    Application::Step(0.25f);
    EXPECT_TRUE(ran.empty());
    Application::Step(0.25f);
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
    Application::Step(0.25f);
    EXPECT_EQ(ran, (std::vector<int>{2, 3, 1}));
}

TEST(LiveAsyncTask, AFailingActionIsLoggedAndTheRestOfTheFrameRuns) {
    LiveAsyncTask* q = ReadyQueue();
    std::vector<std::string> ran;
    int routineSteps = 0;
    // Endless on purpose: it counts one step for each frame in which the scheduler gets its turn.
    // The counter is passed as a parameter because the lambda object does not outlive the
    // statement.
    q->addRoutine([](int& steps) -> SchedulerRoutine {
        for (;;) {
            ++steps;
            co_yield nullptr;
        }
    }(routineSteps));
    q->QueueOnMainThread([&] { ran.push_back("before"); });
    q->QueueOnMainThread([] { throw std::runtime_error("action failed"); });
    q->QueueOnMainThread([&] { ran.push_back("after"); });
    // A delay of 0.25 is due on the single step below, so plain and delayed actions both fail
    // within one frame.
    q->QueueOnMainThread([] { throw std::runtime_error("delayed failed"); }, 0.25f);
    q->QueueOnMainThread([&] { ran.push_back("delayed after"); }, 0.25f);

    // Listens before the step, since the failures are logged during it and do not leave Step as
    // exceptions.
    LogCapture log;
    Application::Step(0.25f);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after", "delayed after"}));
    EXPECT_TRUE(log.Has(LogType::Exception, "action failed"));
    EXPECT_TRUE(log.Has(LogType::Exception, "delayed failed"));
    EXPECT_EQ(routineSteps, 1) << "the scheduler still stepped this frame";
}

TEST(LiveAsyncTask, RoutineYieldsOfNothingFramesAndSeconds) {
    LiveAsyncTask* q = ReadyQueue();
    std::vector<int> resumedAt;
    auto body = [](std::vector<int>& at) -> SchedulerRoutine {
        at.push_back(Time::frameCount());
        co_yield nullptr;
        at.push_back(Time::frameCount());
        // A whole number waits that many frames, a float that many seconds of game time.
        co_yield 3;
        at.push_back(Time::frameCount());
        co_yield 0.5f;
        at.push_back(Time::frameCount());
    };
    auto node = q->addRoutine(body(resumedAt));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(resumedAt.empty()) << "the first step waits for the next update";
    // Read after the routine is added and before any step. The body starts at f0 + 1, the empty
    // yield ends at f0 + 2, three frames lead to f0 + 5, and half a second takes two frames of
    // 0.25 to f0 + 7.
    int f0 = Time::frameCount();
    Application::StepFrames(10, 0.25f);
    // Next frame; three frames later; the first step half a second of game time later.
    EXPECT_EQ(resumedAt, (std::vector<int>{f0 + 1, f0 + 2, f0 + 5, f0 + 7}));
    // The caller's shared pointer keeps the node readable after its routine has ended.
    EXPECT_TRUE(node->finished);
    // A routine without a body is refused with null instead of being queued.
    EXPECT_EQ(q->addRoutine(SchedulerRoutine()), nullptr);
}

// ---------------------------------------------------------------- the scheduler on its own

// What a scheduler routine may yield; the rest does not compile (tests/frame/compile checks each bad case
// with the compiler). On a component the same numbers would wait one frame, and the engine's waits would
// fail here at run time.
template <class T>
concept Yieldable = requires(SchedulerRoutine::promise_type p, T v) {
    p.yield_value(std::move(v));
};
static_assert(Yieldable<std::nullptr_t> && Yieldable<int> && Yieldable<long> && Yieldable<float>);
static_assert(Yieldable<Zt::Framework::WaitForNode> && Yieldable<std::shared_ptr<RoutineNode>> &&
              Yieldable<RoutineNode*> && Yieldable<std::shared_ptr<engine::AssetBundleCreateRequest>>);
// Both bool and double would convert to a number by themselves, so they have to be shut out
// explicitly. A wait in seconds must be written 0.5f, as plain 0.5 does not compile.
static_assert(!Yieldable<bool> && !Yieldable<double> && !Yieldable<engine::WaitForSeconds> &&
              !Yieldable<engine::WaitFrames> && !Yieldable<engine::WaitUntil> &&
              !Yieldable<engine::Routine> && !Yieldable<std::shared_ptr<engine::ResourceRequest>> &&
              !Yieldable<std::shared_ptr<engine::AsyncOperation>>);

TEST(RoutineScheduler, AnAssetBundleRequestIsLoggedAndWaitsForNothing) {
    RoutineScheduler s;
    int steps = 0;
    s.AddRoutine([](int& n) -> SchedulerRoutine {
        ++n;
        // The file need not exist, since the routine goes on without waiting for the request.
        co_yield engine::AssetBundleCreateRequest::LoadFromFileAsync("nowhere.ab");
        ++n;
    }(steps));
    LogCapture log;
    s.UpdateAllRoutines(1, 0.1f);
    EXPECT_TRUE(log.Has(LogType::Log, "AssetBundleCreateRequest"));
    EXPECT_EQ(steps, 1);
    // Frame number and time are the same as in the first call, and still the routine resumes:
    // after a yield that waits for nothing, the next update is enough.
    s.UpdateAllRoutines(1, 0.1f);
    EXPECT_EQ(steps, 2);
    // A finished routine is dropped in the update that ends it.
    EXPECT_FALSE(s.HasRoutines());
}

TEST(RoutineScheduler, ANodeWaitsForAnotherNodeToFinish) {
    RoutineScheduler s;
    std::vector<std::string> log;
    // The test keeps this pointer to the end, so the raw pointer handed to the second waiter stays
    // valid while it waits.
    auto worker = s.AddRoutine([](std::vector<std::string>& l) -> SchedulerRoutine {
        l.push_back("worker starts");
        // Begun in frame 1, the worker ends in frame 3, which leaves two more of the five updates
        // for the waiters to notice.
        co_yield 2;
        l.push_back("worker ends");
    }(log));
    auto waitShared = [](std::vector<std::string>& l, std::shared_ptr<RoutineNode> n) -> SchedulerRoutine {
        co_yield Zt::Framework::WaitForNode{n};
        l.push_back("shared waiter");
    };
    auto waitRaw = [](std::vector<std::string>& l, RoutineNode* n) -> SchedulerRoutine {
        co_yield n;
        l.push_back("raw waiter");
    };
    s.AddRoutine(waitShared(log, worker));
    s.AddRoutine(waitRaw(log, worker.get()));
    for (int frame = 1; frame <= 5; ++frame) s.UpdateAllRoutines(frame, frame * 0.1f);
    // Fatal, because the entries are read by index below. Which of the two waiters comes first is
    // left open.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "worker starts");
    EXPECT_EQ(log[1], "worker ends");
    EXPECT_TRUE(worker->finished);
    EXPECT_FALSE(s.HasRoutines());
}

TEST(RoutineScheduler, ARoutineFailureReachesTheCaller) {
    RoutineScheduler s;
    s.AddRoutine([]() -> SchedulerRoutine {
        throw std::runtime_error("body failed");
        // Never reached, but it makes the lambda a coroutine. Without it the throw would happen in
        // the call that creates the routine and not in the update.
        co_return;
    }());
    // The scheduler passes the exception on to its caller; it does not turn it into a log entry as
    // LiveAsyncTask does for its queued actions.
    EXPECT_THROW(s.UpdateAllRoutines(1, 0.1f), std::runtime_error);
}

}  // namespace
