/*
 * Looks up the shared material's shader again by its own name at Start and assigns the result,
 * doing nothing when the renderer, material or shader is missing.
 */
#include "frame/render/RefreshShader.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

void RefreshShader::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material || !material->shader()) return;
    // The material is shared, so other renderers that use it change too.
    material->setShader(engine::Shader::Find(material->shader()->name()));
}

ENGINE_COMPONENT_TYPES(RefreshShader) {
    engine::ComponentTypes::Define<RefreshShader>("RefreshShader").Base<engine::Component>();
}
