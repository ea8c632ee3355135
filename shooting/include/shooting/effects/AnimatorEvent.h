#pragma once

#include "engine/Component.h"

// The animation-event relay for the scope.
class AnimatorEvent : public engine::Component {
  public:
    bool needReload = false;
    void OnOpenWeaponScope();
    void PlayReloadSound();
};
