// The prop that falls apart.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "targets/ExplodSpreadEffect.h"

namespace {

// Takes a prop through a plain hit, a fall without colliders and a death with one, checking that
// its bodies are let go just in the last case.
TEST(ExplodSpread, APropFallsApartOnlyWithItsBodiesAndColliders) {
    auto* prop = engine::GameObject::Create("crate");
    auto* spread = prop->AddComponent<ExplodSpreadEffect>();
    EXPECT_FLOAT_EQ(spread->hit(nullptr, nullptr, 1), 10);
    auto* part = engine::GameObject::Create("part");
    auto* c = part->AddComponent<engine::BoxCollider>();
    // The collider starts disabled and both bodies kinematic, so the checks after the death show a
    // real change.
    c->setEnabled(false);
    auto* b1 = part->AddComponent<engine::Rigidbody>();
    b1->setIsKinematic(true);
    auto* b2 = engine::GameObject::Create("part2")->AddComponent<engine::Rigidbody>();
    b2->setIsKinematic(true);
    spread->ExtraBody = {b1, b2};
    spread->FallDownEffect();
    EXPECT_TRUE(b1->isKinematic()) << "no collider: nothing falls";
    spread->ExtraCollider = {c};
    // FallDownEffect is not called again here, so the collider and bodies must be switched by
    // death itself.
    EXPECT_FLOAT_EQ(spread->death(nullptr, nullptr), 10);
    EXPECT_TRUE(c->enabled());
    EXPECT_FALSE(b1->isKinematic());
    EXPECT_FALSE(b2->isKinematic());
    EXPECT_TRUE(b2->useGravity());
    engine::Application::Reset();
}

}  // namespace
