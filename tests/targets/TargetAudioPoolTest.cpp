// A target's sound pools filled from lists of resource names: keyed clips and the random pick.
#include <gtest/gtest.h>

#include "game/GameHooks.h"
#include "targets/EffectsFixture.h"
#include "targets/TargetAudioPool.h"

using effecttest::Effects;

namespace {

TEST_F(Effects, SoundPoolsKeepKeyedClipsApartFromTheRandomPick) {
    TargetAudioPool pool;
    pool.load(nullptr, TargetEffStatus::HitBase, "A,B@3,none,C@x,Missing");
    ASSERT_TRUE(pool.getTargetEffect(TargetEffStatus::HitBase));
    // A, C (its key is no number) and the missing clip's empty slot.
    EXPECT_EQ(pool.getTargetEffect(TargetEffStatus::HitBase)->size(), 3u);
    EXPECT_EQ(pool.getTargetEffect(TargetEffStatus::HitBase, 3)->name(), "B");
    for (int at = 0; at < 2; ++at) {
        GameHooks::Get().random.whole = [at](int min, int max) {
            EXPECT_EQ(min, 0);
            EXPECT_EQ(max, 3);
            return at;
        };
        EXPECT_EQ(pool.getRandomTargetEffect(TargetEffStatus::HitBase)->name(), at == 0 ? "A" : "C");
        EXPECT_EQ(pool.getTargetEffect(TargetEffStatus::HitBase, 5)->name(), at == 0 ? "A" : "C")
            << "a ring without its own clip takes a random one";
    }
    EXPECT_EQ(pool.getRandomTargetEffect(TargetEffStatus::Death), nullptr);
    pool.load(nullptr, TargetEffStatus::Death, "B@2");
    EXPECT_EQ(pool.getRandomTargetEffect(TargetEffStatus::Death), nullptr) << "keyed clips are never drawn";
    pool.clearAll();
    EXPECT_EQ(pool.getTargetEffect(TargetEffStatus::HitBase, 3), nullptr);
}

}  // namespace
