/*
 * Instantiates the projector blueprint at start and aims its shadow component at cue; if the
 * blueprint can't be loaded, nothing is created.
 */
#include "devtools/PluginTest.h"

#include "engine/Resources.h"
#include "frame/render/ShadowProjector.h"

void PluginTest::Start() {
    auto* bp = engine::Resources::Load<engine::Blueprint>(ProjectorPath);
    engine::GameObject* go = bp ? engine::Instantiate(bp) : nullptr;
    if (!go) return;
    projector = engine::Ref<engine::GameObject>(go);
    if (auto* shadow = go->GetComponentInChildren<ShadowProjector>(true)) shadow->m_target = cue;
}
