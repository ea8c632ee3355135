// The stored order of the design data's maps: kept from the file and used by the rules that walk or draw from
// a map in its order.
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/DesignData.h"
#include "data/StageRows.h"
#include "data/WeightedPick.h"
#include "engine/Random.h"

namespace {

using namespace tarnix;
using google::protobuf::io::CodedOutputStream;
using google::protobuf::io::StringOutputStream;

// Writes a length-delimited protobuf field by hand: the tag with wire type 2, the body's size,
// then the body. Field 2 with an empty body becomes the bytes 12 00 in hex. Building entries this
// way fixes their order and allows repeated keys, which filling a generated map would not.
std::string LengthDelimited(int field, const std::string& body) {
    std::string out;
    {
        // The inner block matters. The coded stream can leave the string longer than what was
        // written and gives the surplus back in its destructor, so both streams must be gone
        // before the string is returned.
        StringOutputStream raw(&out);
        CodedOutputStream o(&raw);
        o.WriteTag((field << 3) | 2);
        o.WriteVarint32(static_cast<uint32_t>(body.size()));
        o.WriteString(body);
    }
    return out;
}
// Writes a field of wire type 0. Field 1 with value 5 becomes 08 05 in hex. A negative int passed
// in is sign-extended to 64 bits, which is also how protobuf writes a negative int32.
std::string Varint(int field, uint64_t v) {
    std::string out;
    {
        StringOutputStream raw(&out);
        CodedOutputStream o(&raw);
        o.WriteTag(static_cast<uint32_t>(field << 3));
        o.WriteVarint64(v);
    }
    return out;
}
// One entry of an int32 to int32 map.
std::string IntEntry(int field, int key, int value) {
    // A protobuf map entry is a small message with the key in field 1 and the value in field 2.
    return LengthDelimited(field, Varint(1, key) + Varint(2, value));
}
// One entry of a root table.
std::string RowEntry(int field, int key, const std::string& row) {
    // The same entry shape, but the value is itself a message, so field 2 carries a length. An
    // empty row string stands for a row with all defaults.
    return LengthDelimited(field, Varint(1, key) + LengthDelimited(2, row));
}

// Reads the staged file in binary mode, so no byte is translated on the way. If the file can't be
// opened, the parser is given an empty string and the tests fail on their first comparison instead
// of here.
std::shared_ptr<DesignData> Shipped() {
    std::ifstream in(SKARNWELL_STAGED_PREDATA, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return DesignData::Parse(bytes.str());
}

// Drops the weights and keeps the sequence, so a comparison with a vector checks order as well as
// content.
std::vector<int32_t> KeysOf(const OrderedWeights& w) {
    std::vector<int32_t> keys;
    for (auto& [k, v] : w) keys.push_back(k);
    return keys;
}

TEST(MapOrder, TheShippedFileKeepsTheOrderItsTextListsEntriesIn) {
    auto d = Shipped();
    StageView one = d->Stage(1);
    // None of these key lists is in ascending order, so a reader that sorted its keys would fail
    // on each of them.
    EXPECT_EQ(KeysOf(one.commonEnemys), (std::vector<int32_t>{103, 101, 102}));
    EXPECT_EQ(KeysOf(one.waveEnemyCount), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(KeysOf(one.commonEnemyWaves), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(KeysOf(one.dropGroups), (std::vector<int32_t>{0, 2, 12, 3}));
    EXPECT_EQ(KeysOf(d->Stage(2).awardEnemys), (std::vector<int32_t>{302, 301}));
    EXPECT_EQ(d->Keys(Table::roomBuildDatas), (std::vector<int32_t>{1, 3, 2, 4, 5}));
    // Roll 1 to 20 falls on the first entry as stored, not the smallest key.
    EXPECT_EQ(WeightedPick::ByRoll(one.commonEnemys, 20), 103);
    // The rolls sit on both sides of a bound. Entry 103 ends at 20, so 21 is the first roll that
    // belongs to 101, and by 71 the running total has passed the share of 101 too.
    EXPECT_EQ(WeightedPick::ByRoll(one.commonEnemys, 21), 101);
    EXPECT_EQ(WeightedPick::ByRoll(one.commonEnemys, 71), 102);
}

TEST(MapOrder, AnAwardRoomInFirstPlaceTakesTheFirstStoredKey) {
    auto d = Shipped();
    StageView two = d->Stage(2);
    // Stage 2 stores its award enemies as 302, 301. The result is a single wave 0 holding 302,
    // where sorted keys would have put 301 first.
    auto waves = StageRows::GetEnemyByType(two, data::AwardRoom, 2, 0);
    EXPECT_EQ(waves, (RoomWaves{{0, {302}}}));
}

TEST(MapOrder, AComplexNameCollectsItsBuildsInStoredOrder) {
    auto d = Shipped();
    StageView one = d->Stage(1);
    int buildIndex = 1;  // "Barricade"; room 2 has builds 3 then 2 in the file
    engine::Random::InitState(5);
    // The expected draw is made first and the generator is then put back, so GetRoomBuild draws
    // the same number. This holds as long as its first draw is also a Range over the two builds.
    auto saved = engine::Random::state();
    int pick = engine::Random::Range(0, 2);
    engine::Random::setState(saved);
    const data::RoomBuildData* build = StageRows::GetRoomBuild(*d, one, buildIndex, 2);
    ASSERT_NE(build, nullptr);
    // Draw 0 means the first stored build, 3, and draw 1 the second, 2. With sorted keys the two
    // would be swapped.
    EXPECT_EQ(build->id(), pick == 0 ? 3 : 2);
    // The index is passed by reference and moves on from 1 to 2 with the call.
    EXPECT_EQ(buildIndex, 2);
}

TEST(MapOrder, ARepeatedKeyKeepsItsFirstPlaceAndALaterRowStartsItsMapsAgain) {
    std::string firstRow = IntEntry(12, 5, 50) + IntEntry(12, 4, 50);
    std::string laterRow = IntEntry(12, 6, 90) + IntEntry(12, 4, 10);
    // Field 24 holds the stages and field 12 of a stage its common enemies. Stage 1 comes twice:
    // its place after stage 2 is set by the first entry, while its content is that of the second.
    // Key 5 of the first row is therefore gone, and key 4 has weight 10 and not 50.
    std::string bytes = RowEntry(24, 2, "") + RowEntry(24, 1, firstRow) + RowEntry(24, 1, laterRow);
    auto d = DesignData::Parse(bytes);
    EXPECT_EQ(d->Keys(Table::StageDatas), (std::vector<int32_t>{2, 1}));
    StageView one = d->Stage(1);
    EXPECT_EQ(one.commonEnemys, (OrderedWeights{{6, 90}, {4, 10}}));

    // Inside one map a repeated key keeps its place and takes the later value.
    auto same =
        DesignData::Parse(RowEntry(24, 1, IntEntry(18, 3, 10) + IntEntry(18, 1, 20) + IntEntry(18, 3, 80)));
    EXPECT_EQ(same->Stage(1).waveEnemyCount, (OrderedWeights{{3, 80}, {1, 20}}));
}

TEST(MapOrder, RowsMadeInMemoryReadInAscendingKeyOrder) {
    data::GamePredata root;
    auto& stage = (*root.mutable_stagedatas())[1];
    (*stage.mutable_commonenemys())[9] = 10;
    (*stage.mutable_commonenemys())[2] = 90;
    (*root.mutable_weapons())[40];
    (*root.mutable_weapons())[1];
    // A root filled in memory has no stored order to follow, so ascending keys give a result that
    // does not depend on the hash map: 9 was added before 2, yet 2 is read first.
    auto d = DesignData::FromRoot(root);
    EXPECT_EQ(d->Stage(1).commonEnemys, (OrderedWeights{{2, 90}, {9, 10}}));
    EXPECT_EQ(d->Keys(Table::weapons), (std::vector<int32_t>{1, 40}));
    // A stage that does not exist gives a view with a null row, so callers must test the row
    // before they use it.
    EXPECT_EQ(d->Stage(3).row, nullptr);
}

TEST(MapOrder, EntriesAddedAfterLoadFollowTheStoredOnes) {
    // Field 14 is the weapons table, stored here as 9, 3.
    auto d = DesignData::Parse(RowEntry(14, 9, "") + RowEntry(14, 3, ""));
    (*d->root().mutable_weapons())[1];
    // Key 1 was added through the root after parsing. It is listed last although it is the
    // smallest, so the stored order is not sorted again and the listing takes in later additions.
    EXPECT_EQ(d->Keys(Table::weapons), (std::vector<int32_t>{9, 3, 1}));
}

}  // namespace
