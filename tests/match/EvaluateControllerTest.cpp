// The battle-mode rating prompt's milestones: which levels ask, and what "later" and "yes" store.
#include <gtest/gtest.h>

#include "data/SaveFixture.h"
#include "match/EvaluateController.h"

namespace {

struct Rating : savetest::SaveStores {
    static void Reach(int level) { morlen::SaveManager::Instance()->playerConfig.maxLevel = level; }
    static morlen::GlobalConfig& Cfg() { return morlen::SaveManager::Instance()->globalConfig; }
};

TEST_F(Rating, LaterMovesTheBattlePromptToTheNextMilestoneThenNever) {
    struct Row {
        int level;
        bool due;
        int storedAfterLater;
    };
    // Each row presses "later" when the prompt is due; the stored level carries over to the next row.
    const Row rows[] = {{5, false, 0},  {6, true, 24},   {10, false, 24}, {24, true, 49},
                        {49, true, -1}, {49, false, -1}, {6, false, -1}};
    for (const auto& row : rows) {
        Reach(row.level);
        EXPECT_EQ(EvaluateController::Due(), row.due) << row.level;
        if (row.due) EvaluateController::SaveLater();
        EXPECT_EQ(Cfg().alertEvaluateLv, row.storedAfterLater) << row.level;
    }
    Restart();  // saved
    EXPECT_EQ(Cfg().alertEvaluateLv, -1);
}

TEST_F(Rating, ARatedPlayerIsNeverAskedAgain) {
    Reach(6);
    ASSERT_TRUE(EvaluateController::Due());
    EvaluateController::SaveRated();
    for (int level : {6, 24, 49}) {
        Reach(level);
        EXPECT_FALSE(EvaluateController::Due()) << level;
    }
    Restart();
    EXPECT_TRUE(Cfg().isEvaluate);
    EXPECT_EQ(Cfg().alertEvaluateLv, 0);
}

}  // namespace
