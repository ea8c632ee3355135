// The lottery badge the settlements show for the coin factor they pay.
#include <gtest/gtest.h>

#include "match/Settlement.h"

namespace {

TEST(LotteryBadge, ShowsTheFactorItPays) {
    struct Row {
        int factor;
        bool backpack;
        const char* sprite;
    };
    for (const Row& r : {Row{2, false, "buff_1"}, Row{3, false, "buff_2"}, Row{4, false, "buff_4"},
                         Row{2, true, "buff_1_new"}, Row{3, true, "buff_2_new"}}) {
        SCOPED_TRACE(r.sprite);
        EXPECT_EQ(settlement::BuffSprite(r.factor, r.backpack), r.sprite);
    }
}

}  // namespace
