/*
 * Fills the hook table of the start-up road with callbacks into the configuration, device,
 * test-group and stamina code. Storing a callback runs nothing: the work happens when the road
 * calls the hook. Services that need undoing go in as listeners, functions that do the wiring when
 * run and return the matching undo. With a transcript, further listeners and a table report print
 * what happens along the road.
 */
#include <fmt/format.h>

#include <thread>

#include "ServicesWiring.h"
#include "Wiring.h"
#include "config/CopyOnInstall.h"
#include "config/DataCore.h"
#include "config/EngineCfgReader.h"
#include "economy/PhysicalContrl.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/services/ServiceLog.h"
#include "frame/FrameHooks.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "screens/Panels.h"
#include "services/AdjuestHelper.h"
#include "services/ContrastTest.h"
#include "services/DetectHardware.h"
#include "services/JavaInterface.h"
#include "services/Pmz.h"

namespace host {

void AddStartupServices(Services& s, Transcript* transcript) {
    using tarnix::ContrastTest;
    // The configuration is set before the core is handed out. The pointer is to a singleton, so
    // the caller must not delete it.
    s.frame.core.dataCore = [](const ZtCore::Core::EngineCfgPtr& cfg) -> ZtCore::IDataCore* {
        Zt::Data::DataCore& dc = Zt::Data::DataCore::Instance();
        dc.setEngineCfg(cfg);
        return &dc;
    };
    s.frame.core.hardware = [] { return std::make_shared<DetectHardware>(); };
    s.config.deviceIdentifier = [] { return JavaInterface::GetUUID(); };
    s.config.overwriteCfgRequested = [] { return ContrastTest::overwriteCfg(); };

    BootHooks& h = s.frame.boot;
    h.contrastTestKey = [] { return ContrastTest::CONTRAST_TEST_KEY(); };
    h.validateGroupId = [](int g) { return ContrastTest::ValidateGroupId(g); };
    h.randomGroupId = [] { return ContrastTest::RandomGroupId(); };
    h.initGroup = [](int g) { ContrastTest::Init1(g); };
    h.groupName = [](int g) { return ContrastTest::GetGroupName(g); };
    h.logABTestingGroupId = [](int g) { tarnix::AdjuestHelper::Instance()->LogABTestingGroupId(g); };
    // The callback keeps its own copy of `done`, so it stays valid if the reading ends after this
    // hook has returned.
    h.readEngineCfg = [](engine::Component& runner, std::function<void(ZtCore::Core::EngineCfgPtr)> done) {
        Zt::Data::EngineCfgReader::instance().ReadCfg(
            &runner, [done](std::shared_ptr<Zt::Data::EngineCfg> cfg) { done(std::move(cfg)); });
    };
    // The power-saving rate comes first. Both are ints, so a swapped pair would still compile.
    h.frameRatesOf = [](const Zt::Data::EngineCfg& cfg) {
        return std::pair<int, int>{cfg.SavePowerFR, cfg.FrameRate};
    };
    h.copyOnInstall = [](engine::Component& runner, CopyCallbacks cb) {
        Zt::Data::CopyOnInstall::instance().ApplicationOn(&runner, Zt::Data::DataCore::Instance(),
                                                          cb.copyStart, cb.copyFinished, cb.noCopy,
                                                          cb.copyError, cb.onProgress);
    };
    h.initGameService = [] { tarnix::Pmz::instance()->Init(); };
    // True only when the component was added now; a second call on the same object finds it and
    // returns false.
    h.ensureStaminaController = [](engine::GameObject& boot) {
        if (boot.GetComponent<PhysicalContrl>()) return false;
        boot.AddComponent<PhysicalContrl>();
        return true;
    };
    // The switches are read at each call, so a value set after the wiring still counts.
    h.isHorizontalVersion = [] { return ContrastTest::switches.isHorizontalVersion; };
    h.isNewEvaluate = [] { return ContrastTest::switches.isNewEvaluate; };
    // Registered before the null check below, so `transcript` may be null here and is passed on as
    // it is.
    s.listeners.push_back([transcript]() -> std::function<void()> {
        WireServices(transcript);
        return [] { UnwireServices(); };
    });

    if (!transcript) return;
    Transcript* t = transcript;
    // The transcript keeps these handlers: they go with it.
    s.listeners.push_back([t]() -> std::function<void()> {
        t->WatchNotifications();
        t->WatchServices();
        // The trace holds a raw pointer to the transcript, so the undo must clear it before the
        // transcript goes.
        screens::SetTrace([t](const std::string& line) { t->Line("panel", line); });
        return [] { screens::SetTrace(nullptr); };
    });
    s.frame.tablesLoaded = [t](bool onWorker, bool ready) {
        // If the core is null or of another type, the counts stay empty and the line is still
        // printed. Two proxies a and b with 3 and 5 records give "a 3, b 5".
        auto* dc = dynamic_cast<Zt::Data::DataCore*>(ZtCore::Core::DCore);
        std::string counts;
        if (dc)
            for (const auto& p : dc->proxyReport())
                counts += fmt::format("{}{} {}", counts.empty() ? "" : ", ", p.name, p.records);
        t->Line("tables", fmt::format("loaded on the {} thread: {}; DataReady {}",
                                      onWorker ? "worker" : "main", counts, ready ? "true" : "false"));
    };
}

}  // namespace host
