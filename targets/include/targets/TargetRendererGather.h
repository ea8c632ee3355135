#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/rendering/Renderer.h"
#include "frame/render/IBaseField.h"
#include "frame/render/MaterialFeature.h"
#include "services/DetectHardware.h"

// Sets the target's materials up for the planar shadow and highlight the device can afford, in the field's
// light.
class TargetRendererGather : public engine::Component {
  public:
    static constexpr const char* NO_SHADOW = "Unlit/NoShadowPlanar";
    static constexpr const char* HARD_SHADOW = "Unlit/HardShadowPlanar";
    static constexpr const char* SOFT_SHADOW = "Unlit/SoftShadowPlanar";

    std::vector<engine::Ref<engine::Renderer>> Renderers;
    bool enable_gross = false;

    void ApplyShadow(Shadow_Feature shadow_type, const IBaseField* field_env, float ground_height);
    void ApplySpecular(Material_Feature material_type, const IBaseField* field_env);
};
