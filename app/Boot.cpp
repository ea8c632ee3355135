#include "Boot.h"

#include <fmt/format.h>

#include <thread>

#include "GameWiring.h"
#include "ServicesWiring.h"
#include "config/CopyOnInstall.h"
#include "config/DataCore.h"
#include "config/EngineCfgReader.h"
#include "economy/PhysicalContrl.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/services/ServiceLog.h"
#include "frame/boot/BootHooks.h"
#include "frame/boot/Global.h"
#include "frame/command/DeviceStateCommand.h"
#include "frame/command/ReadCfgCommand.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "frame/fsm/DeviceFSM.h"
#include "frame/fsm/GamePlayFSM.h"
#include "screens/ScreenHooks.h"
#include "services/AdjuestHelper.h"
#include "services/ContrastTest.h"
#include "services/DetectHardware.h"
#include "services/JavaInterface.h"
#include "services/Pmz.h"

namespace host {

void WireStartup(Transcript* transcript) {
    using tarnix::ContrastTest;
    ZtCore::Core::SetDataCoreFactory([](const ZtCore::Core::EngineCfgPtr& cfg) -> ZtCore::IDataCore* {
        Zt::Data::DataCore& dc = Zt::Data::DataCore::Instance();
        dc.setEngineCfg(cfg);
        return &dc;
    });
    ZtCore::Core::SetHardwareFactory([] { return std::make_shared<DetectHardware>(); });
    Zt::Data::DataCore::deviceIdentifier = [] { return JavaInterface::GetUUID(); };
    Zt::Data::CopyOnInstall::overwriteCfgRequested = [] { return ContrastTest::overwriteCfg(); };

    BootHooks& h = BootHooks::Get();
    h.contrastTestKey = [] { return ContrastTest::CONTRAST_TEST_KEY(); };
    h.validateGroupId = [](int g) { return ContrastTest::ValidateGroupId(g); };
    h.randomGroupId = [] { return ContrastTest::RandomGroupId(); };
    h.initGroup = [](int g) { ContrastTest::Init1(g); };
    h.groupName = [](int g) { return ContrastTest::GetGroupName(g); };
    h.logABTestingGroupId = [](int g) { tarnix::AdjuestHelper::Instance()->LogABTestingGroupId(g); };
    h.readEngineCfg = [](engine::Component& runner, std::function<void(ZtCore::Core::EngineCfgPtr)> done) {
        Zt::Data::EngineCfgReader::instance().ReadCfg(
            &runner, [done](std::shared_ptr<Zt::Data::EngineCfg> cfg) { done(std::move(cfg)); });
    };
    h.frameRatesOf = [](const Zt::Data::EngineCfg& cfg) {
        return std::pair<int, int>{cfg.SavePowerFR, cfg.FrameRate};
    };
    h.copyOnInstall = [](engine::Component& runner, CopyCallbacks cb) {
        Zt::Data::CopyOnInstall::instance().ApplicationOn(&runner, Zt::Data::DataCore::Instance(),
                                                          cb.copyStart, cb.copyFinished, cb.noCopy,
                                                          cb.copyError, cb.onProgress);
    };
    // Until the resource loader lands, the engine's registry answers; a missing panel is only logged.
    h.loadResourceAsync = [](const std::string& path, int, std::function<void(engine::Object*)> done) {
        auto request = engine::Resources::LoadAsync(path);
        if (!request) {
            done(nullptr);
            return;
        }
        request->OnCompleted([done](engine::AsyncOperation& op) {
            auto* r = dynamic_cast<engine::ResourceRequest*>(&op);
            done(r ? r->asset() : nullptr);
        });
    };
    h.instantiateResource = [](const std::string& path) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(path);
        if (!bp) return false;
        engine::Instantiate(bp);
        return true;
    };
    h.initGameService = [] { tarnix::Pmz::instance()->Init(); };
    h.ensureStaminaController = [](engine::GameObject& boot) {
        if (boot.GetComponent<PhysicalContrl>()) return false;
        boot.AddComponent<PhysicalContrl>();
        return true;
    };
    h.isHorizontalVersion = [] { return ContrastTest::switches.isHorizontalVersion; };
    h.isNewEvaluate = [] { return ContrastTest::switches.isNewEvaluate; };
    WireServices(transcript);

    if (!transcript) return;
    Transcript* t = transcript;
    // The transcript keeps these handlers: they go with it.
    t->WatchNotifications();
    t->WatchServices();
    Zt::Command::ReadCfgCommand::onTablesLoaded = [t](bool onWorker, bool ready) {
        auto* dc = dynamic_cast<Zt::Data::DataCore*>(ZtCore::Core::DCore);
        std::string counts;
        if (dc)
            for (const auto& p : dc->proxyReport())
                counts += fmt::format("{}{} {}", counts.empty() ? "" : ", ", p.name, p.records);
        t->Line("tables", fmt::format("loaded on the {} thread: {}; DataReady {}",
                                      onWorker ? "worker" : "main", counts, ready ? "true" : "false"));
    };
    screens::ScreenHooks::Get().trace = [t](const std::string& line) { t->Line("panel", line); };
}

void UnwireStartup() {
    UnwireGame();
    UnwireServices();
    Zt::Command::ReadCfgCommand::onTablesLoaded = nullptr;
    Zt::Command::DeviceStateCommand::ReleaseReceivers();
    ZtCore::HostFacade::Instance().Clear();
    ZtCore::Core::Reset();
    Zt::FSM::DeviceFSM::Instance().Reset();
    Zt::FSM::GamePlayFSM::Instance().Reset();
    Zt::Data::DataCore::ResetInstance();
    Zt::Data::DataCore::deviceIdentifier = nullptr;
    Zt::Data::CopyOnInstall::overwriteCfgRequested = nullptr;
    BootHooks::Reset();
    Global::ResetStatics();
    tarnix::ContrastTest::Reset();
    PhysicalContrl::ResetStatics();
}

}  // namespace host
