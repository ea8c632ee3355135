/*
 * Pushes the particles of the child systems sideways with the current wind. Awake collects the
 * systems, and Start launches one coroutine that overwrites the x velocity of the live particles,
 * one system at a time with three frames between them.
 */
#include "shooting/effects/WindEffect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "shooting/WindManager.h"

void WindEffect::Awake() {
    for (auto* ps : GetComponentsInChildren<engine::ParticleSystem>(true)) windParticles.emplace_back(ps);
}

void WindEffect::Start() {
    if (!windParticles.empty()) StartCoroutine(coEffectOnWind());
}

engine::Routine WindEffect::coEffectOnWind() {
    const engine::Vector3 force = WindManager::Instance().getActivatedWind();
    std::vector<engine::ParticleSystem::Particle> live;
    for (const auto& ps : windParticles) {
        if (!ps) continue;
        // The buffer is sized to the system's maximum before GetParticles fills it; the first n
        // entries are the live ones.
        live.resize(static_cast<std::size_t>(std::max(0, ps->main().maxParticles)));
        int n = ps->GetParticles(live);
        for (int i = 0; i < n; ++i) live[static_cast<std::size_t>(i)].velocity.x = force.x * REV_WIND_FORCE;
        ps->SetParticles(live, n);
        for (int frame = 0; frame < 3; ++frame) co_yield nullptr;
    }
}
