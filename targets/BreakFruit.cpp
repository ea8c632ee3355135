/*
 * Breaks a fruit into loose physics pieces. Start hides the prepared parts; Run shows them,
 * detaches them from the fruit and throws them outwards, then schedules their removal.
 */
#include "targets/BreakFruit.h"

#include <fmt/format.h>

#include "SpecialTargetCalls.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameRandom.h"

using namespace targets::special_calls;

void BreakFruit::Start() {
    if (parts) parts->SetActive(false);
}

void BreakFruit::Run() {
    // breakable doubles as the run-once mark: it is set below, so a second call returns here.
    if (breakable || !parts) return;
    parts->SetActive(true);
    breakable = engine::Ref<engine::Transform>(&parts->transform());
    breakable->SetParent(nullptr, true);
    // Once detached, the group has no parent to scale it, so it takes the fruit's own local scale.
    breakable->setLocalScale(transform().localScale());
    if (auto* a = breakable->gameObject().GetComponent<engine::AudioSource>())
        a->setPitch(GameRandom::Get().Range(0.84f, 1.28f));
    const engine::Vector3 from = transform().position();
    std::vector<engine::Transform*> pieces;
    // The children are listed before the loop alters them, so the loop does not depend on the
    // hierarchy staying unchanged.
    for (int i = 0; i < breakable->childCount(); ++i) pieces.push_back(breakable->GetChild(i));
    for (engine::Transform* piece : pieces) {
        engine::GameObject& go = piece->gameObject();
        auto* body = go.GetComponent<engine::Rigidbody>();
        if (!body) body = go.AddComponent<engine::Rigidbody>();
        // A mesh collider is added only where there is no collider at all; a piece with another
        // kind keeps it and skips the convex setup.
        if (!go.GetComponent<engine::Collider>()) go.AddComponent<engine::MeshCollider>();
        body->AddExplosionForce(200, from, 3, 0.05f);
        if (auto* mesh = go.GetComponent<engine::MeshCollider>()) {
            mesh->setConvex(true);
            mesh->setInflateMesh(true);
        }
        // The random lifetime of 5 to 30 seconds keeps the pieces from vanishing together.
        DestroyLater(&go, GameRandom::Get().Range(5.0f, 30.0f));
    }
    Say(*this, fmt::format("breaks into {} pieces", pieces.size()));
}
