// A target's effect pools filled from lists of resource names, and the hit effects chosen by ring.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "targets/EffectsFixture.h"
#include "targets/TargetFx.h"

using effecttest::Effects;

namespace {

// Loads a TargetFx from lists of effect names and reads it back through getTargetEffect and
// getFxList, first for a whole status, then for hits by ring number. Each test builds its own
// TargetFx, so no pool is shared between them. A load has to come before the getters, which give
// null for a status that was never filled and again after clearAll.
TEST_F(Effects, VisualPoolsMakeOneInactiveInstancePerLoadedName) {
    struct Case {
        const char* names;
        int slots;      // -1: the status stays absent
        int instances;  // of those, the ones whose blueprint loaded
    } cases[] = {
        {"none", -1, 0},
        {"", -1, 0},
        {"Fx_Appear", 1, 1},
        {"Fx_Appear,,Fx_Missing,Fx_Hit", 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        TargetFx fx;
        fx.load(nullptr, TargetEffStatus::Active, c.names);
        const auto* samples = fx.getTargetEffect(TargetEffStatus::Active);
        ASSERT_EQ(samples == nullptr, c.slots < 0);
        EXPECT_EQ(fx.getFxList(TargetEffStatus::Active) == nullptr, c.slots < 0);
        // An absent status has null lists, so the size checks below would dereference null.
        if (c.slots < 0) continue;
        // Each comma makes a slot even where the name is empty or does not load:
        // "Fx_Appear,,Fx_Missing,Fx_Hit" gives 4 slots but only 2 instances.
        EXPECT_EQ(static_cast<int>(samples->size()), c.slots);
        EXPECT_EQ(static_cast<int>(fx.getFxList(TargetEffStatus::Active)->size()), c.slots);
        EXPECT_EQ(Count(fx.getFxList(TargetEffStatus::Active)), c.instances);
        for (auto& o : *fx.getFxList(TargetEffStatus::Active)) EXPECT_TRUE(!o || !o->activeSelf());
        EXPECT_EQ(fx.getFxList(TargetEffStatus::Active, 0), nullptr) << "only hits choose by ring";
        fx.clearAll();
        EXPECT_EQ(fx.getTargetEffect(TargetEffStatus::Active), nullptr);
        EXPECT_EQ(fx.getFxList(TargetEffStatus::Active), nullptr);
    }
}

TEST_F(Effects, HitEffectsChooseByRingWithRingZeroAsTheFallback) {
    TargetFx same;
    // Rings stand before the "&" and names after it, paired by position: rings 1 and 2 both get
    // Fx_Hit.
    same.load(nullptr, TargetEffStatus::Hit, "1,2&Fx_Hit,Fx_Hit");
    EXPECT_EQ(Count(same.getFxList(TargetEffStatus::Hit)), 1) << "one instance for a name used twice";
    ASSERT_TRUE(same.getFxList(TargetEffStatus::Hit, 1));
    EXPECT_EQ(same.getFxList(TargetEffStatus::Hit, 1), same.getFxList(TargetEffStatus::Hit, 2));
    EXPECT_EQ(same.getFxList(TargetEffStatus::Hit, 7), nullptr) << "no ring 7 and no ring 0";

    TargetFx rings;
    rings.load(nullptr, TargetEffStatus::Hit, "0,x,3&Fx_Hit,Fx_Appear,Fx_Bullseye");
    EXPECT_EQ(Count(rings.getFxList(TargetEffStatus::Hit)), 3);
    ASSERT_TRUE(rings.getFxList(TargetEffStatus::Hit, 3));
    // rfind from position 0 is a prefix test, so a suffix added to the instance's name does not
    // matter.
    EXPECT_EQ(rings.getFxList(TargetEffStatus::Hit, 3)->name().rfind("Fx_Bullseye", 0), 0u);
    // "x" counts as ring 0 and, coming later, takes it over from the first name.
    ASSERT_TRUE(rings.getFxList(TargetEffStatus::Hit, 7));
    EXPECT_EQ(rings.getFxList(TargetEffStatus::Hit, 7)->name().rfind("Fx_Appear", 0), 0u);
    // Taken before clearAll, because the pool cannot give the instance back afterwards.
    engine::Ref<engine::GameObject> made = rings.getFxList(TargetEffStatus::Hit, 3);
    rings.clearAll();
    engine::Application::StepFrames(1);
    EXPECT_FALSE(made) << "clearing destroys the instances";
    EXPECT_EQ(rings.getFxList(TargetEffStatus::Hit, 3), nullptr);
}

}  // namespace
