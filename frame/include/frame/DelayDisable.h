// An effect that plays its particle systems and stops them after its own delay, going back to the object
// pools when it is pooled.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

class ShootData;

class DelayDisable : public engine::Component {
  public:
    float delay = 0.0f;
    float z = 0.0f;
    bool EnableZ = false;
    engine::Ref<engine::GameObject> shotMark;
    std::vector<engine::Ref<engine::ParticleSystem>> mPs;  // empty: not set
    bool isPlaying = false;
    bool isZombieFire = false;
    bool usePool = false;

    void PlayEff(float x, float y, float zPos, const ShootData* shot, bool local);
    void PlayEffOnly();
    // Derived effects may stop in their own way; the scheduled stop calls this.
    virtual void StopEff();

  private:
    void ScheduleStop();

    // Only the latest scheduled stop may act: an earlier one must not stop an effect that was played again,
    // or that went back to the pool and is someone else's now.
    engine::RoutineHandle pendingStop_;
};
