// The player's health bar: its slide on real time.
#include <gtest/gtest.h>

#include "battle/BarsFixture.h"
#include "battle/PlayerHpBarCtrl.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"

using bartest::Bars;

namespace {

// Shows that a health bar still moves while game time stands still: the outer slider takes a new
// value at once and the inner one follows in real time.
TEST_F(Bars, ThePlayerBarSlidesOnRealTimeWhileTheGameIsPaused) {
    auto* root = engine::GameObject::Create("PlayerHp");
    auto* outer = engine::GameObject::Create("outer")->AddComponent<engine::Slider>();
    auto* inner = engine::GameObject::Create("inner")->AddComponent<engine::Slider>();
    outer->setValue(1);
    inner->setValue(1);
    auto* bar = root->AddComponent<PlayerHpBarCtrl>();
    bar->playerHpSlider = outer;
    bar->interiorSlider = inner;
    engine::Time::setTimeScale(0);
    // 35 becomes 0.35, a share of 100, and only the inner slider still shows the old 1.
    bar->SetPlayerHp(35);
    EXPECT_FLOAT_EQ(outer->value(), 0.35f);
    EXPECT_FLOAT_EQ(inner->value(), 1);
    Run(0.6f);
    EXPECT_FLOAT_EQ(inner->value(), 0.35f);
    engine::Time::setTimeScale(1);
}

}  // namespace
