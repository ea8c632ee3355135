/*
 * Extends DelayDisable with playback under a parent transform or at a position for a given shot.
 * StopEff is an override, so a stop through a DelayDisable reference ends up here.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "frame/DelayDisable.h"
#include "shooting/ShootData.h"

// An arrow trail effect.

class ArrowFxDelay : public DelayDisable {
  public:
    engine::Ref<engine::Component> mRenderer;  // the trail renderer
    void PlayEff(engine::Transform* parent);
    void PlayEff(engine::Vector3 position, const ShootData* shot, bool local);
    void StopEff() override;
};
