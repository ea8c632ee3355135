// The scene object on which the invoker runs its routines; it survives scene loads, its routines do not.
#pragma once

#include "engine/Connection.h"
#include "engine/GameObject.h"

namespace tarnix {

class RoutineInvokerHolder : public engine::Component {
  public:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Connections sceneLoaded_;
};

}  // namespace tarnix
