// The game's facade of the notification frame.
#pragma once

#include "frame/core/Core.h"
#include "frame/mvc/Facade.h"

namespace ZtCore {

class HostFacade : public Facade {
  public:
    // The one facade, made on first use.
    static HostFacade& Instance();
    // Runs the core's initialisation, then registers "startup".
    void Initialize(const Core::EngineCfgPtr& cfg);
};

}  // namespace ZtCore
