// The registry of the framework's services, filled in two phases at start-up. The data core, the resource
// loader, the sound manager and the hardware probe belong to other subsystems: their factories are part of
// FrameHooks, which the host installs before Initialize runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frame/core/EngineCfg.h"
#include "frame/core/IDataCore.h"
#include "frame/entity/MediatorManager.h"

namespace Zt::FSM {
class DeviceFSM;
class GamePlayFSM;
}  // namespace Zt::FSM
namespace Zt::Util {
class LiveAsyncTask;
class AsyncTask;
}  // namespace Zt::Util
namespace Zt::Loader {
class ResLoaderMgr;
}
namespace Zt::Sound {
class SoundManager;
}
class DetectHardware;

namespace ZtCore {

enum class Init_Phase { none = 0, phase_default = 1, phase_finish = 2 };

struct EventsEnum {
    static constexpr const char* STARTUP = "startup";
};

class Core {
  public:
    using EngineCfgPtr = std::shared_ptr<const Zt::Data::EngineCfg>;

    static inline Zt::FSM::DeviceFSM* DevFSM = nullptr;
    static inline Zt::FSM::GamePlayFSM* GameFSM = nullptr;
    static inline IDataCore* DCore = nullptr;
    static inline Zt::Util::LiveAsyncTask* LiveTask = nullptr;
    static inline Zt::Util::AsyncTask* ThreadTask = nullptr;
    static inline std::shared_ptr<Zt::Entity::MediatorManager> MediatorMgr;
    static inline Zt::Loader::ResLoaderMgr* ResLoader = nullptr;
    static inline Zt::Sound::SoundManager* Sound = nullptr;
    static inline Init_Phase phase = Init_Phase::none;
    static inline std::shared_ptr<DetectHardware> hardware;

    // In phase 2 nothing; otherwise a new, empty mediator registry and phase 1.
    static void defaultRun();
    // Once: builds the services in their fixed order with the type container kept, then releases it, goes
    // to phase 2 and makes the hardware probe.
    static void Initialize(const EngineCfgPtr& cfg);

    // Factories of the services owned elsewhere; an unset factory leaves its field empty.
    struct Factories {
        std::function<IDataCore*(const EngineCfgPtr&)> dataCore;
        std::function<Zt::Loader::ResLoaderMgr*()> resLoader;
        std::function<Zt::Sound::SoundManager*()> sound;
        std::function<std::shared_ptr<DetectHardware>()> hardware;
    };

    // Back to phase 0 with every field cleared (the engine's reset).
    static void Reset();
};

}  // namespace ZtCore
