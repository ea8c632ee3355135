/*
 * Writes shadow and specular settings into the materials of a target's renderers. Both methods
 * walk the same Renderers list and change shared materials, so other renderers using the same
 * material change with them. Both also write _LightDir, the shadow pass with the ground height as
 * fourth component and the specular pass with 0, so the later call decides its value.
 */
#include "targets/TargetRendererGather.h"

#include "engine/ComponentTypes.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"

namespace {
// Compares by name, so applying the same shadow type again neither registers nor sets the shader
// anew.
void UseShader(engine::Material& m, const char* name) {
    if (m.shader() && m.shader()->name() == name) return;
    // The planar-shadow shaders are the targets' own.
    m.setShader(engine::Shader::Register(name));
}
}  // namespace

void TargetRendererGather::ApplyShadow(Shadow_Feature shadow_type, const IBaseField* field_env,
                                       float ground_height) {
    for (auto& r : Renderers) {
        if (!r) continue;
        for (engine::Material* m : r->sharedMaterials()) {
            if (!m) continue;
            switch (shadow_type) {
                case Shadow_Feature::Soft_Shadow:
                    UseShader(*m, SOFT_SHADOW);
                    m->EnableKeyword("_FadeByHeight");
                    break;
                case Shadow_Feature::Hard_Shadow:
                    UseShader(*m, HARD_SHADOW);
                    break;
                case Shadow_Feature::Disable_Shadow:
                    UseShader(*m, NO_SHADOW);
                    // This continue belongs to the material loop, not the switch: just the soft
                    // and hard types reach the light settings below.
                    continue;
                default:
                    continue;
            }
            m->EnableKeyword("_UpperGround");
            // Without a field the direction is zero, the ground height is still sent, and the
            // shadow colour keeps its old value.
            const engine::Vector3 sun = field_env ? field_env->sunDirection() : engine::Vector3{};
            m->SetVector("_LightDir", {sun.x, sun.y, sun.z, ground_height});
            if (field_env) m->SetColor("_ShadowColor", field_env->shadowColor());
        }
    }
}

void TargetRendererGather::ApplySpecular(Material_Feature material_type, const IBaseField* field_env) {
    // Other material types are left exactly as they are.
    if (material_type != Material_Feature::PBR && material_type != Material_Feature::MOBILESPEC) return;
    for (auto& r : Renderers) {
        if (!r) continue;
        for (engine::Material* m : r->sharedMaterials()) {
            if (!m) continue;
            m->EnableKeyword("GRAY_OFF");
            // With gross switched off the metallic keyword is cleared, and the light values are
            // not touched.
            if (!enable_gross) {
                m->DisableKeyword("METALLIC_ON");
                continue;
            }
            m->EnableKeyword("METALLIC_ON");
            if (!field_env) continue;
            m->SetColor("_LightColor", field_env->sunColor());
            const engine::Vector3 sun = field_env->sunDirection();
            m->SetVector("_LightDir", {sun.x, sun.y, sun.z, 0});
        }
    }
}

ENGINE_COMPONENT_TYPES(TargetRendererGather) {
    using engine::ComponentTypes;
    ComponentTypes::Define<TargetRendererGather>("TargetRendererGather")
        .Base<engine::Component>()
        .Field("Renderers", &TargetRendererGather::Renderers)
        .Field("enable_gross", &TargetRendererGather::enable_gross);
}
