// The runner on which loaders start their stepwise loads. It moves under the boot object (tagged "Global")
// when there is one, and so survives scene loads with it.
#pragma once

#include "frame/LiveSingleton.h"

class RoutineProvider : public LiveSingleton<RoutineProvider> {
  public:
    void OnAwake() override;
};
