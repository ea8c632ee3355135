#include "FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/net/TcpClient.h"
#include "frame/AsyncTask.h"

namespace host {

namespace {
// A worker's job (the tables' load) takes milliseconds; one that takes this long is stuck, and the frames go
// on rather than hang the host.
constexpr std::chrono::milliseconds kWorkerWaitLimit{30000};
// A frame that waits on a script's condition while a connection is open gives the other side up to this much
// real time to answer (the pace the host kept before it stepped frames as fast as they go); it goes on at
// once when news comes.
constexpr std::chrono::milliseconds kConnectionSlice{1};

}  // namespace

void WaitForWorker() {
    Zt::Util::AsyncTask* worker = Zt::Util::AsyncTask::Existing();
    if (worker && !worker->WaitIdle(kWorkerWaitLimit))
        engine::Debug::LogError("host: the worker thread did not finish its job; the frames go on");
}

int RunFrames(PlayScript* script, const FrameLoop& loop, const PlayScript::Reporter& report,
              const std::function<void()>& afterFrame, bool untilFinished) {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    const auto frame =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<float>(loop.frameSeconds));
    int ran = 0;
    for (; ran < loop.frames; ++ran) {
        if (script) {
            if (untilFinished && script->finished()) break;
            script->Tick(report);
            if (script->quitRequested()) break;
        }
        engine::Application::Step(loop.frameSeconds);
        if (!loop.realtime) {
            WaitForWorker();
            if (script && script->waitingOnCondition()) engine::TcpClient::WaitForNews(kConnectionSlice);
        }
        if (afterFrame) afterFrame();
        // The game itself quit (its quit dialog).
        if (engine::Application::isQuitting()) {
            ++ran;
            break;
        }
        if (loop.realtime) {
            next += frame;
            std::this_thread::sleep_until(next);
        }
    }
    return ran;
}

}  // namespace host
