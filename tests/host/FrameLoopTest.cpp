// The host's frame loop against the worker thread: frames that cost nothing must not run ahead of it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "FrameLoop.h"
#include "engine/Application.h"
#include "frame/AsyncTask.h"

namespace {

// A job given during frame 0 that takes far longer than a frame costs; each frame notes whether it is done.
std::vector<bool> doneSeenByFrame(const host::FrameLoop& loop) {
    std::atomic<bool> done{false};
    std::vector<bool> seen;
    int frame = 0;
    const int id = engine::Application::AddSystem(engine::FramePhase::AfterUpdate, [&] {
        seen.push_back(done.load());
        if (frame++ == 0) {
            EXPECT_TRUE(Zt::Util::AsyncTask::Instance()->RunAsync([&done] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                done = true;
            }));
        }
    });
    host::RunFrames(nullptr, loop, [](const std::string&) {});
    engine::Application::RemoveSystem(id);
    Zt::Util::AsyncTask::Instance()->WaitIdle(std::chrono::seconds(10));
    return seen;
}

TEST(FrameLoop, TheFrameAfterAWorkerJobWasGivenSeesItDone) {
    const std::vector<bool> seen = doneSeenByFrame({3});
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
}

TEST(FrameLoop, RealTimePacingDoesNotWaitForTheWorker) {
    // Two frames of 10 ms: the job's 200 ms are not waited for.
    const std::vector<bool> seen = doneSeenByFrame({2, 0.01f, true});
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

}  // namespace
