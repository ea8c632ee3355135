/*
 * Turns a wind vector into an acceleration on each flag cloth, ignoring the wind's z part.
 */
#include "targets/StadiumPlugin.h"

#include <algorithm>

#include "engine/ComponentTypes.h"

float StadiumPlugin::FlagForce(float w) {
    if (w < 0) return -FlagForce(-w);
    // A straight line held between 1.5 and 10: 0 gives 1.5, 1 gives about 5.53, and anything above
    // 2 stays at 10.
    return std::clamp(w * 4.4736843f + 1.0526316f, 1.5f, 10.0f);
}

void StadiumPlugin::windTakeEffect(engine::Vector3 wind) {
    const engine::Vector3 force{FlagForce(wind.x), FlagForce(wind.y), 0};
    for (auto* flags : {&Horizontal_Flag, &Vertial_Flag})
        for (auto& cloth : *flags)
            if (cloth) cloth->externalAcceleration = force;
}

ENGINE_COMPONENT_TYPES(StadiumPlugin) {
    using engine::ComponentTypes;
    ComponentTypes::Define<StadiumPlugin>("StadiumPlugin")
        .Base<BaseField>()
        .Field("Horizontal_Flag", &StadiumPlugin::Horizontal_Flag)
        .Field("Vertial_Flag", &StadiumPlugin::Vertial_Flag);
}
