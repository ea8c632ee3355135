/*
 * Plays a tank explosion from button presses: Fire1 swaps the whole tank for the exploding one and
 * sets off its animation, particles, sound, scorch mark and light fade, Fire2 halts the animation
 * and pauses the particles and the fade, and Fire3 brings the whole tank back. Update handles the
 * presses, while FadeLight runs as a coroutine across frames. The two share pauseTime, which
 * Update sets and FadeLight reads.
 */
#include "battle/PropaneTank_Explode.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Light.h"

namespace {

constexpr const char* kExplodeAnim = "PropaneTankExplodeAnim";

void Shown(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

// Looks the component up on each call and gives null when the object is unset, so callers test the
// result first.
engine::Animation* PropaneTank_Explode::Anim() const {
    return PropaneTankExplode ? PropaneTankExplode->GetComponent<engine::Animation>() : nullptr;
}

void PropaneTank_Explode::Update() {
    engine::ParticleSystem* effects[] = {ExplodeVideoParticles, ExplodeVideoParticles_Ground, SmokeParticles,
                                         SparkParticles};
    if (engine::Input::GetButtonDown("Fire1")) {
        // Has to come before the tank is hidden, since only a tank still showing is logged.
        if (PropaneTank && PropaneTank->activeSelf()) engine::Debug::Log(gameObject().name() + " blows up");
        Shown(PropaneTank, false);
        Shown(PropaneTankExplode, true);
        if (auto* a = Anim()) a->Play(kExplodeAnim);
        for (auto* p : effects)
            if (p) p->Play();
        if (ExplodeAudio) ExplodeAudio->Play();
        Shown(ScorchMark, true);
        // FadeLight adds time only while this is zero, so it is cleared before the fade starts.
        pauseTime = 0;
        StartCoroutine(FadeLight());
    }
    if (engine::Input::GetButtonDown("Fire2")) {
        if (auto* a = Anim()) a->Stop(kExplodeAnim);
        for (auto* p : effects)
            if (p) p->Pause();
        pauseTime = 1;
    }
    if (engine::Input::GetButtonDown("Fire3")) {
        if (auto* a = Anim()) a->Stop(kExplodeAnim);
        for (auto* p : effects)
            if (p) p->Stop();
        Shown(PropaneTank, true);
        Shown(PropaneTankExplode, false);
        Shown(ScorchMark, false);
    }
}

// Moves the light from fadeStart to fadeEnd, one step per frame. With fadeTime 2, fadeStart 4 and
// fadeEnd 0, half a second is a quarter of the way and gives 3. A fadeTime of zero skips the loop
// and with it the division.
engine::Routine PropaneTank_Explode::FadeLight() {
    while (t < fadeTime) {
        if (pauseTime == 0) t += engine::Time::deltaTime();
        if (ExplodeLight)
            ExplodeLight->setIntensity(
                engine::Mathf::Lerp(fadeStart, fadeEnd, std::clamp(t / fadeTime, 0.0f, 1.0f)));
        co_yield nullptr;
    }
    // Back to zero so that the next explosion fades from the start.
    t = 0;
}

ENGINE_COMPONENT_TYPES(PropaneTank_Explode) {
    engine::ComponentTypes::Define<PropaneTank_Explode>("PropaneTank_Explode")
        .Base<engine::Component>()
        .Field("PropaneTank", &PropaneTank_Explode::PropaneTank)
        .Field("PropaneTankExplode", &PropaneTank_Explode::PropaneTankExplode)
        .Field("ExplodeVideoParticles", &PropaneTank_Explode::ExplodeVideoParticles)
        .Field("ExplodeVideoParticles_Ground", &PropaneTank_Explode::ExplodeVideoParticles_Ground)
        .Field("SmokeParticles", &PropaneTank_Explode::SmokeParticles)
        .Field("SparkParticles", &PropaneTank_Explode::SparkParticles)
        .Field("ExplodeLight", &PropaneTank_Explode::ExplodeLight)
        .Field("ExplodeAudio", &PropaneTank_Explode::ExplodeAudio)
        .Field("ScorchMark", &PropaneTank_Explode::ScorchMark)
        .Field("fadeStart", &PropaneTank_Explode::fadeStart)
        .Field("fadeEnd", &PropaneTank_Explode::fadeEnd)
        .Field("fadeTime", &PropaneTank_Explode::fadeTime);
}
