#include "frame/core/Core.h"

#include "frame/AsyncTask.h"
#include "frame/LiveAsyncTask.h"
#include "frame/fsm/DeviceFSM.h"
#include "frame/fsm/GamePlayFSM.h"

namespace ZtCore {

namespace {
struct Factories {
    std::function<IDataCore*(const Core::EngineCfgPtr&)> dataCore;
    std::function<Zt::Loader::ResLoaderMgr*()> resLoader;
    std::function<Zt::Sound::SoundManager*()> sound;
    std::function<std::shared_ptr<DetectHardware>()> hardware;
};
Factories& factories() {
    static Factories f;
    return f;
}
}  // namespace

void Core::defaultRun() {
    if (phase == Init_Phase::phase_finish) return;
    MediatorMgr = std::make_shared<Zt::Entity::MediatorManager>();
    phase = Init_Phase::phase_default;
}

void Core::Initialize(const EngineCfgPtr& cfg) {
    if (phase == Init_Phase::phase_finish) return;
    Factories& f = factories();
    DCore = f.dataCore ? f.dataCore(cfg) : nullptr;
    DevFSM = &Zt::FSM::DeviceFSM::Instance();
    GameFSM = &Zt::FSM::GamePlayFSM::Instance();
    LiveTask = Zt::Util::LiveAsyncTask::Instance();
    ThreadTask = Zt::Util::AsyncTask::Instance();
    ResLoader = f.resLoader ? f.resLoader() : nullptr;
    Sound = f.sound ? f.sound() : nullptr;
    phase = Init_Phase::phase_finish;
    hardware = f.hardware ? f.hardware() : nullptr;
}

void Core::SetDataCoreFactory(std::function<IDataCore*(const EngineCfgPtr&)> f) {
    factories().dataCore = std::move(f);
}
void Core::SetResLoaderFactory(std::function<Zt::Loader::ResLoaderMgr*()> f) {
    factories().resLoader = std::move(f);
}
void Core::SetSoundFactory(std::function<Zt::Sound::SoundManager*()> f) {
    factories().sound = std::move(f);
}
void Core::SetHardwareFactory(std::function<std::shared_ptr<DetectHardware>()> f) {
    factories().hardware = std::move(f);
}

void Core::Reset() {
    DevFSM = nullptr;
    GameFSM = nullptr;
    DCore = nullptr;
    LiveTask = nullptr;
    ThreadTask = nullptr;
    MediatorMgr.reset();
    ResLoader = nullptr;
    Sound = nullptr;
    phase = Init_Phase::none;
    hardware.reset();
    factories() = Factories{};
}

}  // namespace ZtCore
