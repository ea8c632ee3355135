/*
 * Renders the surroundings of Target into newOne through a temporary camera that lives only for
 * the call, and does nothing when either is missing.
 */
#include "frame/render/RenderToCubeMap.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"

void RenderToCubeMap::renderToCubemap() {
    if (!Target || !newOne) return;
    engine::GameObject* holder = engine::GameObject::Create("Cubemap_Camera");
    auto* camera = holder->AddComponent<engine::Camera>();
    holder->transform().setPosition(Target->position());
    camera->RenderToCubemap(newOne.get());
    // Destroyed at once, so the extra camera does not linger in the scene.
    engine::DestroyImmediate(holder);
}

ENGINE_COMPONENT_TYPES(RenderToCubeMap) {
    engine::ComponentTypes::Define<RenderToCubeMap>("RenderToCubeMap")
        .Base<engine::Component>()
        .Field("Target", &RenderToCubeMap::Target);
}
