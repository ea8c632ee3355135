// What the count-down settlement pays: its amounts, clips, lottery multiplier and the one payment by plain
// take or four times by ad; the count panel's figure events and a watched ad that is never lost.
#include <gtest/gtest.h>

#include "data/Player.h"
#include "match/CountdownSettlement.h"
#include "match/FigureAniEvent.h"
#include "match/ResultsFixture.h"
#include "match/SettleFixture.h"

using resulttest::Result;
using resulttest::Results;
using settletest::Money;
using settletest::Settle;
using settletest::Stars;
using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

// Takes the count-down settlement along two routes. The Results tests open the real widget, let
// its animation events, buttons and scripted ad run in stepped time, and read the texts and
// pending coins. The Settle tests use a bare CountdownSettlement and call its steps directly:
// currencies first, then the lottery multiplier, then one payment. That order matters, since the
// multiplier works on amounts already collected and the payment uses the result. The pending
// totals in UIManager outlive a settlement, so each row that checks them starts by resetting them.
TEST_F(Results, EachFigureEventCountsTheAmountsOverTheClipsLength) {
    for (const char* event : {"PlayAniDollar", "PlayAniDiamond", "PlayAniAll"}) {
        SCOPED_TRACE(event);
        auto* s = CountdownSettlement::Open(nullptr, PlayerShootParam{});
        ASSERT_TRUE(s);
        auto* relay = s->GetComponent<FigureAniEvent>();
        ASSERT_TRUE(relay) << "the count panel's object carries the relay";
        // The amounts are set by hand because the empty PlayerShootParam collects nothing to
        // count.
        s->dollars = 120;
        s->diamonds = 8;
        engine::AnimationEvent e;
        e.functionName = event;
        // The event goes to the relay directly, as a clip would send it. Whichever of the three
        // names is used, both texts must hold their final amounts after 1.4 s.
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
    // 120 dollars paid four times make 480. The failed row expects 0 at this point because the
    // plain take is pressed only later, and that pays 120.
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
        // The Ref turns false once the widget is destroyed, which the raw pointer s cannot show.
        // The checks on the widget at the end of the row depend on it.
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
        // Here the widget is destroyed first and the ad's stored callback is run by hand
        // afterwards. The payment must therefore not need the widget: 480 still becomes pending
        // and the view is still counted.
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
            // The plain take is pressed in every row whose widget is still open. After a watched
            // ad it must leave 480 alone; after a failed one it pays the plain 120.
            Press(ref->clickToReceive);
            EXPECT_EQ(screens::UIManager::TempCoins(), r.pending ? r.pending : 120) << "paid once in all";
            engine::DestroyImmediate(&ref->transform().root().gameObject());
        }
        // The provider is shared by the rows, so its request count is cleared for the next check
        // of 1 or 2.
        ad->requests = 0;
    }
}

// Runs each row through the same calls, so only the collected currencies, the lottery id and the
// way of paying differ.
TEST_F(Settle, ATimedLevelPaysItsCollectedMoneyIntoThePendingCurrency) {
    using namespace tarnix::data;
    struct Row {
        const char* what;
        std::vector<Currency> won;
        int lotteryId;  // 0: none
        bool byAd;
        const char* clip;
        int coins, diamonds;
    };
    // Equal currencies are summed and Coin is left out: 100 + 20 = 120 dollars, times 4 by ad is
    // 480. The lottery multiplier comes on top of the ad's: 50 x 3 x 4 = 600. With no dollars,
    // even with nothing at all, the clip is CountDownMasonryAni.
    const Row rows[] = {
        {"dollars only, by ad",
         {Money(Dollar, 100), Money(Dollar, 20)},
         0,
         true,
         "CountDownOnlyMoneyAni",
         480,
         0},
        {"both, plainly",
         {Money(Dollar, 10), Money(Diamond, 3), Money(Coin, 99)},
         0,
         false,
         "CountDownMoneyAni",
         10,
         3},
        {"diamonds only", {Money(Diamond, 5)}, 0, false, "CountDownMasonryAni", 0, 5},
        {"lottery id 100 doubles", {Money(Dollar, 50)}, 100, false, "CountDownOnlyMoneyAni", 100, 0},
        {"another lottery id triples, then by ad",
         {Money(Dollar, 50)},
         200,
         true,
         "CountDownOnlyMoneyAni",
         600,
         0},
        {"nothing collected", {}, 0, false, "CountDownMasonryAni", 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Zero();
        if (row.lotteryId) lottery[7] = row.lotteryId;
        Zt::Data::PlayerShootParam p;
        p.getCurrencies = row.won;
        CountdownSettlement s;
        s.OnSettleCurrency(p);
        EXPECT_EQ(s.EnterClip(false), row.clip);
        // OnDouble takes the level number and looks up that level's entry, which is why the buff
        // was stored under 7.
        s.OnDouble(7);
        EXPECT_EQ(lottery.count(7), 0u);  // the buff is consumed
        if (row.byAd) {
            // A failed ad must leave the settlement unpaid, or the successful call after it would
            // be refused as a second payment.
            s.ReceiveDoubleCurrency(false);  // an ad that failed pays nothing
            EXPECT_FALSE(s.paid());
            s.ReceiveDoubleCurrency(true);
        } else {
            s.ReceiveCurrency();
        }
        s.ReceiveCurrency();  // a second press pays nothing more
        EXPECT_EQ(screens::UIManager::TempCoins(), row.coins);
        EXPECT_EQ(screens::UIManager::TempDiamonds(), row.diamonds);
    }
}

// With isWinPanel set, the money goes straight to the player and the pending coins stay at 0. The
// buff stays in the map for another settlement to use.
TEST_F(Settle, AWinPanelPaysThePlayerAndNeverTakesTheLottery) {
    Zero();
    auto& player = tarnix::Player::instance();
    int dollars = player.dollars(), diamonds = player.diamonds();
    lottery[7] = 100;
    CountdownSettlement s;
    s.isWinPanel = true;
    s.ThreeStarCurrency(Stars(10, 20, 30), false);
    // The multiplier is 1 although a doubling buff is waiting under this level.
    EXPECT_EQ(s.OnDouble(7), 1);
    EXPECT_EQ(lottery.count(7), 1u);
    s.ReceiveDoubleCurrency(true);
    // The three stars give 10 + 20 + 30 = 60 dollars, and the ad makes that 240. The check is on
    // the difference because the player is a shared instance that may already hold money.
    EXPECT_EQ(player.dollars(), dollars + 240);
    EXPECT_EQ(player.diamonds(), diamonds + 40);
    EXPECT_EQ(screens::UIManager::TempCoins(), 0);
}

}  // namespace
