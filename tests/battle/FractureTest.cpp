// The object that breaks on a fast hit.
#include <gtest/gtest.h>

#include "battle/Fracture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Gives a vase a falling speed, reports a collision and looks at the broken copy in breakable,
// which stays null when the hit was too slow. The limit itself breaks: 2.0 does, 1.9 does not.
TEST(Fracture, OnlyAFastHitBreaksItAndPiecesWithoutBodiesTakeItsSpeed) {
    struct Case {
        float speed;
        bool breaks;
    } cases[] = {{1.9f, false}, {2.0f, true}, {6.0f, true}};
    for (auto c : cases) {
        auto* parts = engine::GameObject::Create("Broken");
        engine::GameObject::Create("loose", &parts->transform());
        auto* heavy = engine::GameObject::Create("heavy", &parts->transform());
        // A speed of 1 matches none of the cases that break, so a piece that kept its own speed
        // can be told from one that took the vase's.
        heavy->AddComponent<engine::Rigidbody>()->setVelocity({0, -1, 0});
        parts->SetActive(false);
        auto* vase = engine::GameObject::Create("Vase");
        auto* body = vase->AddComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        body->setVelocity({0, -c.speed, 0});
        auto* f = vase->AddComponent<Fracture>();
        f->parts = &parts->transform();
        // The collision is empty; the case's speed reaches the code only through the vase's body.
        f->OnCollisionEnter({});
        ASSERT_EQ(f->breakable != nullptr, c.breaks) << c.speed;
        if (!c.breaks) continue;
        engine::Transform* copy = f->breakable;
        auto* looseBody = copy->GetChild(0)->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(looseBody, nullptr);
        EXPECT_FLOAT_EQ(looseBody->velocity().y, -c.speed);
        EXPECT_FLOAT_EQ(copy->GetChild(1)->gameObject().GetComponent<engine::Rigidbody>()->velocity().y, -1)
            << "a piece with its own body keeps it";
        f->OnCollisionEnter({});
        EXPECT_EQ(f->breakable, copy) << "broken once";
    }
    engine::Application::Reset();
}

}  // namespace
