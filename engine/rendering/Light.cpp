/*
 * Registers Light and its two enums with the component type system, so that its settings can be
 * reached by name.
 */
#include "engine/rendering/Light.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(Light) {
    using namespace engine;
    ComponentTypes::DefineEnum<LightType>({{"Spot", LightType::Spot},
                                           {"Directional", LightType::Directional},
                                           {"Point", LightType::Point},
                                           {"Area", LightType::Area}});
    // Enum names are declared before the component whose type and shadows properties use them.
    ComponentTypes::DefineEnum<LightShadows>(
        {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    // Each entry pairs a getter with a setter, so writes by name go through the same setters as
    // code does.
    ComponentTypes::Define<Light>("Light")
        .Base<Component>()
        .Prop("type", &Light::type, &Light::setType)
        .Prop("color", &Light::color, &Light::setColor)
        .Prop("intensity", &Light::intensity, &Light::setIntensity)
        .Prop("range", &Light::range, &Light::setRange)
        .Prop("spotAngle", &Light::spotAngle, &Light::setSpotAngle)
        .Prop("shadows", &Light::shadows, &Light::setShadows)
        .Prop("cullingMask", &Light::cullingMask, &Light::setCullingMask);
}
