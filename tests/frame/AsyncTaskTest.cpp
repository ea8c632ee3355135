/*
 * Puts work on other threads and checks what comes back. AsyncTask holds one worker that takes a
 * single job at a time and refuses more while busy, QueuePool runs queued jobs in order on its own
 * thread, and LiveAsyncTask holds actions until the next engine step on the main thread. The
 * worker is shared through Instance(), so tests wait for the Eagering state before handing over
 * their first job. Promises and atomics carry progress between threads, which keeps most checks
 * independent of timing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "frame/AsyncTask.h"
#include "frame/LiveAsyncTask.h"
#include "frame/QueuePool.h"

using Zt::Util::AsyncTask;
using Zt::Util::LiveAsyncTask;
using Zt::Util::QueuePoolState;

namespace {

// Waits (up to a few seconds) for a condition another thread makes true.
template <class F>
bool Eventually(F&& cond) {
    // Sleeping 1 ms up to 5000 times gives a condition that never comes true at least five seconds
    // before the test fails.
    for (int i = 0; i < 5000; ++i) {
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more look, because the condition may have turned true during the last sleep.
    return cond();
}

TEST(ThreadsAsyncTask, RefusesAJobWhileTheWorkerIsBusy) {
    AsyncTask* task = AsyncTask::Instance();
    ASSERT_TRUE(Eventually([&] { return task->State() == QueuePoolState::Eagering; }));

    // The job blocks on this promise, so the worker stays busy exactly until set_value(). The job
    // copies the shared_future but refers to the other locals, which must outlive it.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> started{false}, refusedRan{false};
    ASSERT_TRUE(task->RunAsync([&, released] {
        started = true;
        released.wait();
    }));
    // Once the job itself has reported in, the worker is surely inside it and the busy checks
    // cannot come too early.
    ASSERT_TRUE(Eventually([&] { return started.load(); }));
    EXPECT_EQ(task->State(), QueuePoolState::Working);
    EXPECT_FALSE(task->RunAsync([&] { refusedRan = true; }));
    release.set_value();

    // Releasing the job does not make the worker idle at once; a RunAsync before that could still
    // be refused.
    ASSERT_TRUE(Eventually([&] { return task->State() == QueuePoolState::Eagering; }));
    std::promise<void> done;
    ASSERT_TRUE(task->RunAsync([&] { done.set_value(); }));
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(refusedRan.load());
}

TEST(ThreadsAsyncTask, AFailingJobIsSwallowedAndTheWorkerGoesOn) {
    AsyncTask* task = AsyncTask::Instance();
    ASSERT_TRUE(Eventually([&] { return task->State() == QueuePoolState::Eagering; }));
    std::atomic<bool> entered{false};
    ASSERT_TRUE(task->RunAsync([&] {
        entered = true;
        throw std::runtime_error("job failed");
    }));
    // Seeing the job entered first ties the idle state awaited next to the time after the throw,
    // not before the job began.
    ASSERT_TRUE(Eventually([&] { return entered.load(); }));
    ASSERT_TRUE(Eventually([&] { return task->State() == QueuePoolState::Eagering; }));
    std::promise<void> done;
    ASSERT_TRUE(task->RunAsync([&] { done.set_value(); }));
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

TEST(ThreadsAsyncTask, AnEmptyJobIsRefusedAndDoesNotWedgeTheWorker) {
    AsyncTask* task = AsyncTask::Instance();
    ASSERT_TRUE(Eventually([&] { return task->State() == QueuePoolState::Eagering; }));
    // An empty job must be turned down at the call and leave the worker idle, since the next
    // RunAsync follows without a wait.
    EXPECT_FALSE(task->RunAsync({}));
    std::promise<void> done;
    ASSERT_TRUE(task->RunAsync([&] { done.set_value(); }));
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

TEST(ThreadsAsyncTask, AppQuitStopsAndJoinsTheWorker) {
    AsyncTask* task = AsyncTask::Instance();
    ASSERT_TRUE(Eventually([&] { return task->State() == QueuePoolState::Eagering; }));
    std::atomic<bool> ran{false};
    ASSERT_TRUE(task->RunAsync([&] {
        // The sleep keeps the job running while Quit() is called, so finding ran set afterwards
        // shows that Quit() waited.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ran = true;
    }));
    engine::Application::Quit();
    // The quit waited for the job in hand; the worker is gone and refuses work from now on.
    EXPECT_TRUE(ran.load());
    // A stopped worker reports the same state as a busy one, so waiting for Eagering here would
    // time out.
    EXPECT_EQ(task->State(), QueuePoolState::Working);
    EXPECT_FALSE(task->RunAsync([] {}));

    // A restart of the engine drops the stopped worker; the next use has a new one.
    engine::Application::Reset();
    // Existing() only looks, whereas Instance() would make a new worker, so this check has to come
    // first.
    EXPECT_EQ(::Singleton<AsyncTask>::Existing(), nullptr);
    std::promise<void> done;
    ASSERT_TRUE(AsyncTask::Instance()->RunAsync([&] { done.set_value(); }));
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

TEST(ThreadsAsyncTask, TheProcessExitsCleanlyWithAndWithoutAQuit) {
    // The threadsafe style starts the test binary afresh for the child; a bare fork would copy
    // only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            AsyncTask::Instance()->RunAsync([] {});
            engine::Application::Quit();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Without a quit, the worker may still be alive at exit. Destroying a joinable std::thread
    // would call std::terminate, and the exit code would not be 0.
    EXPECT_EXIT(
        {
            AsyncTask::Instance()->RunAsync([] {});
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ThreadsQueuePool, JobsRunInOrderAndQuitEndsTheThread) {
    std::vector<int> seen;  // written by the pool's thread only until the join
    std::promise<void> done;
    {
        Zt::Util::QueuePool<std::function<void()>> pool([](std::function<void()> f) { f(); });
        for (int i = 0; i < 5; ++i) pool.Enqueue([&seen, i] { seen.push_back(i); });
        // As jobs run in order, this sixth one signals that the five pushes before it are done.
        pool.Enqueue([&] { done.set_value(); });
        ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
        pool.QuitQueuePool();
        EXPECT_FALSE(pool.IsRunning());
        EXPECT_EQ(pool.State(), QueuePoolState::Working);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(ThreadsLiveAsyncTask, TenActionsQueuedFromTheWorkerRunInOrderInTheNextUpdate) {
    LiveAsyncTask* queue = LiveAsyncTask::Instance();
    engine::Application::Step(1.0f / 60);
    AsyncTask* task = AsyncTask::Instance();
    ASSERT_TRUE(Eventually([&] { return task->State() == QueuePoolState::Eagering; }));

    std::vector<int> order;  // touched on the main thread only
    std::promise<void> queued;
    ASSERT_TRUE(task->RunAsync([&] {
        for (int i = 0; i < 10; ++i) queue->QueueOnMainThread([&order, i] { order.push_back(i); });
        queued.set_value();
    }));
    ASSERT_EQ(queued.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // All ten actions are queued by now, yet none may run before the main thread steps.
    EXPECT_TRUE(order.empty());
    engine::Application::Step(1.0f / 60);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ThreadsLiveAsyncTask, DelayedActionsQueuedFromTheWorkerComeDueByGameTime) {
    LiveAsyncTask* queue = LiveAsyncTask::Instance();
    engine::Application::Step(0.25f);
    std::atomic<int> ran{0};
    std::thread worker([&] {
        queue->QueueOnMainThread([&] { ++ran; }, 0.5f);
        queue->QueueOnMainThread([&] { ++ran; });
    });
    worker.join();
    // The undelayed action runs in this step, giving 1. The other waits 0.5 s and comes due in the
    // second step, at 0.25 + 0.25, which floats hold exactly.
    engine::Application::Step(0.25f);
    EXPECT_EQ(ran.load(), 1);
    engine::Application::Step(0.25f);
    EXPECT_EQ(ran.load(), 2);
}

}  // namespace
