/*
 * Sets up the shared services and drops them on the engine's reset. defaultRun makes the mediator
 * manager, Initialize fills in the rest and marks the phase finished, and Reset returns to the
 * start. defaultRun has to come before Initialize, since it does nothing once the phase is
 * finished.
 */
#include "frame/core/Core.h"

#include "engine/Application.h"
#include "frame/AsyncTask.h"
#include "frame/FrameHooks.h"
#include "frame/LiveAsyncTask.h"
#include "frame/core/IocContainer.h"
#include "frame/fsm/DeviceFSM.h"
#include "frame/fsm/GamePlayFSM.h"

namespace ZtCore {

namespace {

// The registry goes back to phase 0 with the engine's reset.
[[maybe_unused]] const bool resetRegistered = [] {
    // Runs during static initialisation, so the reset is registered without a call from elsewhere.
    engine::Application::OnReset(engine::ResetStage::Frame, &Core::Reset);
    return true;
}();
}  // namespace

void Core::defaultRun() {
    if (phase == Init_Phase::phase_finish) return;
    MediatorMgr = std::make_shared<Zt::Entity::MediatorManager>();
    phase = Init_Phase::phase_default;
}

void Core::Initialize(const EngineCfgPtr& cfg) {
    if (phase == Init_Phase::phase_finish) return;
    // The type list is kept until deInitialize below, so the factories called in between can scan
    // it; the hardware factory runs after it is dropped.
    iocContainer::initialize();
    const Factories& f = FrameHooks::Get().core;
    // A factory that isn't set leaves its service null.
    DCore = f.dataCore ? f.dataCore(cfg) : nullptr;
    DevFSM = &Zt::FSM::DeviceFSM::Instance();
    GameFSM = &Zt::FSM::GamePlayFSM::Instance();
    LiveTask = Zt::Util::LiveAsyncTask::Instance();
    ThreadTask = Zt::Util::AsyncTask::Instance();
    ResLoader = f.resLoader ? f.resLoader() : nullptr;
    Sound = f.sound ? f.sound() : nullptr;
    iocContainer::deInitialize();
    phase = Init_Phase::phase_finish;
    hardware = f.hardware ? f.hardware() : nullptr;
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
    iocContainer::deInitialize();
}

}  // namespace ZtCore
