// Stage rows: weighted draws, the room sequence of a run, waves, boxes, builds and hit points by level.
#include <gtest/gtest.h>

#include <set>

#include "data/DesignData.h"
#include "data/StageRows.h"
#include "data/WeightedPick.h"
#include "engine/Debug.h"
#include "engine/Random.h"

namespace {

using namespace tarnix;

// Each case gives one weight list and an inclusive range of rolls that must all yield the same
// value. With {3, 40}, {5, 60} the running sums are 40 and 100, so rolls 1 to 40 pick 3 and rolls
// 41 to 100 pick 5. A roll above the last sum yields 0, so 0 stands for "nothing drawn", and
// weights that add up to less than 100 leave such a gap at the top.
TEST(WeightedPick, RollsFallOnTheFirstEntryWhoseRunningSumReachesThem) {
    struct Case {
        OrderedWeights weights;
        int firstRoll, lastRoll;
        int32_t expected;
    };
    const Case cases[] = {
        {{{3, 40}, {5, 60}}, 1, 40, 3},
        {{{3, 40}, {5, 60}}, 41, 100, 5},
        {{{3, 40}}, 41, 100, 0},
        {{{1, 30}, {2, 40}}, 71, 100, 0},  // weights of 70
        {{{1, 30}, {2, 40}}, 31, 70, 2},
        {{{7, 100}, {8, 50}}, 1, 100, 7},  // entries after 100 are never picked
        {{{4, 0}, {6, 100}}, 1, 100, 6},
        {{}, 1, 100, 0},
    };
    // ASSERT rather than EXPECT ends the test at the first wrong roll, which otherwise could
    // repeat the same failure up to 100 times for one case.
    for (const auto& c : cases)
        for (int roll = c.firstRoll; roll <= c.lastRoll; ++roll)
            ASSERT_EQ(WeightedPick::ByRoll(c.weights, roll), c.expected) << "roll " << roll;
}

// The outer entries have weight 1, so only roll 1 gives 1 and only roll 100 gives 3. A range that
// ended at 99 would lose the 3, and a roll above 100 would add a 0 to the set. No seed is needed:
// the chance that 5000 even draws miss one given roll is 0.99 to the power 5000, practically nil.
TEST(WeightedPick, RandomRollsRunFrom1To100) {
    std::set<int32_t> seen;
    OrderedWeights edges{{1, 1}, {2, 98}, {3, 1}};
    for (int i = 0; i < 5000; ++i) seen.insert(WeightedPick::GetRandomValue(edges));
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
}

// A small design data built in memory: rooms 1 and 2 common, 10 and 11 award, 20 and 21 boss.
class StageRun : public ::testing::Test {
  protected:
    // Each room row is created by indexing the map, and its id is set to the same number as its
    // key.
    void SetUp() override {
        auto room = [&](int id, data::RoomType type) {
            auto& r = (*root.mutable_roomdatas())[id];
            r.set_id(id);
            r.set_roomtype(type);
        };
        room(1, data::CommonRoom);
        room(2, data::CommonRoom);
        room(10, data::AwardRoom);
        room(11, data::AwardRoom);
        room(20, data::BossRoom);
        room(21, data::BossRoom);
    }
    // Fills stage row 1. The three counts vary by test while the pools stay fixed. Weights of 100
    // make their draws certain: 3 enemies a wave, 2 waves, enemy 101, boss 201. Only the award
    // monster is left to chance, 301 or 302 by 40 to 60. The room lists are appended to, so a
    // second call within one test would list each room twice. The returned reference lets a test
    // alter the row before it calls Data().
    data::StageData& Stage(int common, int award, int boss) {
        auto& s = (*root.mutable_stagedatas())[1];
        s.set_id(1);
        s.set_commonroomcount(common);
        s.set_awardroomcount(award);
        s.set_bossroomcount(boss);
        s.add_commonrooms(1);
        s.add_commonrooms(2);
        s.add_awardrooms(10);
        s.add_awardrooms(11);
        s.add_bossrooms(20);
        s.add_bossrooms(21);
        (*s.mutable_commonenemys())[101] = 100;
        (*s.mutable_bossenemys())[201] = 100;
        (*s.mutable_awardenemys())[301] = 40;
        (*s.mutable_awardenemys())[302] = 60;
        (*s.mutable_waveenemycount())[3] = 100;
        (*s.mutable_commonenemywaves())[2] = 100;
        return s;
    }
    std::shared_ptr<DesignData> Data() { return DesignData::FromRoot(root); }
    // Positions of the award rooms over many seeded runs.
    std::set<int> AwardPositions(int runs, int expectedSize) {
        // The design data is built once and only the seed changes, so the same positions come back
        // on each test run. The size check is an EXPECT because the ASSERT macros return without a
        // value and can't be used in a function that returns one.
        auto d = Data();
        std::set<int> positions;
        for (int seed = 0; seed < runs; ++seed) {
            engine::Random::InitState(seed);
            StagePlan plan = StageRows::RandomRoomInfos(*d, 1);
            EXPECT_EQ(static_cast<int>(plan.rooms.size()), expectedSize);
            for (int i = 0; i < static_cast<int>(plan.rooms.size()); ++i)
                if (plan.rooms[i].room.roomtype() == data::AwardRoom) positions.insert(i);
        }
        return positions;
    }
    data::GamePredata root;
};

TEST_F(StageRun, WithABossRoomAwardRoomsStandAnywhereBeforeItAndOneBossEnds) {
    // Three boss rooms are asked for, but the plan holds only one: 3 common + 1 award + 1 boss = 5
    // rooms.
    Stage(3, 1, 3);
    auto d = Data();
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        StagePlan plan = StageRows::RandomRoomInfos(*d, 1);
        ASSERT_EQ(plan.rooms.size(), 5u);
        EXPECT_EQ(plan.rooms.back().room.roomtype(), data::BossRoom);
        int bosses = 0;
        for (auto& r : plan.rooms) bosses += r.room.roomtype() == data::BossRoom;
        EXPECT_EQ(bosses, 1);
        EXPECT_EQ(plan.waveEnemyCount, 3);
    }
    // Equality of the sets checks both directions: the award room never takes index 4, which
    // belongs to the boss, and each index from 0 to 3 turns up for at least one of the 200 seeds.
    EXPECT_EQ(AwardPositions(200, 5), (std::set<int>{0, 1, 2, 3}));
}

// The plan has 3 + 1 = 4 rooms. Index 3 must never appear in the set, which means that a common
// room closes the run.
TEST_F(StageRun, WithoutABossRoomAnAwardRoomIsNeverLast) {
    Stage(3, 1, 0);
    EXPECT_EQ(AwardPositions(200, 4), (std::set<int>{0, 1, 2}));
}

// The lone award room is first and last at once, so the rule that keeps award rooms off the last
// place gives way when there is no common room to put there.
TEST_F(StageRun, WithoutCommonRoomsTheRunIsTheAwardRoomWithTheFirstAwardMonster) {
    Stage(0, 1, 0);
    engine::Random::InitState(3);
    StagePlan plan = StageRows::RandomRoomInfos(*Data(), 1);
    ASSERT_EQ(plan.rooms.size(), 1u);
    EXPECT_EQ(plan.rooms[0].room.roomtype(), data::AwardRoom);
    // RoomWaves maps a wave index, counted from 0, to the enemy ids of that wave. The monster is
    // 301 although 302 has the larger weight.
    EXPECT_EQ(plan.rooms[0].waves, (RoomWaves{{0, {301}}}));
}

TEST_F(StageRun, RoomsGetWavesByTheirType) {
    Stage(2, 2, 1);
    auto d = Data();
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(seed);
        StagePlan plan = StageRows::RandomRoomInfos(*d, 1);
        for (std::size_t i = 0; i < plan.rooms.size(); ++i) {
            const auto& room = plan.rooms[i];
            switch (room.room.roomtype()) {
                case data::CommonRoom:
                    // The certain draws of Stage() give two waves of three enemies, all of them
                    // 101.
                    EXPECT_EQ(room.waves, (RoomWaves{{0, {101, 101, 101}}, {1, {101, 101, 101}}}));
                    break;
                case data::BossRoom:
                    EXPECT_EQ(room.waves, (RoomWaves{{0, {201}}}));
                    break;
                default:
                    ASSERT_EQ(room.waves.size(), 1u);
                    ASSERT_EQ(room.waves.at(0).size(), 1u);
                    // An award room that opens the run gets 301 for every seed. Further on the
                    // monster is drawn by weight, so both ids are allowed there.
                    if (i == 0) {
                        EXPECT_EQ(room.waves.at(0)[0], 301);
                    }
                    EXPECT_TRUE(room.waves.at(0)[0] == 301 || room.waves.at(0)[0] == 302);
            }
        }
    }
}

// An assigned text replaces the drawn waves: "|" parts the rooms, "&" the waves and ";" the
// enemies. The first common room of the plan gets "101;101;102&103", which is two waves, and the
// second gets "104", which is one. By the weights each would have had two waves of three 101s.
TEST_F(StageRun, CommonRoomsTakeTheirAssignedShareInOrder) {
    Stage(2, 1, 1).set_assignenemys("101;101;102&103|104");
    engine::Random::InitState(11);
    StagePlan plan = StageRows::RandomRoomInfos(*Data(), 1);
    std::vector<RoomWaves> common;
    for (auto& r : plan.rooms)
        if (r.room.roomtype() == data::CommonRoom) common.push_back(r.waves);
    ASSERT_EQ(common.size(), 2u);
    EXPECT_EQ(common[0], (RoomWaves{{0, {101, 101, 102}}, {1, {103}}}));
    EXPECT_EQ(common[1], (RoomWaves{{0, {104}}}));
}

// A roll of 1 to 30 gives 2 waves, and any other roll gives the 0 of an unmatched draw. The room
// stays in the plan with an empty wave map, so users of a plan can't count on wave 0 being there.
TEST_F(StageRun, WavesOfWeightsBelow100CanBeEmpty) {
    auto& s = Stage(1, 0, 0);
    (*s.mutable_commonenemywaves())[2] = 30;  // rolls above 30 give no waves
    std::set<std::size_t> waveCounts;
    auto d = Data();
    for (int seed = 0; seed < 100; ++seed) {
        engine::Random::InitState(seed);
        waveCounts.insert(StageRows::RandomRoomInfos(*d, 1).rooms[0].waves.size());
    }
    EXPECT_EQ(waveCounts, (std::set<std::size_t>{0, 2}));
}

TEST_F(StageRun, AMissingStageOrRoomStopsTheRun) {
    engine::LogCapture log;
    // No row has been added for stage 9, so the lookup itself fails.
    EXPECT_THROW(StageRows::RandomRoomInfos(*Data(), 9), engine::Exception);
    auto& s = Stage(1, 0, 0);
    // Stage() has already listed rooms 1 and 2. Clearing them leaves 77, which has no room row, as
    // the only one that can be drawn.
    s.clear_commonrooms();
    s.add_commonrooms(77);
    EXPECT_THROW(StageRows::RandomRoomInfos(*Data(), 1), engine::Exception);
    // The capture spans both calls, so the count of 2 means one logged error for each exception.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

// The number n picks a room's piece of the text, counted from 0; one past the end gives no waves
// and no error. Skipped waves keep their index: in "101&&102" the empty middle piece is reported
// and 102 lands under wave 2, leaving a gap at 1. Enemy ids must be above zero, so "0;-3" reports
// two errors yet still yields wave 0 with an empty list.
TEST(StageRows, AssignedWavesSkipEmptyAndBadPiecesWithTheirMessages) {
    struct Case {
        const char* text;
        int n;
        RoomWaves waves;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"101;101;102&103|104", 0, {{0, {101, 101, 102}}, {1, {103}}}, {}},
        {"101;101;102&103|104", 1, {{0, {104}}}, {}},
        {"101;101;102&103|104", 2, {}, {}},
        {"101&&102", 0, {{0, {101}}, {2, {102}}}, {"battleRoomManager GetAssignEnemy wave string is null"}},
        {"101;x", 0, {{0, {101}}}, {"battleRoomManager GetAssignEnemy enemy is not int"}},
        {"101;;102", 0, {{0, {101, 102}}}, {"battleRoomManager GetAssignEnemy enemy string is null"}},
        {"0;-3",
         0,
         {{0, {}}},
         {"battleRoomManager GetAssignEnemy enemy is not int",
          "battleRoomManager GetAssignEnemy enemy is not int"}},
        {"|104", 0, {}, {"battleRoomManager GetAssignEnemy room string is null"}},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(StageRows::GetAssignEnemy(c.text, c.n), c.waves) << c.text << " #" << c.n;
        // The whole list of messages is compared, so an extra error fails the case just as a
        // missing one does.
        EXPECT_EQ(log.messages(engine::LogType::Error), c.errors) << c.text;
    }
}

TEST(StageRows, AwardBoxCountsNeverReachTheUpperBound) {
    data::StageData s;
    (*s.mutable_awardboxes())[501] = 100;
    StageView v;
    // The view points at the row instead of holding a copy, so the bounds that counts() sets later
    // are seen through it.
    v.row = &s;
    v.awardBoxes = {{501, 100}};
    auto counts = [&](int min, int max) {
        s.set_boxminnumber(min);
        s.set_boxmaxnumber(max);
        std::set<std::size_t> seen;
        for (int i = 0; i < 200; ++i) {
            auto boxes = StageRows::GetAllAwardBoxes(v);
            for (int32_t b : boxes) EXPECT_EQ(b, 501);
            seen.insert(boxes.size());
        }
        return seen;
    };
    // The upper bound is exclusive, so 2 and 4 give 2 or 3 boxes. When the maximum is equal to or
    // below the minimum, as with 2 and 2 or 3 and 1, the count is the minimum.
    EXPECT_EQ(counts(2, 4), (std::set<std::size_t>{2, 3}));
    EXPECT_EQ(counts(2, 2), (std::set<std::size_t>{2}));
    EXPECT_EQ(counts(3, 1), (std::set<std::size_t>{3}));
    EXPECT_EQ(counts(1, 3), (std::set<std::size_t>{1, 2}));
}

// The size of the wave is drawn first and then one enemy for each place: a count of 2 gives two
// draws of 101. These two weight lists are enough, and the view needs no row.
TEST(StageRows, BossSoldiersAreAFreshWaveFromTheCommonWeights) {
    StageView v;
    v.waveEnemyCount = {{2, 100}};
    v.commonEnemys = {{101, 100}};
    EXPECT_EQ(StageRows::GetBossSoldierList(v), (std::vector<int32_t>{101, 101}));
}

// A text must have exactly three numeric parts joined by "&". Otherwise the result is the default
// vector, with no part of the text kept: "1&2" doesn't give x = 1. Exact comparison works because
// 1.5 and 0.25 have exact binary forms.
TEST(StageRows, VectorTexts) {
    struct Case {
        const char* text;
        engine::Vector3 v;
    };
    const Case cases[] = {{"1.5&0&-2", {1.5f, 0, -2}},  {"1&2", {}}, {"", {}}, {"1&2&3&4", {}}, {"a&b&c", {}},
                          {"0.25&10&3", {0.25f, 10, 3}}};
    for (const auto& c : cases) {
        engine::Vector3 got = StageRows::GetVecterFromStr(c.text);
        EXPECT_EQ(got.x, c.v.x) << c.text;
        EXPECT_EQ(got.y, c.v.y) << c.text;
        EXPECT_EQ(got.z, c.v.z) << c.text;
    }
}

TEST(StageRows, HitPointsFollowTheStageLevelOfTheMonsterType) {
    data::GamePredata root;
    auto& row = (*root.mutable_monsterleveldatas())[101];
    row.set_level1(11);
    row.set_level10(110);
    row.set_level90(900);
    row.set_level100(1000);
    (*root.mutable_stagedatas())[1];
    auto d = DesignData::FromRoot(root);
    // Sets both levels in the loaded data and only then takes the view. Enemy and Zombie read the
    // common level, Boss and ZombieBoss the boss level, and Box gets 0. Levels outside 1 to 100
    // also give 0.
    auto hp = [&](int common, int boss, data::MonsterType type, int32_t id = 101) {
        d->root().mutable_stagedatas()->at(1).set_commonenemylevel(common);
        d->root().mutable_stagedatas()->at(1).set_bossenemylevel(boss);
        StageView v = d->Stage(1);
        return StageRows::GetMonsterHp(*d, &v, type, id);
    };
    EXPECT_EQ(hp(90, 0, data::Enemy), 900);
    EXPECT_EQ(hp(90, 0, data::Zombie), 900);
    EXPECT_EQ(hp(1, 0, data::Enemy), 11);
    EXPECT_EQ(hp(100, 0, data::Enemy), 1000);
    EXPECT_EQ(hp(101, 0, data::Enemy), 0);
    EXPECT_EQ(hp(0, 0, data::Enemy), 0);
    EXPECT_EQ(hp(-5, 0, data::Enemy), 0);
    EXPECT_EQ(hp(90, 10, data::Boss), 110);
    EXPECT_EQ(hp(90, 10, data::ZombieBoss), 110);
    EXPECT_EQ(hp(90, 10, data::Box), 0);
    EXPECT_EQ(StageRows::GetMonsterHp(*d, nullptr, data::Enemy, 101), 0);
    // The capture starts here so that it counts only the lookup of monster 555, which has no level
    // row.
    engine::LogCapture log;
    EXPECT_EQ(hp(90, 0, data::Enemy, 555), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(StageRows, RoomBuildsUseTheStageEntriesOneRoomAtATime) {
    data::GamePredata root;
    auto build = [&](int id, const char* complex, int room) {
        auto& b = (*root.mutable_roombuilddatas())[id];
        b.set_id(id);
        b.set_complexname(complex);
        b.set_roomid(room);
    };
    build(1, "", 1);
    build(5, "Wall", 2);
    build(6, "Wall", 3);
    auto& s = (*root.mutable_stagedatas())[1];
    for (const char* e : {"1", "Wall", "0", "9", "Nothing", "Wall"}) s.add_buildidcomplex(e);
    auto d = DesignData::FromRoot(root);
    StageView v = d->Stage(1);
    // The index is a cursor that GetRoomBuild moves on by one entry per call, even when the entry
    // yields no build. The calls below therefore depend on their order.
    int index = 0;
    auto next = [&](int room) {
        const data::RoomBuildData* b = StageRows::GetRoomBuild(*d, v, index, room);
        // A null result is shown as 0, which can't be mistaken for a build because the ids here
        // start at 1.
        return b ? b->id() : 0;
    };
    EXPECT_EQ(next(1), 1);
    EXPECT_EQ(next(2), 5);
    EXPECT_EQ(next(2), 0);  // "0"
    EXPECT_EQ(next(2), 0);  // no build 9
    EXPECT_EQ(next(2), 0);  // no such name
    EXPECT_EQ(next(3), 6);  // the name picks among the builds of the room asked for
    EXPECT_EQ(index, 6);
    EXPECT_EQ(next(3), 0);  // entries used up
}

TEST(StageRows, DropGroupsOfADeath) {
    data::StageData s;
    StageView v;
    v.row = &s;
    // The groups are looked up by monster type: Boss finds 7, Enemy finds 4, and Box has no entry
    // and gets 0.
    v.dropGroups = {{0, 4}, {2, 7}};
    data::MonsterData m;
    m.set_monstertype(data::Boss);
    // A group id of -1 hands the choice to the stage, by monster type, and without a stage the
    // result is 0. A positive id such as 5 is used directly.
    m.set_dropgroupid(-1);
    EXPECT_EQ(StageRows::DropGroupOfDeath(m, &v), 7);
    m.set_monstertype(data::Box);
    EXPECT_EQ(StageRows::DropGroupOfDeath(m, &v), 0);
    EXPECT_EQ(StageRows::DropGroupOfDeath(m, nullptr), 0);
    m.set_dropgroupid(0);
    EXPECT_EQ(StageRows::DropGroupOfDeath(m, &v), 0);
    m.set_dropgroupid(5);
    EXPECT_EQ(StageRows::DropGroupOfDeath(m, &v), 5);
    EXPECT_EQ(StageRows::GetDropIdByType(v, data::Enemy), 4);
}

}  // namespace
