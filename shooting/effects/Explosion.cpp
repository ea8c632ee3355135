/*
 * Plays an explosion on Fire1 and pauses it on Fire2. Update drives the particles, sound and
 * scorch mark and starts Fade, which moves the light's intensity over fadeTime; the two share
 * pauseTime.
 */
#include "shooting/effects/Explosion.h"

#include "engine/Application.h"
#include "engine/Input.h"

std::vector<engine::ParticleSystem*> Explosion::Systems() const {
    std::vector<engine::ParticleSystem*> out;
    for (auto* p : {ExplodeVideoParticles.get(), ExplodeVideoParticles_Ground.get(), SmokeParticles.get(),
                    SparkParticles.get()})
        if (p) out.push_back(p);
    return out;
}

void Explosion::Update() {
    if (engine::Input::GetButtonDown("Fire1")) {
        for (auto* p : Systems()) p->Play();
        if (ExplodeAudio) ExplodeAudio->Play();
        if (ScorchMark) ScorchMark->SetActive(true);
        pauseTime = 0;
        StartCoroutine(Fade());
    }
    if (engine::Input::GetButtonDown("Fire2")) {
        for (auto* p : Systems()) p->Pause();
        pauseTime = 1;
    }
}

engine::Routine Explosion::Fade() {
    while (t < fadeTime) {
        // While paused the coroutine keeps running but t stands still, so the light holds its
        // level until Fire1 clears pauseTime.
        if (pauseTime == 0) t += engine::Time::deltaTime();
        if (ExplodeLight) ExplodeLight->setIntensity(engine::Mathf::Lerp(fadeStart, fadeEnd, t / fadeTime));
        co_yield nullptr;
    }
    t = 0;
}
