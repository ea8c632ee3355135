// The data service: lazy load of the design data, the default root while the file is missing, errors reaching
// the caller, and the field-table caches through a fake record family.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/DataService.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "frame/FrameHooks.h"

namespace fake {

// A stand-in record family: one record per line, "ID GroupID TargetID EffectType note".
struct Record {
    // Read and Write go through these fields in this order, and the list test fills a record by
    // position as {2, 7, 3, 0, "g2"}, so moving a field breaks both.
    int ID = 0, GroupID = 0, TargetID = 0, EffectType = 0;
    std::string note;
};
struct Family {
    // Shared pointers, so a table built from the family can point at these very records, and a
    // change made through the table shows up here too.
    std::vector<std::shared_ptr<Record>> F;
};

}  // namespace fake

// The specialisation has to be declared before the first service call made with fake::Family, or
// the primary template would be picked.
template <>
struct tarnix::FieldTableCodec<fake::Family> {
    using Record = fake::Record;
    // One bad line fails the whole read: the exception leaves before any family is returned, so a
    // caller never sees half a table.
    static std::shared_ptr<fake::Family> Read(const std::string& bytes) {
        auto family = std::make_shared<fake::Family>();
        std::istringstream in(bytes);
        // A final newline adds no extra record, but a blank line in the middle throws because no
        // ID can be read from it.
        for (std::string line; std::getline(in, line);) {
            auto r = std::make_shared<Record>();
            std::istringstream fields(line);
            // The note is read up to the next white space, so it must be one non-empty word; a
            // line with four numbers and no note counts as bad.
            if (!(fields >> r->ID >> r->GroupID >> r->TargetID >> r->EffectType >> r->note))
                throw engine::Exception("ProtoException: bad record");
            family->F.push_back(r);
        }
        return family;
    }
    // Gives back what Read accepts as long as each note is one word, which lets the save tests
    // compare whole files as text.
    static std::string Write(const fake::Family& family) {
        std::string out;
        for (auto& r : family.F)
            out += fmt::format("{} {} {} {} {}\n", r->ID, r->GroupID, r->TargetID, r->EffectType, r->note);
        return out;
    }
    // The vector is a copy, the records in it are not: they are still the family's own.
    static std::vector<std::shared_ptr<Record>> Elements(const fake::Family& family) { return family.F; }
    // Keeps the order of the given records, so the order of a saved file is decided by whoever
    // collects them.
    static std::shared_ptr<fake::Family> Build(const std::vector<std::shared_ptr<Record>>& records) {
        auto family = std::make_shared<fake::Family>();
        family->F = records;
        return family;
    }
};

namespace {

using tarnix::DataService;

// The temporary stream closes at the end of its statement, so the bytes are written out before the
// service reads them. Binary mode keeps newlines as they are, and an existing file is replaced.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
    return DataService::ReadAll(path);
}

// Built on each call, so it follows whatever root is in force at that moment.
std::string PredataPath() {
    return DataService::predataFolderPath() + "GamePredata.bin";
}

// The map key and the record's id are the same number, and it is all that differs between two such
// files: a test tells which one was loaded by asking for weapon 7 or 8.
std::string SmallDesignData(int weaponId) {
    tarnix::data::GamePredata root;
    (*root.mutable_weapons())[weaponId].set_id(weaponId);
    return root.SerializeAsString();
}

// Tells the keyed tables which field is the key; the record type itself does not say.
auto ById = [](const fake::Record& r) { return r.ID; };

TEST(DataService, IsOnePersistentComponent) {
    DataService* a = DataService::instance();
    EXPECT_EQ(DataService::instance(), a);
    EXPECT_EQ(a->gameObject().name(), "New Game Object");
}

TEST(DataService, DesignDataLivesUnderThePersistentFolderAndTheRootCanBeMoved) {
    const std::string persistent = engine::Application::persistentDataPath();
    EXPECT_EQ(DataService::predataFolderPath(), persistent + "/ReadWritePath/Config/");
    EXPECT_EQ(DataService::CfgPath("TargetData"), persistent + "/ReadWritePath/Config/TargetData.cfg");
    // The hook's root brings its own trailing slash, while the persistent folder has none, yet
    // both paths must come out with a single slash before ReadWritePath.
    FrameHooks::Get().persistRoot = [] { return std::string("/elsewhere/"); };
    EXPECT_EQ(DataService::predataFolderPath(), "/elsewhere/ReadWritePath/Config/");
    // The hook outlives this call, so it is cleared again. The checks above are EXPECT, not
    // ASSERT, so this line is reached even when one of them fails.
    FrameHooks::Get().persistRoot = nullptr;
    EXPECT_EQ(DataService::predataFolderPath(), persistent + "/ReadWritePath/Config/");
}

TEST(DataService, WithoutTheFileEveryAccessGivesAFreshDefaultRoot) {
    engine::LogCapture log;
    auto* service = DataService::instance();
    auto first = service->gamePredata();
    auto second = service->gamePredata();
    EXPECT_NE(first.get(), second.get());
    // Writing 99 to one root must not show in the other or in a third one fetched later; both
    // still read 15.
    first->set_scopefov(99);
    EXPECT_EQ(second->scopefov(), 15);
    EXPECT_EQ(service->gamePredata()->scopefov(), 15);

    const auto& r = *second;
    EXPECT_EQ(r.humanverticalfreearea().min(), -10);
    EXPECT_EQ(r.humanverticalfreearea().max(), 4);
    EXPECT_EQ(r.humanhorizontalfreearea().min(), -15);
    EXPECT_EQ(r.humanhorizontalfreearea().max(), 15);
    // An unset message field would also read as zeros, so only the has_ call shows that the
    // default root really fills it in. The scale below is checked the same way.
    EXPECT_TRUE(r.has_camerahorizontalfreerange());
    EXPECT_EQ(r.cameraverticalfreerange().max(), 0);
    EXPECT_TRUE(r.crosshairtrans().has_scale());
    EXPECT_EQ(r.crosshairtrans().scale().x(), 0);
    EXPECT_EQ(r.eyecamreadyfov(), 34);
    EXPECT_FLOAT_EQ(r.eyecamreadyposz(), 0.85f);
    EXPECT_FLOAT_EQ(r.humanrotratio().x(), 0.004f);
    EXPECT_FLOAT_EQ(r.humanrotratio().y(), 0.004f);
    EXPECT_EQ(r.bulletflyratio(), 100);
    EXPECT_EQ(r.shootingpreparationspeed(), 1);
    EXPECT_FLOAT_EQ(r.shootingfocusdelay(), 0.5f);
    EXPECT_FLOAT_EQ(r.shootingfocusduration(), 0.6f);
    EXPECT_EQ(r.shotgunrange(), 0);
    EXPECT_TRUE(r.weapons().empty());
    EXPECT_TRUE(r.stagedatas().empty());
    // A missing design file is a normal state, not an error: nothing may be logged at any level.
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST(DataService, LoadsTheFileOnFirstUseAndKeepsIt) {
    auto* service = DataService::instance();
    // The default root handed out here must not be kept, or the file written next would never be
    // loaded.
    EXPECT_TRUE(service->gamePredata()->weapons().empty());  // no file yet
    WriteFile(PredataPath(), SmallDesignData(7));
    auto loaded = service->gamePredata();
    EXPECT_EQ(loaded->weapons().size(), 1u);
    EXPECT_EQ(service->gamePredata().get(), loaded.get());
    // Kept: a changed file is not read again.
    WriteFile(PredataPath(), SmallDesignData(8));
    EXPECT_TRUE(service->gamePredata()->weapons().contains(7));
    // The design data refers to the same root object that was loaded, not to a copy of it.
    EXPECT_EQ(&service->designData()->root(), loaded.get());
}

TEST(DataService, ADamagedFileReachesTheCallerAndIsReadAgainNextTime) {
    auto* service = DataService::instance();
    WriteFile(PredataPath(), std::string("\x72\x7f\x08", 3));
    EXPECT_THROW(service->gamePredata(), tarnix::InvalidDataError);
    // The second call must throw as well: a failed load leaves nothing behind that could pass for
    // a loaded root, and the good file is then picked up without a restart.
    EXPECT_THROW(service->gamePredata(), tarnix::InvalidDataError);
    WriteFile(PredataPath(), SmallDesignData(3));
    EXPECT_TRUE(service->gamePredata()->weapons().contains(3));
}

TEST(DataService, AKeyedTableIsCachedInFileOrder) {
    // The keys are out of numeric order on purpose: a sorted container would give 10, 20, 30
    // instead of 30, 10, 20.
    WriteFile(DataService::CfgPath("TargetData"), "30 0 0 0 a\n10 0 0 0 b\n20 0 0 0 c\n");
    auto* service = DataService::instance();
    auto& table = service->keyedCfgs<fake::Family>("TargetData", ById, true);
    std::vector<int> keys;
    for (auto& [k, r] : table) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(table.at(10)->note, "b");
    EXPECT_THROW(table.at(11), std::out_of_range);
    // The cache is the one object: the file is not read again.
    std::filesystem::remove(DataService::CfgPath("TargetData"));
    // Compares addresses, not contents. With the file gone, a second read could not succeed
    // anyway.
    EXPECT_EQ(&service->keyedCfgs<fake::Family>("TargetData", ById, true), &table);
}

TEST(DataService, ADuplicateIdIsLoggedAndTheWholeTableKeptWithTheLaterRecord) {
    WriteFile(DataService::CfgPath("ChallengeData"),
              "1 0 0 0 first\n2 0 0 0 two\n1 0 0 0 later\n3 0 0 0 three\n");
    engine::LogCapture log;
    auto& table = DataService::instance()->keyedCfgs<fake::Family>("ChallengeData", ById, true);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "DataService ChallengeData: duplicate ID 1, the later record replaces the earlier"));
    ASSERT_EQ(table.size(), 3u);
    // The later record takes over the earlier one's place. Had it been moved to the end, the first
    // key would be 2.
    EXPECT_EQ(table.begin()->first, 1);
    EXPECT_EQ(table.at(1)->note, "later");
    EXPECT_EQ(table.at(3)->note, "three");
}

TEST(DataService, ATableThatCannotBeReadReachesTheCallerAndIsTriedAgain) {
    auto* service = DataService::instance();
    // There is no file yet. Unlike the design data, a missing table throws instead of falling back
    // to a default.
    EXPECT_THROW(service->keyedCfgs<fake::Family>("FieldData", ById, true), engine::Exception);
    WriteFile(DataService::CfgPath("FieldData"), "not a record\n");
    EXPECT_THROW(service->keyedCfgs<fake::Family>("FieldData", ById, true), engine::Exception);
    // A failed parse must not leave a kept family, or a later save could write it over the file.
    EXPECT_EQ(service->keptFamily<fake::Family>("FieldData"), nullptr);
    WriteFile(DataService::CfgPath("FieldData"), "5 0 0 0 ok\n");
    EXPECT_EQ(service->keyedCfgs<fake::Family>("FieldData", ById, true).size(), 1u);
}

TEST(DataService, ItemEffectsAreGroupedByTypeInFileOrder) {
    WriteFile(DataService::CfgPath("ItemEffect"), "1 0 0 4 a1\n2 0 0 2 b1\n3 0 0 4 a2\n");
    auto& groups = DataService::instance()->groupedCfgs<fake::Family>(
        "ItemEffect", [](const fake::Record& r) { return r.EffectType; });
    ASSERT_EQ(groups.size(), 2u);
    // Groups stand in the order their type is first met: type 4 comes with record 1, type 2 with
    // record 2. Sorting by type would put 2 first.
    EXPECT_EQ(groups.begin()->first, 4);
    ASSERT_EQ(groups.at(4).size(), 2u);
    EXPECT_EQ(groups.at(4)[0]->note, "a1");
    EXPECT_EQ(groups.at(4)[1]->note, "a2");
    EXPECT_EQ(groups.at(2)[0]->note, "b1");
}

TEST(DataService, RefreshReadsOneListAgainAndLeavesTheOthers) {
    WriteFile(DataService::CfgPath("TargetData"), "1 0 0 0 t1\n");
    WriteFile(DataService::CfgPath("TargetGroup"), "1 7 1 0 g1\n");
    auto* service = DataService::instance();
    EXPECT_EQ(service->listCfgs<fake::Family>("TargetGroup").size(), 1u);
    service->keyedCfgs<fake::Family>("TargetData", ById, true);
    WriteFile(DataService::CfgPath("TargetData"), "1 0 0 0 t1\n2 0 0 0 t2\n");
    WriteFile(DataService::CfgPath("TargetGroup"), "1 7 1 0 g1\n2 7 2 0 g2\n");
    // Both files have grown to two records, yet the cached list still has one until it is
    // refreshed.
    EXPECT_EQ(service->listCfgs<fake::Family>("TargetGroup").size(), 1u);
    service->RefreshCfgs("TargetGroup");
    // The list is fetched again after the refresh instead of going on with a reference taken
    // before it.
    auto& groups = service->listCfgs<fake::Family>("TargetGroup");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1]->note, "g2");
    // TargetData also has two records on disk; the one still seen here proves the refresh was
    // limited to the named list.
    EXPECT_EQ(service->keyedCfgs<fake::Family>("TargetData", ById, true).size(), 1u);
}

TEST(DataService, SavingAKeyedTableWritesAReplacedRecordInItsPlace) {
    const std::string path = DataService::CfgPath("ChallengeData");
    WriteFile(path, "1 0 0 0 a\n2 0 0 0 b\n3 0 0 0 c\n");
    auto* service = DataService::instance();
    auto& table = service->keyedCfgs<fake::Family>("ChallengeData", ById, true);
    auto replacement = std::make_shared<fake::Record>();
    replacement->ID = 2;
    replacement->note = "edited";
    // Setting an existing key swaps the record and keeps its position, so the edited line stays
    // between a and c.
    table.Set(2, replacement);
    service->SaveKeyedCfgs<fake::Family>("ChallengeData");
    EXPECT_EQ(ReadFile(path), "1 0 0 0 a\n2 0 0 0 edited\n3 0 0 0 c\n");
    // No temporary file may be left beside the table after a save.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(DataService, SavingTheKeptFamilyKeepsChangedRecordsButNotAddedOnes) {
    const std::string path = DataService::CfgPath("FieldData");
    auto* service = DataService::instance();
    // Nothing has been loaded under this name yet, so there is no family to save and the call
    // throws.
    EXPECT_THROW(service->SaveKeptFamily<fake::Family>("FieldData"), engine::Exception);
    WriteFile(path, "1 0 0 0 a\n");
    auto& table = service->keyedCfgs<fake::Family>("FieldData", ById, true);
    // Changes the record shared by the table and the kept family, so the family's save includes
    // it.
    table.at(1)->note = "changed";
    // Adds to the table only. The kept family does not learn of record 9, which is why the file
    // ends with one line.
    table.Set(9, std::make_shared<fake::Record>());
    service->SaveKeptFamily<fake::Family>("FieldData");
    EXPECT_EQ(ReadFile(path), "1 0 0 0 changed\n");
}

TEST(DataService, SavingAListCreatesTheFile) {
    WriteFile(DataService::CfgPath("TargetGroup"), "1 7 1 0 g1\n");
    auto* service = DataService::instance();
    // The reference is to the cached list itself, so the added record is part of what the save
    // writes.
    service->listCfgs<fake::Family>("TargetGroup")
        .push_back(std::make_shared<fake::Record>(fake::Record{2, 7, 3, 0, "g2"}));
    std::filesystem::remove(DataService::CfgPath("TargetGroup"));
    service->SaveListCfgs<fake::Family>("TargetGroup");
    EXPECT_EQ(ReadFile(DataService::CfgPath("TargetGroup")), "1 7 1 0 g1\n2 7 3 0 g2\n");
}

TEST(DataService, GroupAndChallengeLookUps) {
    WriteFile(DataService::CfgPath("TargetData"), "1 0 0 0 t1\n2 0 0 0 t2\n3 0 0 0 t3\n");
    // Group 7 pairs with targets 3, 1 and 9, group 8 with 1 only. Target 9 has no record in
    // TargetData.
    WriteFile(DataService::CfgPath("TargetGroup"), "1 7 3 0 g\n2 8 1 0 g\n3 7 1 0 g\n4 7 9 0 g\n");
    WriteFile(DataService::CfgPath("ChallengeData"), "5 40 0 0 c5\n2 41 0 0 c2\n6 40 0 0 c6\n");
    auto* service = DataService::instance();
    auto& targets = service->keyedCfgs<fake::Family>("TargetData", ById, true);
    auto& groups = service->listCfgs<fake::Family>("TargetGroup");
    auto groupOf = [](const fake::Record& r) { return r.GroupID; };
    auto targetOf = [](const fake::Record& r) { return r.TargetID; };

    auto eight = tarnix::GetTargetCfgsByGroupId(groups, targets, 8, groupOf, targetOf);
    ASSERT_EQ(eight.size(), 1u);
    EXPECT_EQ(eight[0]->note, "t1");
    // A group without rows gives an empty result and no exception.
    EXPECT_TRUE(tarnix::GetTargetCfgsByGroupId(groups, targets, 5, groupOf, targetOf).empty());
    // Targets 3 and 1 would be found, but 9 is not in the table, and one dangling id fails the
    // whole look-up.
    EXPECT_THROW(tarnix::GetTargetCfgsByGroupId(groups, targets, 7, groupOf, targetOf), std::out_of_range);

    // Group and target must match in the same row: 8 and 3 both occur in the list, but never
    // together.
    EXPECT_TRUE(tarnix::ExistTragetGroupCfg(groups, 7, 3, groupOf, targetOf));
    EXPECT_FALSE(tarnix::ExistTragetGroupCfg(groups, 8, 3, groupOf, targetOf));  // group 8 pairs with 1 only

    auto& challenges = service->keyedCfgs<fake::Family>("ChallengeData", ById, true);
    // The fake record has no field id of its own, so GroupID stands in for it.
    auto fieldOf = [](const fake::Record& r) { return r.GroupID; };
    ASSERT_NE(tarnix::GetChallengeDataByFieldId(challenges, 40, fieldOf), nullptr);
    // Records 5 and 6 both have 40; the first in file order wins.
    EXPECT_EQ(tarnix::GetChallengeDataByFieldId(challenges, 40, fieldOf)->note, "c5");
    EXPECT_EQ(tarnix::GetChallengeDataByFieldId(challenges, 42, fieldOf), nullptr);
}

}  // namespace
