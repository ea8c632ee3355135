/*
 * Pulses _LightProbeInt on the renderer's shared material between from and to in a one-second
 * cycle, so every renderer using that material pulses along.
 */
#include "frame/render/TransformLightProbPower.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/rendering/MeshRenderer.h"

void TransformLightProbPower::Awake() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    mMat = renderer ? renderer->sharedMaterial() : nullptr;
}

void TransformLightProbPower::Update() {
    if (!mMat) return;
    float dt = engine::Time::deltaTime();
    mLastUpdateTime += dt;
    float phase = std::fmod(mLastUpdateTime, 1.0f);
    // With blinkTime 0.3, t climbs to about 0.3, then falls and is held at 0 by the clamp until
    // the next cycle. From 1 to 3, the value peaks near 1.6.
    t += phase < blinkTime ? dt : -dt;
    t = engine::Mathf::Clamp01(t);
    mMat->SetFloat("_LightProbeInt", from + (to - from) * t);
}

ENGINE_COMPONENT_TYPES(TransformLightProbPower) {
    engine::ComponentTypes::Define<TransformLightProbPower>("TransformLightProbPower")
        .Base<engine::Component>()
        .Field("blinkTime", &TransformLightProbPower::blinkTime)
        .Field("from", &TransformLightProbPower::from)
        .Field("to", &TransformLightProbPower::to);
}
