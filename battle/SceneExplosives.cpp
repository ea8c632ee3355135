/*
 * Drives two breakable scene props that share no state. The propane tank answers three input
 * buttons that blow it up, freeze the blast and restore the tank, while a coroutine fades the
 * light of the blast. The fracture prop waits for a hard collision, puts a broken copy in its
 * place and destroys itself. The registration at the end names the fields that can be set from
 * outside.
 */
#include "battle/SceneExplosives.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "game/GameRandom.h"

namespace {
constexpr const char* kExplodeAnim = "PropaneTankExplodeAnim";

// Accepts null, so a prop with some of its objects unset still runs the rest of its sequence.
void Shown(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

engine::Animation* PropaneTank_Explode::Anim() const {
    return PropaneTankExplode ? PropaneTankExplode->GetComponent<engine::Animation>() : nullptr;
}

// The three buttons are tested one after the other, not as alternatives. If several go down in one
// frame, the later block has the last word, so Fire3 leaves the whole tank in view.
void PropaneTank_Explode::Update() {
    engine::ParticleSystem* effects[] = {ExplodeVideoParticles, ExplodeVideoParticles_Ground, SmokeParticles,
                                         SparkParticles};
    if (engine::Input::GetButtonDown("Fire1")) {
        // Logged only while the whole tank is still active, so pressing again on a blown tank
        // repeats the effects without another message.
        if (PropaneTank && PropaneTank->activeSelf()) engine::Debug::Log(gameObject().name() + " blows up");
        Shown(PropaneTank, false);
        Shown(PropaneTankExplode, true);
        if (auto* a = Anim()) a->Play(kExplodeAnim);
        for (auto* p : effects)
            if (p) p->Play();
        if (ExplodeAudio) ExplodeAudio->Play();
        Shown(ScorchMark, true);
        // Must be zero for the fade to advance, so a pause left by Fire2 is lifted here.
        pauseTime = 0;
        StartCoroutine(FadeLight());
    }
    if (engine::Input::GetButtonDown("Fire2")) {
        if (auto* a = Anim()) a->Stop(kExplodeAnim);
        for (auto* p : effects)
            if (p) p->Pause();
        // Holds the fade: the coroutine keeps running, but its time stands still and the light
        // keeps its present strength.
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

// Moves the light from fadeStart to fadeEnd over fadeTime seconds, one step per resume. From 4 to
// 0 in 2 seconds, t at 0.5 gives a quarter of the way, an intensity of 3. The last step can carry
// t past fadeTime, hence the clamp. A fadeTime of 0 skips the loop, so nothing is divided by zero.
engine::Routine PropaneTank_Explode::FadeLight() {
    while (t < fadeTime) {
        if (pauseTime == 0) t += engine::Time::deltaTime();
        if (ExplodeLight)
            ExplodeLight->setIntensity(
                engine::Mathf::Lerp(fadeStart, fadeEnd, std::clamp(t / fadeTime, 0.0f, 1.0f)));
        co_yield nullptr;
    }
    // The time is a member, so it has to return to zero for the next blast to fade from the start.
    t = 0;
}

// Breaks only when the object's own body moves at 2 units per second or more; without a rigidbody
// the speed counts as zero. A set breakable marks the object as already broken, so a further
// collision makes no second copy.
void Fracture::OnCollisionEnter(const engine::Collision& c) {
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    engine::Vector3 v = body ? body->velocity() : engine::Vector3{};
    if (v.magnitude() < 2 || breakable || !parts) return;
    engine::GameObject* copy =
        engine::Instantiate(&parts->gameObject(), transform().position(), transform().rotation());
    // Instantiate is given position and rotation only, so the scale is carried over by hand.
    copy->transform().setLocalScale(transform().localScale());
    // The template may be a hidden child of the object itself; its copy is the broken object in view.
    copy->SetActive(true);
    breakable = &copy->transform();
    auto* own = gameObject().GetComponent<engine::Renderer>();
    engine::Material* ownMat = own ? own->sharedMaterial() : nullptr;
    for (int i = 0; i < breakable->childCount(); ++i) {
        engine::GameObject& piece = breakable->GetChild(i)->gameObject();
        if (auto* r = piece.GetComponent<engine::Renderer>(); r && ownMat) {
            auto mats = r->materials();
            // Only the second material slot takes on the look of the whole object; pieces with a
            // single material keep their own.
            if (mats.size() > 1 && mats[1]) mats[1]->CopyPropertiesFromMaterial(*ownMat);
        }
        // Pieces that get their body here inherit the speed of the whole; one that brings its own
        // body keeps that body's velocity.
        if (!piece.GetComponent<engine::Rigidbody>()) piece.AddComponent<engine::Rigidbody>()->setVelocity(v);
        if (!piece.GetComponent<engine::MeshCollider>())
            piece.AddComponent<engine::MeshCollider>()->setConvex(true);
        // Each piece gets its own random end between 5 and 30 seconds, so the debris thins out
        // gradually. The copy that holds them goes at 30.
        engine::Destroy(&piece, GameRandom::Get().Range(5.0f, 30.0f));
    }
    engine::Debug::Log(fmt::format("{} strikes {} and breaks into {} pieces", gameObject().name(),
                                   c.collider ? c.collider->gameObject().name() : std::string("something"),
                                   breakable->childCount()));
    engine::Destroy(copy, 30);
    engine::Destroy(&gameObject());
}

// Running state such as pauseTime, t and breakable is not registered; only the settings and object
// links are.
ENGINE_COMPONENT_TYPES(SceneExplosives) {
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
    engine::ComponentTypes::Define<Fracture>("Fracture")
        .Base<engine::Component>()
        .Field("parts", &Fracture::parts);
}
