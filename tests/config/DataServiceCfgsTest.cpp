// The data service's field tables over the real record families: the shipped tables (a challenge for every
// level of the design data), the write-backs in the family format, and the re-read of the target groups.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "ConfigFixture.h"
#include "config/DataServiceCfgs.h"
#include "config/FamilyTableCodec.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace fs = std::filesystem;
using namespace Zt::Protobuf;
using tarnix::DataService;
using tarnix::DataServiceCfgs;

namespace {

// Reads the link to the running program, which exists on Linux, and goes up two levels: a program
// at /b/tests/run gives /b.
fs::path buildRoot() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// The default condition has three rising scores in the format the shipped tables use, so tests
// that don't care about medals can leave it out.
std::shared_ptr<ProChallengeData> challenge(int id, int field, const char* condition = "1#2#3") {
    auto c = std::make_shared<ProChallengeData>();
    c->ID = id;
    c->FieldID = field;
    c->Condition = std::string(condition);
    return c;
}
std::shared_ptr<ProTargetDataCfg> target(int id, const char* resource) {
    auto t = std::make_shared<ProTargetDataCfg>();
    t->ID = id;
    t->ResourceName = std::string(resource);
    return t;
}
std::shared_ptr<ProTargetGroupCfg> group(int id, int groupId, int targetId) {
    auto g = std::make_shared<ProTargetGroupCfg>();
    g->ID = id;
    g->GroupID = groupId;
    g->TargetID = targetId;
    return g;
}
std::shared_ptr<ProFieldDataCfg> field(int id, const char* mark) {
    auto f = std::make_shared<ProFieldDataCfg>();
    f->ID = id;
    f->Mark = std::string(mark);
    return f;
}

// A table file as the record serializer reads it back: "id:detail" for each record in order.
template <class Family, class Detail>
std::vector<std::string> onFile(const std::string& table, Detail detail) {
    // Loads through DataService::LoadCfgs and not through the DataServiceCfgs tables, so the
    // result shows what a save put on disk and not what is held in memory. The order is kept
    // because the write-back cases compare it.
    std::vector<std::string> out;
    for (const auto& r : tarnix::FieldTableCodec<Family>::Elements(*DataService::LoadCfgs<Family>(table)))
        out.push_back(std::to_string(r->ID) + ":" + detail(*r));
    return out;
}
std::vector<std::string> challengesOnFile() {
    return onFile<ProChallengeDataFamilly>(
        "ChallengeData", [](const ProChallengeData& c) { return std::to_string(c.FieldID); });
}
std::vector<std::string> targetsOnFile() {
    return onFile<ProTargetDataFamily>("TargetData",
                                       [](const ProTargetDataCfg& t) { return *t.ResourceName; });
}
std::vector<std::string> groupsOnFile() {
    return onFile<ProTarGroupFamily>("TargetGroup",
                                     [](const ProTargetGroupCfg& g) { return std::to_string(g.TargetID); });
}
std::vector<std::string> fieldsOnFile() {
    return onFile<ProFieldDataFamliy>("FieldData", [](const ProFieldDataCfg& f) { return *f.Mark; });
}

}  // namespace

TEST(DataServiceCfgs, TheShippedTablesHoldAChallengeForEveryLevel) {
    fs::path stage = buildRoot() / "stage" / "ReadWritePath" / "Config";
    if (!fs::exists(stage / "ChallengeData.cfg")) GTEST_SKIP() << "content not built at " << stage;
    fs::path dest = configtest::configDir();
    fs::create_directories(dest);
    // Without an overwrite option copy_file throws when the target exists, so the test's folder
    // must not hold these tables yet. The copy has to come before the first table access below,
    // which reads the files.
    for (const auto& e : fs::directory_iterator(stage)) fs::copy_file(e.path(), dest / e.path().filename());

    auto levels = DataService::instance()->gamePredata()->levels();
    ASSERT_FALSE(levels.empty());
    auto& challenges = DataServiceCfgs::challengeDataCfgs();
    auto& fields = DataServiceCfgs::fieldDataCfgs();
    auto& shapes = DataServiceCfgs::fieldShapeCfgs();
    for (const auto& [id, level] : levels) {
        // Asserting first makes a gap fail with the level's number; at() alone would throw without
        // naming it.
        ASSERT_TRUE(challenges.Contains(id)) << "level " << id << " has no challenge";
        const auto& c = *challenges.at(id);
        // The medal scores: copper, silver and gold, rising.
        ASSERT_TRUE(c.Condition) << id;
        int copper = 0, silver = 0, gold = 0;
        char s1 = 0, s2 = 0;
        std::istringstream in(*c.Condition);
        // The separators are read as characters between the numbers, so "10#20#30" gives 10, '#',
        // 20, '#', 30. A condition with fewer than three scores fails the read.
        ASSERT_TRUE(in >> copper >> s1 >> silver >> s2 >> gold) << *c.Condition;
        EXPECT_TRUE(s1 == '#' && s2 == '#' && copper < silver && silver < gold) << *c.Condition;
        // A target-practice level is played on a field of the field table, whose shape exists.
        if (level.gametype() == tarnix::data::Common) {
            ASSERT_TRUE(fields.Contains(c.FieldID)) << "level " << id << " field " << c.FieldID;
            EXPECT_TRUE(shapes.Contains(fields.at(c.FieldID)->FieldShapeID)) << c.FieldID;
        }
    }
    // The loop has shown that each level has a challenge, so equal sizes also rule out a challenge
    // that belongs to no level.
    EXPECT_EQ(challenges.size(), levels.size());
    // Several challenges may share a field and the lookup gives the first in table order, here the
    // one with ID 3. A field no challenge uses gives null.
    EXPECT_EQ(DataServiceCfgs::GetChallengeDataByFieldId(2)->ID, 3);
    EXPECT_EQ(DataServiceCfgs::GetChallengeDataByFieldId(99), nullptr);

    // The other tables: every group's targets exist, every effect type has its records.
    std::set<int> groupIds;
    // Several rows can share a group, and the set reduces them to one check per group.
    for (const auto& g : DataServiceCfgs::targetGroupCfgs()) groupIds.insert(g->GroupID);
    ASSERT_FALSE(groupIds.empty());
    // The lookup throws when a row names a target that is not in the table, so returning at all
    // shows that the group's targets exist.
    for (int g : groupIds) EXPECT_FALSE(DataServiceCfgs::GetTargetCfgsByGroupId(g).empty()) << g;
    auto& effects = DataServiceCfgs::itemEffectCfgs();
    // The table is keyed by the number of the effect type, so the types 1 to 8 must each appear as
    // a key.
    for (int t = 1; t <= 8; ++t) EXPECT_TRUE(effects.Contains(t)) << t;
}

TEST(DataServiceCfgs, LookUpsOverTheTargetAndChallengeTables) {
    configtest::writeFamily<ProTargetDataFamily>("TargetData.cfg", target(1, "plate"), target(2, "bottle"));
    configtest::writeFamily<ProTarGroupFamily>("TargetGroup.cfg", group(1, 7, 2), group(2, 8, 1),
                                               group(3, 7, 1), group(4, 9, 5));
    configtest::writeFamily<ProChallengeDataFamilly>("ChallengeData.cfg", challenge(5, 40), challenge(2, 41),
                                                     challenge(6, 40));
    // Group 7 has the rows 1 and 3, naming target 2 and then target 1. The result follows the rows
    // and not the target IDs, so "bottle" comes before "plate".
    auto seven = DataServiceCfgs::GetTargetCfgsByGroupId(7);
    ASSERT_EQ(seven.size(), 2u);
    EXPECT_EQ(*seven[0]->ResourceName, "bottle");
    EXPECT_EQ(*seven[1]->ResourceName, "plate");
    // A group without rows is no error and gives an empty list, unlike a known group whose target
    // can't be found.
    EXPECT_TRUE(DataServiceCfgs::GetTargetCfgsByGroupId(3).empty());
    EXPECT_THROW(DataServiceCfgs::GetTargetCfgsByGroupId(9), std::out_of_range);  // target 5 is missing
    // Both numbers must match in the same row. Target 2 does occur in the table, but with group 7,
    // so the pair 8 and 2 is not found.
    EXPECT_TRUE(DataServiceCfgs::ExistTragetGroupCfg(8, 1));
    EXPECT_FALSE(DataServiceCfgs::ExistTragetGroupCfg(8, 2));          // group 8 pairs with target 1 only
    EXPECT_EQ(DataServiceCfgs::GetChallengeDataByFieldId(40)->ID, 5);  // the first in table order
    // The records are the caches' own objects.
    EXPECT_EQ(DataServiceCfgs::GetChallengeDataByFieldId(41), DataServiceCfgs::challengeDataCfgs().at(2));
}

TEST(DataServiceCfgs, RefreshReadsTheTargetGroupsAgainAndKeepsTheTargets) {
    configtest::writeFamily<ProTargetDataFamily>("TargetData.cfg", target(1, "plate"));
    configtest::writeFamily<ProTarGroupFamily>("TargetGroup.cfg", group(1, 7, 1));
    // The first access reads each table and keeps it. Both must be loaded before the files are
    // rewritten, or the sizes below would show the new files.
    EXPECT_EQ(DataServiceCfgs::targetGroupCfgs().size(), 1u);
    EXPECT_EQ(DataServiceCfgs::targetDataCfgs().size(), 1u);
    configtest::writeFamily<ProTargetDataFamily>("TargetData.cfg", target(1, "plate"), target(2, "bottle"));
    configtest::writeFamily<ProTarGroupFamily>("TargetGroup.cfg", group(1, 7, 1), group(2, 7, 2));
    // The file now has two groups, but the table in memory still answers until it is refreshed.
    EXPECT_EQ(DataServiceCfgs::targetGroupCfgs().size(), 1u);
    DataServiceCfgs::RefreshTargetGroupCfgs();
    EXPECT_EQ(DataServiceCfgs::targetGroupCfgs().size(), 2u);
    // The target file also grew to two records. The size of 1 shows that the refresh leaves the
    // target table as first read.
    EXPECT_EQ(DataServiceCfgs::targetDataCfgs().size(), 1u);
}

TEST(DataServiceCfgs, TablesThatAreEmptyOrDamaged) {
    // A file without records is an empty table; a damaged one reaches the caller and is read again.
    configtest::writeTable("FieldShapeData.cfg", std::string());
    EXPECT_TRUE(DataServiceCfgs::fieldShapeCfgs().empty());
    configtest::writeTable("ItemEffect.cfg", std::string("\x0a\x7f\x01", 3));
    // A failed read is not kept as the table, so writing a good file below is enough for the next
    // access to succeed, with no refresh in between.
    EXPECT_ANY_THROW(DataServiceCfgs::itemEffectCfgs());
    auto a = std::make_shared<ProItemEffect>();
    a->EffectType = Enum_EffectType::Zoom;
    auto b = std::make_shared<ProItemEffect>();
    b->EffectType = Enum_EffectType::Power;
    auto c = std::make_shared<ProItemEffect>(*a);
    c->Value = 2;
    configtest::writeFamily<ProItemEffFamilly>("ItemEffect.cfg", a, b, c);
    auto& groups = DataServiceCfgs::itemEffectCfgs();
    // The file holds Zoom, Power, Zoom. Grouping by type gives two entries, and the Zoom list
    // keeps file order: a first, then c with the value 2.
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups.at(static_cast<int>(Enum_EffectType::Zoom)).size(), 2u);
    EXPECT_EQ(groups.at(static_cast<int>(Enum_EffectType::Zoom))[1]->Value, 2);
    // A missing file reaches the caller too.
    EXPECT_THROW(DataServiceCfgs::fieldDataCfgs(), engine::Exception);
}

TEST(DataServiceCfgs, WriteBacksSaveWhatTheTablesHoldInTheFamilyFormat) {
    using Ids = std::vector<std::string>;
    // The steps are functions so that building the list touches no file or table. They run in the
    // loop, after the reset for their own case.
    struct Case {
        const char* name;
        std::function<void()> write;  // the table file before
        std::function<void()> edit;   // what a tool does to the loaded table (none: not loaded)
        std::function<void()> save;
        std::function<Ids()> onFile;
        Ids expected;
    };
    const Case cases[] = {
        {"a replaced challenge keeps its place, an added one goes last",
         [] {
             configtest::writeFamily<ProChallengeDataFamilly>("ChallengeData.cfg", challenge(1, 1),
                                                              challenge(2, 1), challenge(3, 2));
         },
         [] {
             // Set keeps the place of an existing key and appends a new one, and the save follows
             // table order. Challenge 2 therefore stays second with field 9, and 4 comes last.
             DataServiceCfgs::challengeDataCfgs().Set(2, challenge(2, 9));
             DataServiceCfgs::challengeDataCfgs().Set(4, challenge(4, 2));
         },
         DataServiceCfgs::SaveChallengeData,
         challengesOnFile,
         {"1:1", "2:9", "3:2", "4:2"}},
        {"challenges saved before they were read stay as they were",
         [] {
             // The IDs are out of order on purpose: the file must come back as 3, 1, neither
             // sorted nor emptied by a save that had no loaded table.
             configtest::writeFamily<ProChallengeDataFamilly>("ChallengeData.cfg", challenge(3, 1),
                                                              challenge(1, 2));
         },
         nullptr,
         DataServiceCfgs::SaveChallengeData,
         challengesOnFile,
         {"3:1", "1:2"}},
        {"targets saved before they were read stay as they were",
         [] {
             // Again with falling IDs, so that sorting by key during the save would show up as 2
             // before 4.
             configtest::writeFamily<ProTargetDataFamily>("TargetData.cfg", target(4, "a"), target(2, "b"));
         },
         nullptr,
         DataServiceCfgs::SaveTargetData,
         targetsOnFile,
         {"4:a", "2:b"}},
        {"an edited target is saved",
         [] { configtest::writeFamily<ProTargetDataFamily>("TargetData.cfg", target(4, "a")); },
         [] { DataServiceCfgs::targetDataCfgs().at(4)->ResourceName = std::string("edited"); },
         DataServiceCfgs::SaveTargetData,
         targetsOnFile,
         {"4:edited"}},
        {"target groups in list order",
         [] { configtest::writeFamily<ProTarGroupFamily>("TargetGroup.cfg", group(5, 1, 1)); },
         [] {
             // This must be a reference, as an insert into a copy would not reach the table that
             // is saved. Group 6 goes in at the front, so the file has 6 before 5.
             auto& groups = DataServiceCfgs::targetGroupCfgs();
             groups.insert(groups.begin(), group(6, 1, 2));
         },
         DataServiceCfgs::SaveTargetGroupData,
         groupsOnFile,
         {"6:2", "5:1"}},
        {"target groups saved before they were read stay as they were",
         [] {
             configtest::writeFamily<ProTarGroupFamily>("TargetGroup.cfg", group(5, 1, 1), group(2, 1, 3));
         },
         nullptr,
         DataServiceCfgs::SaveTargetGroupData,
         groupsOnFile,
         {"5:1", "2:3"}},
        {"fields: the loaded family with its changes, not entries added later",
         [] {
             configtest::writeFamily<ProFieldDataFamliy>("FieldData.cfg", field(1, "harbor"),
                                                         field(2, "desert"));
         },
         [] {
             DataServiceCfgs::fieldDataCfgs().at(2)->Mark = std::string("dunes");
             // The field save writes the loaded family and not this lookup table. The edit to
             // record 2 reaches the file because both share the record, while record 3 exists in
             // the lookup table alone and is left out.
             DataServiceCfgs::fieldDataCfgs().Set(3, field(3, "added"));
         },
         DataServiceCfgs::SaveFieldData,
         fieldsOnFile,
         {"1:harbor", "2:dunes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the tables loaded by the case before. The cases that save before reading depend on
        // this, since a table left over from an earlier case would be written over their file.
        engine::Application::Reset();  // a fresh data service
        c.write();
        // Calling an empty std::function throws, so the null edits are skipped. Skipping also
        // means the table is not loaded before the save.
        if (c.edit) c.edit();
        c.save();
        EXPECT_EQ(c.onFile(), c.expected);
    }
    // The last case loaded the field table, so it has to be dropped again to reach the state
    // checked next. The other three saves leave the file as it was in that state, while the field
    // save throws.
    engine::Application::Reset();
    EXPECT_THROW(DataServiceCfgs::SaveFieldData(), engine::Exception);  // no field table loaded to save
}
