// A light-probe strength that pulses on the object's material: up during the first `blinkTime` of each
// second, down for the rest.
#pragma once

#include "engine/Component.h"
#include "engine/rendering/Material.h"

class TransformLightProbPower : public engine::Component {
  public:
    engine::Ref<engine::Material> mMat;
    float blinkTime = 0.5f;
    float from = 0.4f;
    float to = 0.7f;
    float mLastUpdateTime = 0.0f;
    float t = 0.0f;

    void Awake() override;
    void Update() override;
};
