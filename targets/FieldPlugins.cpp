#include "targets/FieldPlugins.h"

#include <algorithm>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/rendering/RenderSettings.h"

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
    const float speed = std::min(wind.sqrMagnitude(), MAX_WIND) * MAX_SKYBOX_ROTATE * 0.5f;
    sky_mat->SetFloat("_AngleSpeed", speed > 0 ? speed : 0.1f);
}

engine::Vector3 BaseField::sunDirection() const {
    return sun ? sun->transform().forward() : Default_Main_Light();
}

engine::Color BaseField::sunColor() const {
    return sun ? sun->color() : engine::Color{1, 0.96f, 0.84f, 1};
}

void FactoryPlugin::OnCreate() {
    if (!EnemyRoutesRoot) return;
    engine::Debug::Log("EnemyRoutesRoot exists");
    EnemyRoutes.clear();
    engine::Transform& root = EnemyRoutesRoot->transform();
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform* route = root.GetChild(i);
        auto& points = EnemyRoutes.emplace_back();
        for (int j = 0; j < route->childCount(); ++j) points.push_back(&route->GetChild(j)->gameObject());
    }
}

float StadiumPlugin::FlagForce(float w) {
    if (w < 0) return -FlagForce(-w);
    return std::clamp(w * 4.4736843f + 1.0526316f, 1.5f, 10.0f);
}

void StadiumPlugin::windTakeEffect(engine::Vector3 wind) {
    const engine::Vector3 force{FlagForce(wind.x), FlagForce(wind.y), 0};
    for (auto* flags : {&Horizontal_Flag, &Vertial_Flag})
        for (auto& cloth : *flags)
            if (cloth) cloth->externalAcceleration = force;
}

ENGINE_COMPONENT_TYPES(FieldPlugins) {
    using engine::ComponentTypes;
    ComponentTypes::Define<BaseField>("BaseField").Base<engine::Component>();
    ComponentTypes::Define<GaragePlugin>("GaragePlugin").Base<BaseField>();
    ComponentTypes::Define<GarageKPPlugin>("GarageKPPlugin").Base<BaseField>();
    ComponentTypes::Define<HarbourPlugin>("HarbourPlugin").Base<BaseField>();
    ComponentTypes::Define<OutFactoryPlugin>("OutFactoryPlugin")
        .Base<BaseField>()
        .Field("Daylight", &OutFactoryPlugin::Daylight);
    ComponentTypes::Define<MilitaryPlugin>("MilitaryPlugin").Base<BaseField>();
    ComponentTypes::Define<FactoryPlugin>("FactoryPlugin")
        .Base<BaseField>()
        .Field("EnemyRoutesRoot", &FactoryPlugin::EnemyRoutesRoot);
    ComponentTypes::Define<FlagCloth>("FlagCloth").Base<engine::Component>();
    ComponentTypes::Define<StadiumPlugin>("StadiumPlugin")
        .Base<BaseField>()
        .Field("Horizontal_Flag", &StadiumPlugin::Horizontal_Flag)
        .Field("Vertial_Flag", &StadiumPlugin::Vertial_Flag);
    ComponentTypes::Define<StadiumPluginEx>("StadiumPluginEx").Base<BaseField>();
}

int skarnwell_types_FieldPlugins();

namespace targets {
int LinkFieldPluginTypes() {
    return skarnwell_types_FieldPlugins();
}
}  // namespace targets
