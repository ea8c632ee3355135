// The in-match win settlement's coins and its medal and bullet flights.
#include <gtest/gtest.h>

#include "match/GameWinSettle.h"
#include "match/ResultsFixture.h"
#include "match/SettleAniCtrl.h"

using resulttest::Result;
using resulttest::Results;
using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

// Opens the real win settlement and steps its clips, first for the coins and then for the flights
// of medals and bullets. The coin test compares the pending total with the stars lit, the bursts
// and the callback. The flight test works on the SettleAniCtrl inside the same panel and checks
// its order in time: medals, star, then the bullets one by one.
TEST_F(Results, TheWinSettlementCountsTheLevelCoinsOnce) {
    std::map<int, int> lottery;
    TakeLotteryFrom(lottery);
    struct Row {
        const char* what;
        WinOrLose w;
        ShootPhase phase;
        int lotteryId;
        bool closeEarly;
        int pending, stars, bursts;
    };
    // Silver gives 10 + 20 = 30, doubled to 60. The row left early still expects its 60, so the
    // payment cannot depend on the count being watched to its end.
    const Row rows[] = {
        {"gold", WinOrLose::Win, ShootPhase::Gold, 0, false, 60, 3, 3},
        {"copper", WinOrLose::Win, ShootPhase::Copper, 0, false, 10, 1, 1},
        {"silver with the doubling buff", WinOrLose::Win, ShootPhase::Silver, 100, false, 60, 2, 2},
        {"left before the count", WinOrLose::Win, ShootPhase::Gold, 0, true, 60, 3, 0},
        {"a loss hands back at once", WinOrLose::Lose, ShootPhase::Fail, 0, false, 0, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        screens::UIManager::setTempCoins(0);
        Play(3);
        if (r.lotteryId) lottery[3] = r.lotteryId;
        int done = 0;
        auto* w = GameWinSettle::Open(nullptr, Result(r.w, r.phase, 77), [&] { ++done; });
        ASSERT_TRUE(w);
        // No time has been stepped yet, so a loss has to call back inside Open.
        if (r.w == WinOrLose::Lose) {
            EXPECT_EQ(done, 1);
        }
        int lit = 0;
        for (auto* star : {w->star_1.get(), w->star_2.get(), w->star_3.get()})
            lit += star->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, r.stars);
        if (r.closeEarly) {
            engine::DestroyImmediate(&w->gameObject());
        } else {
            Seconds(5);
            EXPECT_EQ(w->bursts, r.bursts) << "a burst for each star of the medal";
            if (r.w == WinOrLose::Win) {
                EXPECT_EQ(done, 1) << "no interstitial: handed back after the clip";
                EXPECT_EQ(w->currScore->text(), "77");
                EXPECT_EQ(w->acquireDollars->text(), std::to_string(r.pending));
            }
            engine::DestroyImmediate(&w->gameObject());
        }
        EXPECT_EQ(screens::UIManager::TempCoins(), r.pending);
    }
}

// Plays a copper and then a gold result on one controller, each with three shots left.
TEST_F(Results, TheMedalsFlyInAndTheShotsLeftFollowOneByOne) {
    auto* w = Open<GameWinSettle>(GameWinSettle::Path);
    ASSERT_TRUE(w && w->flights);
    SettleAniCtrl& f = *w->flights;
    // The paths are built in a frame and not when the panel opens, so one short step must pass
    // before they are read.
    Seconds(0.05f);
    ASSERT_TRUE(f.pathsReady) << "the anchors make the paths at the first frame";
    EXPECT_EQ(f.ltPathCopper.start, f.pos[2]->position());
    EXPECT_EQ(f.ltPathCopper.end, f.pos[9]->position());
    EXPECT_EQ(f.mainPathBullet.At(1), f.pos[12]->position());
    EXPECT_EQ(f.mainPathBullet.At(0), f.pos[0]->position());

    struct Row {
        ShootPhase phase;
        bool silver, gold;
    };
    for (const Row& r : {Row{ShootPhase::Copper, false, false}, Row{ShootPhase::Gold, true, true}}) {
        SCOPED_TRACE(static_cast<int>(r.phase));
        int done = 0;
        // The counter belongs to the controller and would carry the three bullets of the copper
        // row into the gold one.
        f.bulletsFlown = 0;
        f.PlayStarAni(Result(WinOrLose::Win, r.phase, 10), 3, nullptr, [&] { ++done; });
        EXPECT_EQ(f.go_Sliver->activeSelf(), r.silver);
        EXPECT_EQ(f.go_Gold->activeSelf(), r.gold);
        // The steps add up from the start: at 0.31 s the gold and silver medals are gone, at 0.62
        // s the first bullet has flown, at 0.78 s the second, and by 1.28 s the third, with the
        // callback.
        Seconds(0.31f);
        EXPECT_FALSE(f.go_Gold->activeSelf()) << "gold and silver go once gold arrived";
        EXPECT_FALSE(f.go_Sliver->activeSelf());
        Seconds(0.31f);
        EXPECT_EQ(f.bulletsFlown, 1) << "the star arrived: the first bullet";
        Seconds(0.16f);
        EXPECT_EQ(f.bulletsFlown, 2) << "0.15 s apart";
        EXPECT_EQ(done, 0);
        Seconds(0.5f);
        EXPECT_EQ(f.bulletsFlown, 3);
        EXPECT_EQ(done, 1) << "called back after the last";
    }
}

}  // namespace
