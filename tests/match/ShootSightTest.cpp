// The touch sight of a match: the shooter's scope point lies under the finger, and its ray point (where a
// pellet spray is centred) lies further along the same ray, so pellets fly out ahead of the sight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "match/ShootSight.h"
#include "shooting/Shooter.h"

namespace {

using engine::Vector3;

float Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

}  // namespace

TEST(ShootSight, TheRayPointLiesAheadOfTheScopePointOnTheFingersRay) {
    auto* eyeObject = engine::GameObject::Create("Eye");
    eyeObject->transform().setPosition({2, 1, -3});
    auto* eye = eyeObject->AddComponent<engine::Camera>();
    auto* shooter = engine::GameObject::Create("Shooter")->AddComponent<Shooter>();
    ShootSight sight;
    sight.Bind(*shooter, eye);
    ASSERT_NE(shooter->m_transScopePos, nullptr);
    ASSERT_NE(shooter->m_transRayPoint, nullptr);
    ASSERT_NE(shooter->m_transRayPoint, shooter->m_transScopePos);

    const struct {
        const char* where;
        engine::Vector2 screen;
    } cases[] = {
        {"the middle", {eye->pixelWidth() / 2.0f, eye->pixelHeight() / 2.0f}},
        {"low on the left", {100, 300}},
        {"high on the right", {eye->pixelWidth() - 80.0f, eye->pixelHeight() - 150.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        sight.Place(c.screen, true);
        const Vector3 from = eye->transform().position();
        const Vector3 scope = shooter->m_transScopePos->position();
        const Vector3 ray = shooter->m_transRayPoint->position();
        const Vector3 along = eye->ScreenPointToRay({c.screen.x, c.screen.y, 0}).direction;
        EXPECT_NEAR(Distance(scope, from + along), 0, 1e-3f) << "the sight is one unit out under the finger";
        const float depth = Distance(ray, from);
        EXPECT_GT(depth, Distance(scope, from) + 1) << "the ray point lies well ahead of the sight";
        EXPECT_NEAR(Distance(ray, from + along * depth), 0, 1e-3f) << "on the same ray";
        // A pellet spray launched from the sight flies out ahead of it, around the finger's ray.
        for (const Vector3& p : shooter->shotBuilder.RandomLaunchPoint()) {
            EXPECT_GT(engine::Vector3::Dot(p - scope, along), 0) << "no pellet leaves sideways or back";
            EXPECT_NEAR(p.z, ray.z, 1e-4f);
            EXPECT_LE(std::hypot(p.x - ray.x, p.y - ray.y), 0.3f + 1e-4f);
        }
    }
}
