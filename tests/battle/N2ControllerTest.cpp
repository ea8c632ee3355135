// What a dying gas monster leaves behind: the cloud that buffs one monster near it each second.
#include <gtest/gtest.h>

#include "battle/CloudsFixture.h"
#include "battle/N2Controller.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "targets/TargetObject.h"

using cloudtest::Clouds;
using namespace tarnix::data;

namespace {

TEST_F(Clouds, AGasCloudBuffsADifferentNearMonsterEachTickThenKeepsToTheLast) {
    TargetObject& a = Monster(1, 1);
    TargetObject& b = Monster(1, 2);
    TargetObject& far = Monster(1, 40);
    TargetObject& c = Monster(1, 3);
    TargetObject& other = Monster(2, 1);
    auto* cloud = Spawn<N2Controller>("Blueprints/Targets/N2Cloud");
    ASSERT_TRUE(cloud);
    engine::Ref<engine::GameObject> left = &cloud->gameObject();
    cloud->InitData(&mgr, 5, 7, 1);
    EXPECT_TRUE(cloud->mUpdate);
    ASSERT_TRUE(cloud->cloud);
    EXPECT_EQ(cloud->cloud->transform().position(), engine::Vector3(0, 0, 0));

    for (TargetObject* expected : {&a, &b, &c, &c}) {
        cloud->Tick();
        EXPECT_EQ(cloud->mTarget, expected);
    }
    EXPECT_EQ(Buffs(a), 1u);
    EXPECT_EQ(Buffs(b), 1u);
    EXPECT_EQ(Buffs(c), 2u) << "the last one found is buffed again";
    EXPECT_EQ(Buffs(far), 0u) << "out of reach";
    EXPECT_EQ(Buffs(other), 0u) << "another wave";

    // The cloud goes when its effect's particles end; the effect is left to end on its own.
    engine::Application::StepFrames(5 * 60 + 2);
    EXPECT_FALSE(left);
}

}  // namespace
