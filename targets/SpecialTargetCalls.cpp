/*
 * Helpers for logging, sounds, particle effects and delayed destruction. The sound calls obey the
 * mute hook, and MakeEffect returns null when nothing loads, which DestroyLater accepts, so its
 * result can be passed straight on.
 */
#include "SpecialTargetCalls.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "frame/Game.h"
#include "targets/TargetHooks.h"

namespace targets::special_calls {
std::string Point(engine::Vector3 v) {
    // (1, 2.34, -3) is written as "(1.0, 2.3, -3.0)".
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

void Say(const engine::Component& who, const std::string& what) {
    engine::Debug::Log(fmt::format("target: {} {}", who.gameObject().name(), what));
}

void PlaySource(const engine::Component& who, engine::AudioSource* s) {
    // Muting also skips the log line.
    if (!s || TargetHooks::Get().EffectsMuted()) return;
    Say(who, "sound " + s->gameObject().name());
    if (s->clip()) s->Play();
}

void StopSource(engine::AudioSource* s) {
    if (s && !TargetHooks::Get().EffectsMuted()) s->Stop();
}

void PlayParticles(engine::GameObject& fx) {
    for (auto* ps : fx.GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
}

engine::GameObject* MakeEffect(const std::string& path, engine::Vector3 at, engine::Transform* parent) {
    auto* bp = path.empty() ? nullptr : engine::Resources::Load<engine::Blueprint>(path);
    if (!bp) return nullptr;
    engine::GameObject* fx = engine::Instantiate(bp, at, engine::Quaternion::identity());
    if (parent) {
        // The world position is not kept, and the local one is zeroed next, so `at` only lasts for
        // an effect without a parent.
        fx->transform().SetParent(parent, false);
        fx->transform().setLocalPosition({0, 0, 0});
        fx->transform().setLocalRotation(engine::Quaternion::identity());
    }
    PlayParticles(*fx);
    return fx;
}

void DestroyLater(engine::GameObject* go, float seconds, std::function<void()> also) {
    // A handle, since the object may be destroyed elsewhere during the delay; `also` runs either
    // way.
    engine::Ref<engine::GameObject> held(go);
    tarnix::Game::DelayedCall(
        [held, also] {
            if (also) also();
            if (held) engine::Destroy(held.get());
        },
        seconds);
}
}  // namespace targets::special_calls
