// The crown result's coins and what it shows.
#include <gtest/gtest.h>

#include "match/CrownSettlementPanel.h"
#include "match/ResultsFixture.h"

using resulttest::Result;
using resulttest::Results;
using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

// Opens the crown result panel for each row, reads what it shows at once, then steps five seconds
// and checks the coins and the single callback. The level picks heart or energy cells, the medal
// picks how many stars pay, and the lottery map multiplies the sum.
TEST_F(Results, TheCrownResultCountsTheCrownCoinsAndShowsWhatWasKept) {
    std::map<int, int> lottery;
    // The map is filled only later, inside the loop, so the settlement has to see this very object
    // and not a copy.
    TakeLotteryFrom(lottery);
    struct Row {
        const char* what;
        int level, lotteryId;
        ShootPhase phase;
        int pending, energyShown;
        bool heart;
    };
    // The silver row sets no buff and expects 10 + 20 = 30, so the tripling buff of the row before
    // it, on the same level, must be gone by then.
    const Row rows[] = {
        {"a crown pays all three stars", 3, 0, ShootPhase::Crown, 60, 0, true},
        {"doubled by the lottery buff", 3, 100, ShootPhase::Crown, 120, 0, true},
        {"tripled by the other buff", 3, 7, ShootPhase::Crown, 180, 0, true},
        {"silver pays two stars", 3, 0, ShootPhase::Silver, 30, 0, true},
        {"a shotgun level shows its energy cells", 5, 0, ShootPhase::Crown, 60, 3, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        screens::UIManager::setTempCoins(0);
        Play(r.level);
        if (r.lotteryId) lottery[r.level] = r.lotteryId;
        Zt::Protobuf::ProChallengeData challenge;
        challenge.ID = r.level;
        int done = 0;
        auto* c = CrownSettlementPanel::Open(nullptr, Result(WinOrLose::Win, r.phase, 88), challenge,
                                             [&] { ++done; });
        ASSERT_TRUE(c);
        EXPECT_EQ(c->score->text(), "88");
        int energy = 0;
        for (int i = 0; i < c->go_energy->transform().childCount(); ++i)
            energy += c->go_energy->transform().GetChild(i)->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(energy, r.energyShown);
        EXPECT_EQ(c->go_heart->activeSelf(), r.heart);
        Seconds(5);
        EXPECT_EQ(done, 1) << "no interstitial: handed back after the clip";
        // The pending coins and the text must agree, as both come from the multiplied sum.
        EXPECT_EQ(screens::UIManager::TempCoins(), r.pending);
        EXPECT_EQ(c->coins->text(), std::to_string(r.pending));
        engine::DestroyImmediate(&c->transform().root().gameObject());
    }
}

}  // namespace
