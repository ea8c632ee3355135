/*
 * Supplies the light and sky of a playing field. OnCreate fetches the sun and the skybox material
 * once, and the other methods work on these two shared references, falling back to defaults or
 * doing nothing while they are null. windTakeEffect turns wind into a material speed. The end of
 * the code registers the type and links the field plugins.
 */
#include "targets/BaseField.h"

#include <algorithm>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/rendering/RenderSettings.h"
#include "targets/TargetComponentTypes.h"

// Reached from sunDirection when there is no sun. This base version logs an error and returns a
// default-constructed vector.
engine::Vector3 BaseField::Default_Main_Light() const {
    engine::Debug::LogError("BaseField: Default_Main_Light not implemented");
    return {};
}

engine::Color BaseField::Default_Shadow_Color() const {
    engine::Debug::LogError("BaseField: Default_Shadow_Color not implemented");
    return {};
}

void BaseField::OnCreate() {
    sun = engine::RenderSettings::sun();
    sky_mat = engine::RenderSettings::skybox();
    if (sky_mat) sky_mat->EnableKeyword("_FANCY_STUFF");
}

void BaseField::windTakeEffect(engine::Vector3 wind) {
    if (!sky_mat) return;
    // The cap applies to the squared length: wind (3, 4, 0) counts as 25, or as MAX_WIND if that
    // is lower.
    const float speed = std::min(wind.sqrMagnitude(), MAX_WIND) * MAX_SKYBOX_ROTATE * 0.5f;
    // Still air would give 0, so 0.1 is set in its place.
    sky_mat->SetFloat("_AngleSpeed", speed > 0 ? speed : 0.1f);
}

engine::Vector3 BaseField::sunDirection() const {
    return sun ? sun->transform().forward() : Default_Main_Light();
}

engine::Color BaseField::sunColor() const {
    // Without a sun a fixed warm white is used; unlike the direction, this fallback makes no call
    // and logs nothing.
    return sun ? sun->color() : engine::Color{1, 0.96f, 0.84f, 1};
}

ENGINE_COMPONENT_TYPES(BaseField) {
    using engine::ComponentTypes;
    ComponentTypes::Define<BaseField>("BaseField").Base<engine::Component>();
}

int skarnwell_types_BaseField();
int skarnwell_types_GaragePlugin();
int skarnwell_types_GarageKPPlugin();
int skarnwell_types_HarbourPlugin();
int skarnwell_types_OutFactoryPlugin();
int skarnwell_types_MilitaryPlugin();
int skarnwell_types_FactoryPlugin();
int skarnwell_types_FlagCloth();
int skarnwell_types_StadiumPlugin();
int skarnwell_types_StadiumPluginEx();

namespace targets {
// Adds up the calls for the field types so that the linker keeps their definitions.
// targets::LinkComponentTypes includes this sum in its own.
int LinkFieldPluginTypes() {
    return skarnwell_types_BaseField() + skarnwell_types_GaragePlugin() + skarnwell_types_GarageKPPlugin() +
           skarnwell_types_HarbourPlugin() + skarnwell_types_OutFactoryPlugin() +
           skarnwell_types_MilitaryPlugin() + skarnwell_types_FactoryPlugin() + skarnwell_types_FlagCloth() +
           skarnwell_types_StadiumPlugin() + skarnwell_types_StadiumPluginEx();
}
}  // namespace targets
