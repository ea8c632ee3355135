// The five-star prompt's levels and what its "later" stores.
#include <gtest/gtest.h>

#include <vector>

#include "match/EvaluationPanel.h"

namespace {

// Each "later" moves the stored level to the next in the list, and the last one gives -1, which
// stays. A level outside the list is returned unchanged, as 7 is in the plain list.
TEST(FiveStarPrompt, LaterStepsThroughItsLevels) {
    auto plain = FiveStarPromptLevels(false);
    EXPECT_EQ(plain, (std::vector<int>{25, 50, 100}));
    auto group = FiveStarPromptLevels(true);
    EXPECT_EQ(FiveStarLater(7, group), 25);
    EXPECT_EQ(FiveStarLater(25, plain), 50);
    EXPECT_EQ(FiveStarLater(100, plain), -1);
    EXPECT_EQ(FiveStarLater(-1, plain), -1);
    EXPECT_EQ(FiveStarLater(7, plain), 7);
}

}  // namespace
