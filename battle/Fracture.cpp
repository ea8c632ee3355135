/*
 * Replaces an object with a broken copy when it hits something while moving fast enough. The copy
 * takes over the object's place and scale, its pieces get physics and the old velocity, and all of
 * it is removed after a delay, while the whole object goes at once.
 */
#include "battle/Fracture.h"

#include <fmt/format.h>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "game/GameRandom.h"

void Fracture::OnCollisionEnter(const engine::Collision& c) {
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    engine::Vector3 v = body ? body->velocity() : engine::Vector3{};
    // Below a speed of 2 the object stays whole. A set breakable means it has already broken, so
    // further contacts make no second copy.
    if (v.magnitude() < 2 || breakable || !parts) return;
    engine::GameObject* copy =
        engine::Instantiate(&parts->gameObject(), transform().position(), transform().rotation());
    copy->transform().setLocalScale(transform().localScale());
    // The template may be a hidden child of the object itself; its copy is the broken object in view.
    copy->SetActive(true);
    breakable = &copy->transform();
    auto* own = gameObject().GetComponent<engine::Renderer>();
    engine::Material* ownMat = own ? own->sharedMaterial() : nullptr;
    for (int i = 0; i < breakable->childCount(); ++i) {
        engine::GameObject& piece = breakable->GetChild(i)->gameObject();
        if (auto* r = piece.GetComponent<engine::Renderer>(); r && ownMat) {
            // The second material slot takes on the whole object's look; pieces with one material
            // keep their own.
            auto mats = r->materials();
            if (mats.size() > 1 && mats[1]) mats[1]->CopyPropertiesFromMaterial(*ownMat);
        }
        // A piece that already has a body keeps it and isn't given the velocity.
        if (!piece.GetComponent<engine::Rigidbody>()) piece.AddComponent<engine::Rigidbody>()->setVelocity(v);
        if (!piece.GetComponent<engine::MeshCollider>())
            piece.AddComponent<engine::MeshCollider>()->setConvex(true);
        // Pieces vanish at random times between 5 and 30 seconds; the root goes at 30, taking
        // along what is left.
        engine::Destroy(&piece, GameRandom::Get().Range(5.0f, 30.0f));
    }
    engine::Debug::Log(fmt::format("{} strikes {} and breaks into {} pieces", gameObject().name(),
                                   c.collider ? c.collider->gameObject().name() : std::string("something"),
                                   breakable->childCount()));
    engine::Destroy(copy, 30);
    engine::Destroy(&gameObject());
}

ENGINE_COMPONENT_TYPES(Fracture) {
    engine::ComponentTypes::Define<Fracture>("Fracture")
        .Base<engine::Component>()
        .Field("parts", &Fracture::parts);
}
