// What a dying hornet monster leaves behind: the swarm that buffs the whole remaining wave each second for
// eight seconds.
#include <gtest/gtest.h>

#include "battle/CloudsFixture.h"
#include "battle/HornetController.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "targets/TargetObject.h"

using cloudtest::Clouds;
using namespace tarnix::data;

namespace {

// Releases a swarm from a dead emitter and counts the buffs on monsters that are there from the
// start, join midway or come after the end. Time is counted in frames, 60 to the second, so each
// check stands a little past a tick to keep clear of rounding.
TEST_F(Clouds, AHornetSwarmBuffsTheWholeWaveEachSecondForEightSeconds) {
    TargetObject& a = Monster(1, 0);
    TargetObject& b = Monster(1, 50);
    TargetObject emitter;
    emitter.gameObject = engine::GameObject::Create("dead hornet");
    auto* swarm = Spawn<HornetController>("Blueprints/Targets/HornetSwarm");
    ASSERT_TRUE(swarm);
    swarm->beeFlying = swarm->gameObject().AddComponent<engine::AudioSource>();
    swarm->InitData(&emitter, &mgr, 7, 1, 12);
    engine::Application::StepFrames(50);
    EXPECT_EQ(Buffs(a), 0u) << "the first buffs a second after the release";
    // 50 and 12 make 62 frames, just past the first tick at 60.
    engine::Application::StepFrames(12);
    EXPECT_EQ(Buffs(a), 1u);
    EXPECT_EQ(Buffs(b), 1u);
    TargetObject& late = Monster(1, 5);
    // Frame 122 is past the second tick only, so the late monster has one buff.
    engine::Application::StepFrames(60);
    EXPECT_EQ(Buffs(late), 1u) << "a monster that joins the wave is buffed from the next tick";
    // Frame 542 is past the eighth second, which ends at 480.
    engine::Application::StepFrames(7 * 60);
    TargetObject& after = Monster(1, 6);
    engine::Application::StepFrames(3 * 60);
    EXPECT_EQ(Buffs(after), 0u) << "the swarm is over after eight seconds";
}

}  // namespace
