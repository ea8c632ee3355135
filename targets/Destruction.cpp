/*
 * Swaps a whole object for its prepared chunks and throws them. Crushing does the work, either
 * called directly or timed by Start when AutoDestroy is set, and crushed_ lets it run once.
 * Shatter is a separate path that hands the object to a ShatterTool and does not touch crushed_.
 * The last block registers this type along with the related tools.
 */
#include "targets/Destruction.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"
#include "game/GameRandom.h"
#include "targets/IIIDB_Destroyer.h"
#include "targets/Rotate.h"
#include "targets/ShatterTool.h"
#include "targets/TargetHooks.h"

namespace {
// Real draws even for whole-number bounds such as (-5, 5).
float Draw(float min, float max) {
    return GameRandom::Get().Range(min, max);
}
}  // namespace

void destruction::Start() {
    if (AutoDestroy) Invoke([this] { Crushing(); }, AutoDestTime);
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->setPitch(Draw(0.7f, 1.1f));
    for (auto& h : HidingObjs)
        if (h) h->SetActive(true);
}

void destruction::Crushing() {
    if (crushed_) return;
    // Set before the work starts, so a timed call that arrives after a direct one does nothing.
    crushed_ = true;
    for (auto& h : HidingObjs)
        if (h) h->SetActive(false);
    if (FX) FX->SetActive(true);
    if (auto* audio = GetComponent<engine::AudioSource>())
        if (!TargetHooks::Get().EffectsMuted()) audio->Play();
    // The renderer and collider are switched off instead of the whole object, which stays active
    // so that its audio source can go on playing. Making the body kinematic stops physics from
    // moving the invisible remainder.
    if (auto* r = GetComponent<engine::Renderer>()) r->setEnabled(false);
    if (auto* c = GetComponent<engine::Collider>()) c->setEnabled(false);
    if (auto* body = GetComponent<engine::Rigidbody>()) body->setIsKinematic(true);
    for (auto& chunk : Chunks) {
        if (!chunk) continue;
        chunk->SetActive(true);
        auto* body = chunk->GetComponent<engine::Rigidbody>();
        if (auto* mc = chunk->GetComponent<engine::MeshCollider>()) mc->setEnabled(true);
        // A chunk without a body is still shown, with its mesh collider on, but gets no push.
        if (!body) continue;
        body->setUseGravity(true);
        // Must precede the forces, because a kinematic body does not respond to them.
        body->setIsKinematic(false);
        const float a = Draw(0.2f, 0.5f);
        const float b = Draw(-0.5f, 0.5f);
        // The forward share is fixed, the upward one is at least 0.2 and the sideways one can go
        // either way. With a = 0.3, b = -0.4 and ExplosionForce 100, the push is 100 forward, 30
        // up and 40 to the right.
        body->AddForce(
            (engine::Vector3::forward() + engine::Vector3::up() * a + engine::Vector3::left() * b) *
            ExplosionForce);
        const float c = Draw(-5, 5);
        const float d = Draw(-5, 5);
        // Relative torque turns about the chunk's own axes. The draws run from -5 to 5, so the
        // spin may go either way: ChunksRotation 20 and c = 3 give -60 about forward.
        body->AddRelativeTorque(engine::Vector3::forward() * (-ChunksRotation) * c);
        body->AddRelativeTorque(engine::Vector3::right() * (-ChunksRotation) * d);
    }
    if (DestroyAftertime) engine::Destroy(&gameObject(), time);
}

// Does nothing on an object without a ShatterTool. The tool receives the given point together with
// the object's position.
void destruction::Shatter(engine::Vector3 point) {
    if (auto* tool = GetComponent<ShatterTool>()) tool->Shatter(point, transform().position());
}

ENGINE_COMPONENT_TYPES(Destruction) {
    using engine::ComponentTypes;
    ComponentTypes::Define<ShatterTool>("ShatterTool")
        .Base<engine::Component>()
        .Field("generation", &ShatterTool::generation)
        .Field("generationLimit", &ShatterTool::generationLimit)
        .Field("separation", &ShatterTool::separation);
    // The base is AnimationPlayer, while the other types in this block derive from
    // engine::Component. crushed_ is run-time state and is not registered.
    ComponentTypes::Define<destruction>("destruction")
        .Base<AnimationPlayer>()
        .Field("Chunks", &destruction::Chunks)
        .Field("HidingObjs", &destruction::HidingObjs)
        .Field("ExplosionForce", &destruction::ExplosionForce)
        .Field("ChunksRotation", &destruction::ChunksRotation)
        .Field("DestroyAftertime", &destruction::DestroyAftertime)
        .Field("time", &destruction::time)
        .Field("FX", &destruction::FX)
        .Field("AutoDestroy", &destruction::AutoDestroy)
        .Field("AutoDestTime", &destruction::AutoDestTime);
    ComponentTypes::Define<IIIDB_Destroyer>("IIIDB_Destroyer")
        .Base<engine::Component>()
        .Field("OnCollision", &IIIDB_Destroyer::OnCollision)
        .Field("OnMouseClick", &IIIDB_Destroyer::OnMouseClick)
        .Field("DestroyedBlueprint", &IIIDB_Destroyer::DestroyedBlueprint);
    ComponentTypes::Define<Rotate>("Rotate")
        .Base<engine::Component>()
        .Field("angle_x", &Rotate::angle_x)
        .Field("angle_y", &Rotate::angle_y)
        .Field("angle_z", &Rotate::angle_z);
}
