// The shots of a match and the run of tens.
#include <gtest/gtest.h>

#include "match/Statistic.h"

namespace {

TEST(Statistic, CountsTheRunOfTensUntilAShotHitsSeveral) {
    Statistic s;
    auto shot = [&](std::vector<int> scores, int round = 0) {
        auto d = std::make_shared<ShootData>();
        d->round = round;
        for (int v : scores) {
            auto r = std::make_shared<ShootResult>();
            r->hitScore = v;
            d->listResults.push_back(r);
        }
        s.addRound(d);
        return s.x10Combo;
    };
    EXPECT_EQ(shot({10}), 1);
    EXPECT_EQ(shot({12}), 2);
    EXPECT_EQ(shot({9}), 0);
    EXPECT_EQ(shot({10}, 1), 1);
    EXPECT_EQ(shot({}, 1), 0);  // a miss breaks the run
    EXPECT_FALSE(s.multiTarget);
    EXPECT_EQ(shot({10, 10}, 1), 0);
    EXPECT_TRUE(s.multiTarget);
    EXPECT_EQ(shot({10}, 2), 0);  // after a shot on several targets the run stays
    s.addRound(nullptr);
    EXPECT_EQ(s.rounds().size(), 8u);
    EXPECT_EQ(s.GetShootDataList(1).size(), 3u);
}

}  // namespace
