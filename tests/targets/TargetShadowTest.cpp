// The shadow that follows its target but keeps its rotation.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "targets/EffectsFixture.h"
#include "targets/TargetShadow.h"

using effecttest::Effects;

namespace {

// Moves and turns a parent, then checks that the child carrying TargetShadow kept its offset but
// not the turn. One frame runs before the move and one after it, so the component sees both poses.
TEST_F(Effects, AShadowFollowsItsTargetButNeverTurns) {
    auto* target = engine::GameObject::Create("target");
    auto* shadow = engine::GameObject::Create("shadow");
    shadow->transform().SetParent(&target->transform(), false);
    shadow->transform().setLocalPosition({0, -1, 0});
    shadow->AddComponent<TargetShadow>();
    engine::Application::StepFrames(1);
    target->transform().setPosition({3, 0, 10});
    target->transform().setEulerAngles({0, 90, 0});
    engine::Application::StepFrames(1);
    // A turn about y leaves the offset (0, -1, 0) as it is, so only the move shows.
    EXPECT_EQ(shadow->transform().position(), engine::Vector3(3, -1, 10));
    EXPECT_LT(engine::Quaternion::Angle(shadow->transform().rotation(), engine::Quaternion::identity()),
              0.01f);
}

}  // namespace
