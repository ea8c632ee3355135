#include "frame/command/ReadCfgCommand.h"

#include <memory>
#include <thread>

#include "engine/Debug.h"
#include "frame/AsyncTask.h"
#include "frame/FrameHooks.h"
#include "frame/LiveAsyncTask.h"
#include "frame/boot/BootHooks.h"
#include "frame/boot/Global.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"

namespace Zt::Command {

namespace {

void finishOnMain(bool onWorker, int attempt) {
    // A try the failure screen's retry has replaced reports nothing.
    if (attempt != Global::startTry) return;
    ZtCore::IDataCore* dc = ZtCore::Core::DCore;
    bool ready = dc && dc->DataReady();
    if (auto& told = FrameHooks::Get().tablesLoaded) told(onWorker, ready);
    if (ready) {
        ZtCore::HostFacade::Instance().SendNotification(ReadCfgCommand::CRED);
        return;
    }
    // Partial tables would let the player in on broken data.
    engine::Debug::LogError("ReadCfgCommand: the configuration did not load; start-up stops here");
    Global::StartFailed();
}

// Offers the job to the worker; a refusal is retried from the next frame on the main-thread queue.
void offer(std::thread::id mainThread, int attempt) {
    Util::AsyncTask* worker = ZtCore::Core::ThreadTask;
    Util::LiveAsyncTask* live = ZtCore::Core::LiveTask;
    if (!worker || !live) {
        engine::Debug::LogError("ReadCfgCommand: the core is not initialised");
        return;
    }
    // The job keeps what it needs; the core's fields belong to the main thread.
    ZtCore::IDataCore* dc = ZtCore::Core::DCore;
    auto job = [mainThread, dc, live, attempt] {
        if (dc) dc->ReadLocalFile();
        bool onWorker = std::this_thread::get_id() != mainThread;
        live->QueueOnMainThread([onWorker, attempt] { finishOnMain(onWorker, attempt); });
    };
    if (worker->RunAsync(job)) return;
    live->QueueOnMainThread([mainThread, attempt] { offer(mainThread, attempt); });
}

}  // namespace

void ReadCfgCommand::Execute(const ZtCore::Notification&) {
    LoadTables();
}

void ReadCfgCommand::LoadTables() {
    offer(std::this_thread::get_id(), Global::startTry);
}

}  // namespace Zt::Command
