// The battle strip's nodes for the level reached, the entry award of the level card and the key bar's slot.
#include <gtest/gtest.h>

#include "match/LevelStrip.h"

namespace {

TEST(ProgressStrip, NodesAroundTheNextLevel) {
    tarnix::data::GamePredata design;
    (*design.mutable_stagedatas())[12].set_stagetype(tarnix::data::BossStage);
    (*design.mutable_stagedatas())[13].set_stagetype(tarnix::data::GoldStage);
    (*design.mutable_stagedatas())[9].set_stagetype(tarnix::data::UnlimitedFirepower);
    struct Row {
        int maxLevel, firstShown, currentIndex;
    };
    // The current node is level maxLevel + 1, with up to two passed levels before it. A maxLevel
    // of 10 shows 9 to 13 with 11 at index 2, while 0 shows 1 to 5 with level 1 at index 0, since
    // the strip starts no lower than level 1.
    for (const Row& row : {Row{0, 1, 0}, Row{1, 1, 1}, Row{2, 1, 2}, Row{10, 9, 2}}) {
        auto nodes = ProgressStrip(row.maxLevel, 5, &design);
        ASSERT_EQ(nodes.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(nodes[i].level, row.firstShown + i) << row.maxLevel;
            EXPECT_EQ(nodes[i].current, i == row.currentIndex) << row.maxLevel << " node " << i;
            EXPECT_EQ(nodes[i].grey, i > row.currentIndex) << row.maxLevel << " node " << i;
        }
    }
    auto nodes = ProgressStrip(10, 5, &design);
    EXPECT_EQ(nodes[0].icon, "");  // a passed unlimited-firepower stage shows no icon
    EXPECT_EQ(nodes[3].icon, "boss");
    EXPECT_EQ(nodes[4].icon, "gold");
}

TEST(EntryAward, TakenOnceForItsOwnLevel) {
    using tarnix::data::WeaponType;
    struct Row {
        bool timed;
        WeaponType weapon;
        std::optional<EntryAward::Kind> kind;
        const char* text;
    };
    // The timed flag is decided before the weapon: a shotgun on a timed level gets seconds, and
    // only untimed does it get range.
    const Row rows[] = {{true, tarnix::data::Shotgun, EntryAward::Kind::Time, "+10s"},
                        {false, tarnix::data::Riflt, EntryAward::Kind::Bullets, "+10"},
                        {false, tarnix::data::Shotgun, EntryAward::Kind::Range, "+10%"},
                        {false, tarnix::data::Machinegun, std::nullopt, ""}};
    for (const auto& row : rows) {
        std::map<int, int> awards{{7, 10}};
        auto a = TakeEntryAward(awards, 7, row.timed, row.weapon);
        // The map is emptied even in the machine gun row, where no award comes back, so each row
        // needs a fresh map.
        EXPECT_TRUE(awards.empty());
        ASSERT_EQ(a.has_value(), row.kind.has_value()) << row.text;
        if (!a) continue;
        EXPECT_EQ(a->kind, *row.kind);
        EXPECT_EQ(a->text, row.text);
        EXPECT_EQ(a->value, 10);
    }
    std::map<int, int> other{{8, 10}};
    EXPECT_FALSE(TakeEntryAward(other, 7, false, tarnix::data::Riflt));
    EXPECT_TRUE(other.empty());  // another level's award is discarded
}

TEST(KeyBar, ADroppedKeyNeedsAFreeSlot) {
    // Slots fill from 0, so the free slot's index equals the first argument: 2 of 3 gives slot 2.
    // At 3 of 3, or with no slots at all, there is none.
    EXPECT_EQ(KeySlot(0, 3), 0);
    EXPECT_EQ(KeySlot(2, 3), 2);
    EXPECT_FALSE(KeySlot(3, 3));
    EXPECT_FALSE(KeySlot(0, 0));
}

}  // namespace
