#include "frame/render/RenderToCubeMap.h"

#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"

void RenderToCubeMap::renderToCubemap() {
    if (!Target || !newOne) return;
    engine::GameObject* holder = engine::GameObject::Create("Cubemap_Camera");
    auto* camera = holder->AddComponent<engine::Camera>();
    holder->transform().setPosition(Target->position());
    camera->RenderToCubemap(newOne.get());
    engine::DestroyImmediate(holder);
}
