/*
 * Keeps at most one effect object per arrow state and replays it, so nothing is loaded or
 * instantiated at the moment of a shot. preLoadWhenArrowOK fills the cache that playArrowFx and
 * stopArrowFx look up, and ClearAll empties it.
 */
#include "shooting/arrows/ArrowEffectManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "shooting/arrows/ArrowFxDelay.h"

using engine::Vector3;

void ArrowEffectManager::preLoadWhenArrowOK() {
    if (isPreloadFinshed) return;
    for (const auto& [state, path] : arrowFxPath) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(path);
        if (!bp) continue;
        engine::GameObject* g = engine::Instantiate(bp);
        // The more specific type is tried first. A plain DelayDisable is cached as well and can be
        // stopped, but playArrowFx plays only an ArrowFxDelay.
        DelayDisable* fx = g->GetComponent<ArrowFxDelay>();
        if (!fx) fx = g->GetComponent<DelayDisable>();
        if (!fx) continue;
        fx->StopEff();
        arrowFxCached[state] = fx;
    }
    isPreloadFinshed = true;
}

void ArrowEffectManager::playArrowFx(ArrowState state, engine::Transform* parent, Vector3 offset) {
    auto it = arrowFxCached.find(state);
    if (it == arrowFxCached.end() || !it->second) {
        engine::Debug::Log(std::string("playArrowFx arrowFxCached is not has DelayDisable state=") +
                           (state == ArrowState::fly ? "fly" : "hit"));
        return;
    }
    auto* fx = dynamic_cast<ArrowFxDelay*>(it->second.get());
    if (!fx) return;
    fx->PlayEff(parent);
    if (state == ArrowState::fly) {
        fx->transform().setLocalRotation(engine::Quaternion::identity());
        fx->transform().LookAt(offset * -1.0f);
    }
}

void ArrowEffectManager::stopArrowFx(ArrowState state) {
    auto it = arrowFxCached.find(state);
    if (it != arrowFxCached.end() && it->second) it->second->StopEff();
}

void ArrowEffectManager::ClearAll() {
    for (auto& [state, fx] : arrowFxCached)
        if (fx) engine::Destroy(&fx->gameObject());
    arrowFxCached.clear();
    // Without this the next preload would return early and leave the cache empty.
    isPreloadFinshed = false;
}
