#include "targets/BaseField.h"

#include <algorithm>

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
