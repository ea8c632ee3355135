#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class ShootView;

// Puts itself under the range's match view, where it stays.
class TargetEnterLocation : public engine::Component {
  public:
    engine::Ref<ShootView> view;

    void OnInit();
    void OnTargetActivate() {}
    void OnTargetEnter() {}
    void OnTargetDestroy() {}
};
