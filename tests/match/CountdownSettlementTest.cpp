// The count panel's figure events and a watched ad that is never lost.
#include <gtest/gtest.h>

#include "match/CountdownSettlement.h"
#include "match/FigureAniEvent.h"
#include "match/ResultsFixture.h"

using resulttest::Result;
using resulttest::Results;
using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

TEST_F(Results, EachFigureEventCountsTheAmountsOverTheClipsLength) {
    for (const char* event : {"PlayAniDollar", "PlayAniDiamond", "PlayAniAll"}) {
        SCOPED_TRACE(event);
        auto* s = CountdownSettlement::Open(nullptr, PlayerShootParam{});
        ASSERT_TRUE(s);
        auto* relay = s->GetComponent<FigureAniEvent>();
        ASSERT_TRUE(relay) << "the count panel's object carries the relay";
        s->dollars = 120;
        s->diamonds = 8;
        engine::AnimationEvent e;
        e.functionName = event;
        ASSERT_TRUE(relay->OnAnimationEvent(e));
        Seconds(1.0f);
        EXPECT_NE(s->dollarText->text(), "120") << "still counting";
        Seconds(0.4f);
        EXPECT_EQ(s->dollarText->text(), "120");
        EXPECT_EQ(s->diamondText->text(), "8");
        engine::DestroyImmediate(&s->transform().root().gameObject());
    }
}

TEST_F(Results, AWatchedAdIsNeverLost) {
    struct Row {
        const char* what;
        ecotest::ScriptedProvider::Outcome outcome;
        bool closeWhileShowing;
        int pending;  // the timed level's pending coins at the end
        bool tip;
    };
    const Row rows[] = {
        {"watched", ecotest::ScriptedProvider::Complete, false, 480, false},
        {"watched while the widget closed", ecotest::ScriptedProvider::ShowsLong, true, 480, false},
        {"failed: nothing paid, the plain take stays", ecotest::ScriptedProvider::Fail, false, 0, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        screens::UIManager::setTempCoins(0);
        ad->outcome = r.outcome;
        ad->showing = false;
        PlayerShootParam p;
        tarnix::data::Currency c;
        c.set_type(tarnix::data::Dollar);
        c.set_value(120);
        p.getCurrencies.push_back(c);
        auto* s = CountdownSettlement::Open(nullptr, p);
        ASSERT_TRUE(s);
        engine::Ref<CountdownSettlement> ref(s);
        EXPECT_EQ(s->EnterClip(false), "CountDownOnlyMoneyAni");
        s->PalyEnterAni();
        Seconds(2);
        EXPECT_EQ(s->dollarText->text(), "120");
        const int views = Player::instance().rewardAdViews();
        Press(s->doubleReward);
        Press(s->doubleReward);  // ignored while the ad shows and after a payment; a failed ad may be tried
                                 // again
        EXPECT_EQ(ad->requests, r.tip ? 2 : 1);
        if (r.closeWhileShowing) {
            engine::DestroyImmediate(&s->gameObject());
            ad->showing = false;
            ad->pending(true, "", 1);
        }
        Seconds(4);
        EXPECT_EQ(screens::UIManager::TempCoins(), r.pending);
        EXPECT_EQ(Player::instance().rewardAdViews(), views + (r.pending ? 1 : 0));
        if (ref) {
            EXPECT_EQ(ref->noAdTipShown, r.tip);
            Press(ref->clickToReceive);
            EXPECT_EQ(screens::UIManager::TempCoins(), r.pending ? r.pending : 120) << "paid once in all";
            engine::DestroyImmediate(&ref->transform().root().gameObject());
        }
        ad->requests = 0;
    }
}

}  // namespace
