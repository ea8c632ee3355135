// The monster health bar: its slides on game time, its show and hide rules and its distance scale.
#include <gtest/gtest.h>

#include "battle/BarsFixture.h"
#include "battle/HpManager.h"

using bartest::Bars;
using tarnix::UI::HpManager;
using LBS = tarnix::data::LifeBarState;

namespace {

// Drives one health bar through hits, death, distance and skill states, and reads its fill from
// the x of the right edge, -1 when empty and 1 when full. The monster, the bar and the stepping of
// time come from the shared Bars fixture.
TEST_F(Bars, AHitJumpsTheTopBarAndSlidesTheMiddleOneInHalfASecond) {
    HpManager* hp = MakeBar();
    EXPECT_FALSE(hp->gameObject().activeSelf()) << "hidden until the first hit";
    EXPECT_EQ(hp->transform().parent(), walker->hpBarPos);
    // The hit handlers reach the bar as the monster's IMonsterHpBar.
    IMonsterHpBar* asHit = monster.gameObject->GetComponentInChildren<IMonsterHpBar>(true);
    ASSERT_EQ(asHit, static_cast<IMonsterHpBar*>(hp));
    // The top edge at -0.5 is a quarter of the way from -1 to 1, the fill for this remaining life.
    asHit->OnAttacked(50);
    EXPECT_TRUE(hp->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Edge(hp->hpTop), -0.5f);
    EXPECT_FLOAT_EQ(Edge(hp->hpMiddle), 1) << "the middle bar starts where it was";
    Run(0.26f);
    // The slide is just past its middle, which lies halfway between 1 and -0.5, at 0.25.
    EXPECT_NEAR(Edge(hp->hpMiddle), 0.25f, 0.08f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Edge(hp->hpMiddle), -0.5f);
    EXPECT_FALSE(hp->hpMiddle->_isLerping);
    EXPECT_FLOAT_EQ(Edge(hp->hpbottom), 1) << "the background never moves";
}

TEST_F(Bars, AKillingFirstHitShowsTheBarUnmovedAndDeathHidesItForGood) {
    HpManager* hp = MakeBar();
    hp->OnAttacked(0);
    EXPECT_TRUE(hp->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Edge(hp->hpTop), 1);
    // The bar is already visible here, so the hiding seen next is the work of OnDie.
    hp->OnDie();
    EXPECT_FALSE(hp->gameObject().activeSelf());
    hp->OnAttacked(100);
    EXPECT_FLOAT_EQ(Edge(hp->hpTop), 1) << "a dead monster's bar takes no fill";
}

// One bar goes through all the cases, and a distance outside the band leaves its scale alone. So
// 30 still shows the 0.8 set at 20, and 40 the 13 / 25 set at 13; reordering the cases would
// change what they expect.
TEST_F(Bars, TheBarScalesWithDistanceOnlyInsideItsBand) {
    HpManager* hp = MakeBar();
    struct Case {
        float distance, scale;
    } cases[] = {{10, 1}, {20, 0.8f}, {30, 0.8f}, {25, 1}, {13, 13.0f / 25}, {40, 13.0f / 25}};
    for (auto c : cases) {
        monster.gameObject->transform().setPosition({0, 0, c.distance});
        hp->UpdateHpScale();
        EXPECT_FLOAT_EQ(hp->transform().localScale().x, c.scale) << "at " << c.distance;
    }
}

TEST_F(Bars, SkillStatesShowOrHideTheBarOnlyAtTheirOwnEnd) {
    HpManager* hp = MakeBar();
    hp->OnAttacked(150);
    struct Case {
        bool start;
        LBS type;
        bool shownBefore, shownAfter;
    } cases[] = {
        {true, LBS::ShowEnd, false, false},  {false, LBS::ShowEnd, false, true},
        {true, LBS::HideStart, true, false}, {true, LBS::ShowStart, false, true},
        {false, LBS::HideEnd, true, false},  {true, LBS::HideEnd, false, false},
        {false, LBS::remain, true, true},
    };
    for (auto c : cases) {
        // Where a state is to act, the bar starts the opposite way round, so doing nothing would
        // fail the case.
        hp->gameObject().SetActive(c.shownBefore);
        hp->OnLaunchSkill(c.start, c.type);
        EXPECT_EQ(hp->gameObject().activeSelf(), c.shownAfter) << (c.start ? "start " : "end ") << c.type;
    }
}

}  // namespace
