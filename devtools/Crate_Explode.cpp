/*
 * Drives a crate explosion from three buttons: Fire1 swaps in the exploding crate and starts its
 * effects, Fire2 freezes them and Fire3 brings the whole crate back. Update and the FadeLight
 * coroutine share pauseTime, so the light holds its level while the flag is set.
 */
#include "devtools/Crate_Explode.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

// Takes a plain function pointer, so the lambdas passed in must not capture. Unassigned systems
// are skipped.
void Crate_Explode::ForEachParticles(void (*fn)(engine::ParticleSystem&)) {
    for (auto* p : {SparkParticles.get(), ExplodeVideoParticles.get(), ExplodeVideoParticles_Ground.get(),
                    SmokeParticles.get()})
        if (p) fn(*p);
}

void Crate_Explode::Update() {
    auto* anim = CrateExplode ? CrateExplode->GetComponent<engine::Animation>() : nullptr;
    if (engine::Input::GetButtonDown("Fire1")) {
        if (Crate) Crate->SetActive(false);
        if (CrateExplode) CrateExplode->SetActive(true);
        if (anim) anim->Play("CrateExplodeAnim");
        for (auto* p : {ExplodeVideoParticles.get(), ExplodeVideoParticles_Ground.get(), SmokeParticles.get(),
                        SparkParticles.get()})
            if (p) p->Play();
        if (ExplodeAudio) ExplodeAudio->Play();
        if (ScorchMark) ScorchMark->SetActive(true);
        // Cleared before the fade starts; a flag left by Fire2 would keep t from advancing.
        pauseTime = 0;
        StartCoroutine(FadeLight());
        for (auto& piece : WoodPieces)
            if (piece)
                if (auto* r = piece->GetComponent<engine::Renderer>())
                    if (auto* m = r->material()) m->SetTextureOffset("_MainTex", {0.5f, 0});
    }
    if (engine::Input::GetButtonDown("Fire2")) {
        if (anim) anim->Stop("CrateExplodeAnim");
        ForEachParticles([](engine::ParticleSystem& p) { p.Pause(); });
        pauseTime = 1;
    }
    if (engine::Input::GetButtonDown("Fire3")) {
        if (anim) anim->Stop("CrateExplodeAnim");
        ForEachParticles([](engine::ParticleSystem& p) { p.Stop(); });
        if (Crate) Crate->SetActive(true);
        if (CrateExplode) CrateExplode->SetActive(false);
        if (ScorchMark) ScorchMark->SetActive(false);
    }
}

engine::Routine Crate_Explode::FadeLight() {
    ++flashes_;
    while (t < fadeTime) {
        if (pauseTime == 0) t += engine::Time::deltaTime();
        // Clamp01 caps the light at 1: fading from 4 to 0 over 2 seconds gives 1 at t = 1 and 0.5
        // at t = 1.75.
        if (ExplodeLight)
            ExplodeLight->setIntensity(
                engine::Mathf::Clamp01(engine::Mathf::Lerp(fadeStart, fadeEnd, t / fadeTime)));
        co_yield nullptr;
    }
    t = 0;
    --flashes_;
}
