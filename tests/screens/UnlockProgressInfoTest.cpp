// The milestones and fill of the level-progress bar, and its milestones' buttons and looks.
#include <gtest/gtest.h>

#include <memory>

#include "UnlockFixture.h"
#include "config/ConfigFixture.h"
#include "config/records/ProChallengeData.h"
#include "economy/EconomyFixture.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "screens/UnlockLevelInfo.h"
#include "screens/UnlockProgressInfo.h"

using tarnix::Player;

using screentest::Unlock;

// Checks the level-progress bar, first as plain functions of the level and then on a wired bar
// with three milestones. Levels fall into blocks, of 10 up to level 20 and of 20 in the later
// rows, and the fill is 7 for each level past the block's first: level 7 gives 6 * 7 = 42, level
// 40 gives 19 * 7 = 133. The rows mostly sit at the first and last level of a block, where an
// off-by-one would show.
TEST(UnlockProgress, MilestonesAndFillByLevelBlocks) {
    struct Case {
        int level;
        std::array<int, 3> milestones;
        int fill, band;
    } cases[] = {
        {1, {3, 6, 9}, 0, 0},       {7, {3, 6, 9}, 42, 0},       {10, {3, 6, 9}, 63, 0},
        {11, {13, 16, 19}, 0, 1},   {20, {13, 16, 19}, 63, 1},   {21, {26, 31, 36}, 0, 2},
        {40, {26, 31, 36}, 133, 2}, {41, {46, 51, 56}, 0, 3},    {60, {46, 51, 56}, 133, 3},
        {81, {86, 91, 96}, 0, 4},   {100, {86, 91, 96}, 133, 4},
    };
    for (const Case& c : cases) {
        auto m = UnlockProgressInfo::MilestonesOf(c.level);
        EXPECT_EQ(m.levels, c.milestones) << c.level;
        EXPECT_EQ(m.fill, c.fill) << c.level;
        EXPECT_EQ(UnlockProgressInfo::BandOf(c.level), c.band) << c.level;
    }
}

// Moves one bar through three blocks by calling SetButtonInfo again, so each call must also undo
// the looks of the one before.
TEST_F(Unlock, MilestonesPickTheirButtonByTheChallengeAndTheirLookByTheLevelReached) {
    // The level reached decides between the passed and the later look, whatever level is handed to
    // SetButtonInfo.
    SetMaxLevel(10);
    // Level 16 is a box challenge.
    auto box = std::make_shared<Zt::Protobuf::ProChallengeData>();
    box->ID = 16;
    box->ConstraintType = static_cast<Zt::Protobuf::Enum_ConstraintType>(1);
    // Written before the bar is first filled, so that level 16 is known as a box when its block
    // comes up.
    configtest::writeFamily<Zt::Protobuf::ProChallengeDataFamilly>("ChallengeData.cfg", box);
    auto* root = engine::GameObject::Create("Progress");
    auto* info = root->AddComponent<UnlockProgressInfo>();
    // Two distinct sprites, compared by address below; the common and the box button share the
    // pair.
    auto laterSprite = std::make_unique<engine::Sprite>("later", engine::Vector2{10, 10});
    auto passSprite = std::make_unique<engine::Sprite>("pass", engine::Vector2{10, 10});
    engine::Ref<engine::Sprite> later(laterSprite.get()), pass(passSprite.get());
    std::vector<UnlockLevelInfo*> levels;
    for (const char* n : {"L1", "L2", "L3"}) {
        auto* g = engine::GameObject::Create(n, &root->transform());
        auto* l = g->AddComponent<UnlockLevelInfo>();
        l->btn_common = engine::GameObject::Create("Common", &g->transform())->AddComponent<engine::Image>();
        l->common_btn = &l->btn_common->gameObject();
        l->text_common = engine::GameObject::Create("Text", &g->transform())->AddComponent<engine::Text>();
        l->btn_box = engine::GameObject::Create("Box", &g->transform())->AddComponent<engine::Image>();
        l->box_btn = &l->btn_box->gameObject();
        l->text_box_close =
            engine::GameObject::Create("Closed", &g->transform())->AddComponent<engine::Text>();
        l->btn_later = later;
        l->btn_pass = pass;
        l->box_later = later;
        l->box_pass = pass;
        levels.push_back(l);
    }
    info->level_1 = levels[0];
    info->level_2 = levels[1];
    info->level_3 = levels[2];
    info->goBox = engine::GameObject::Create("Box", &root->transform());
    info->goCover = engine::GameObject::Create("Cover", &root->transform());

    // The block of level 7 has milestones 3, 6 and 9. Level 9 lies past 7 but counts as passed,
    // because 10 was reached.
    EXPECT_EQ(info->SetButtonInfo(7), 42);
    EXPECT_EQ(levels[2]->text_common->text(), "9");
    EXPECT_EQ(levels[2]->btn_common->sprite(), pass.get()) << "level 9 is passed at 10";
    EXPECT_TRUE(info->goCover->activeSelf());
    // Now the milestones are 13, 16 and 19, so the box challenge falls on the middle one, which
    // swaps its common button for the box.
    EXPECT_EQ(info->SetButtonInfo(11), 0);
    EXPECT_EQ(levels[0]->btn_common->sprite(), later.get()) << "level 13 is still to come";
    EXPECT_TRUE(levels[1]->box_btn->activeSelf()) << "level 16 is a box";
    EXPECT_FALSE(levels[1]->common_btn->activeSelf());
    EXPECT_EQ(levels[1]->btn_box->sprite(), later.get());
    EXPECT_TRUE(levels[1]->text_box_close->gameObject().activeSelf());
    // At 81 the box object takes the place of the cover that level 7 showed.
    EXPECT_EQ(info->SetButtonInfo(81), 0);
    EXPECT_TRUE(info->goBox->activeSelf());
    EXPECT_FALSE(info->goCover->activeSelf());
    // The third milestone is 96, above this limit, so it hides at the next call. The second, 91,
    // has its own limit, which is left alone, and stays.
    levels[2]->currMaxLevel = 95;
    info->SetButtonInfo(81);
    EXPECT_FALSE(levels[2]->gameObject().activeSelf()) << "a milestone past the last level hides";
    EXPECT_TRUE(levels[1]->gameObject().activeSelf());
}
