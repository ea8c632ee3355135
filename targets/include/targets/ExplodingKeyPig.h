#pragma once

#include "targets/ExplodingFruit.h"

// A pig that bursts like a fruit when killed and drops the field's key where it was hit.
class ExplodingKeyPig : public ExplodingFruit {
  public:
    float hit(ShootResult*, ShootData*, int) override { return 10; }
    float death(ShootResult* result, ShootData* data) override;

  protected:
    void Splash() override;
    void AfterBurst() override {}
};
