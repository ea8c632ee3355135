// The Morlen save manager and its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "SaveFixture.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"

using MorlenSave = savetest::SaveStores;
using morlen::SaveManager;

// Checks how the save manager loads and stores its player and global records, which share one
// file. Most tests put the file into a chosen state, call Forget() to drop what SetUp() loaded,
// then call Init() under a log capture and look at both the values and the messages. A missing
// record must be logged as plain information, while a damaged one must be logged as an error. The
// file's field names and the records' printed text are compared exactly.
TEST_F(MorlenSave, FreshInstallLogsBothLoadsAsNewAndStartsFromTheInitialRecords) {
    Forget();
    engine::LogCapture log;
    SaveManager* m = SaveManager::Instance();
    m->Init();
    // A new player's missing records are no fault.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    auto lines = log.messages(engine::LogType::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "SaveManager: no saved SaveVO yet; starting from the initial one"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "SaveManager: no saved GlobalConfig yet; starting from the initial one"),
              lines.end());
    EXPECT_TRUE(m->globalConfig.isSoundOn);
    EXPECT_EQ(m->playerConfig.updateOrderId, 1);
    EXPECT_EQ(m->playerConfig.weaponState, morlen::WeaponStateKP::Own);
    EXPECT_EQ(m->playerConfig.coins, 0);
    // Loading alone must not create the file; it appears with a save.
    EXPECT_FALSE(Exists(SaveManager::FilePath()));
}

TEST_F(MorlenSave, FileHoldsBothRecordsUnderTheirKeysWithTheirFieldNames) {
    SaveManager* m = SaveManager::Instance();
    m->playerConfig.coins = 321.5;
    m->SavePlayerCfg();
    m->globalConfig.todayTime = "2026-12-31";
    m->SaveGloableCfg();
    auto file = nlohmann::json::parse(Read(SaveManager::FilePath()));
    const auto& records = file.at("records");
    ASSERT_TRUE(records.contains("SaveVO"));
    ASSERT_TRUE(records.contains("GlobalConfig"));
    std::vector<std::string> playerFields, globalFields;
    for (auto& [k, v] : records["SaveVO"]["value"].items()) playerFields.push_back(k);
    for (auto& [k, v] : records["GlobalConfig"]["value"].items()) globalFields.push_back(k);
    // Sorting makes the comparison independent of the order of the fields in the file. The whole
    // lists are compared, so adding, dropping or renaming a stored field fails here.
    std::sort(playerFields.begin(), playerFields.end());
    std::sort(globalFields.begin(), globalFields.end());
    EXPECT_EQ(playerFields, (std::vector<std::string>{"coins", "firstProperty", "fourthProperty", "maxLevel",
                                                      "secondProperty", "thirdProperty", "updateOrderId",
                                                      "weaponInUse", "weaponState"}));
    EXPECT_EQ(globalFields,
              (std::vector<std::string>{"alertEvaluateLv", "guide", "iapItem1", "iapItem2", "iapItem3",
                                        "isEvaluate", "isLogined", "isSoundOn", "todayCount", "todayTime",
                                        "todayUpgardeAdCount", "todayUpgradeTime"}));
    EXPECT_EQ(records["SaveVO"]["value"]["coins"], 321.5);  // saving the global record wrote the player's too
}

TEST_F(MorlenSave, FileWithOnlyTheGlobalRecordKeepsTheInitialPlayer) {
    {
        // The block ends the SaveFile's life before the manager opens the same path. Storing
        // through SaveFile directly leaves SaveVO out, which the manager's own saves would not do.
        engine::SaveFile f(SaveManager::FilePath());
        morlen::GlobalConfig g;
        g.isSoundOn = false;
        g.guide = morlen::Guide::Finger_Enter;
        f.Store("GlobalConfig", g);
        f.Sync();
    }
    Forget();
    engine::LogCapture log;
    SaveManager::Instance()->Init();
    EXPECT_FALSE(SaveManager::Instance()->globalConfig.isSoundOn);
    EXPECT_EQ(SaveManager::Instance()->globalConfig.guide, morlen::Guide::Finger_Enter);
    EXPECT_EQ(SaveManager::Instance()->playerConfig.updateOrderId, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MorlenSave, DamagedFileStillReportsBothLoadsAsErrors) {
    // This is the only save before the damage, unlike the test of the last good copy, which saves
    // three times first.
    SaveManager::Instance()->SavePlayerCfg();
    Write(SaveManager::FilePath(), "{ not json");
    Forget();
    engine::LogCapture log;
    SaveManager::Instance()->Init();
    auto errors = log.messages(engine::LogType::Error);
    auto starts = [&](const std::string& prefix) {
        // rfind with position 0 matches only at the start of the message, so the exception text
        // after the prefix is free to vary.
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(starts("SaveManager load data exception=")) << errors.size();
    EXPECT_TRUE(starts("SaveManager LoadGlobalData exception="));
}

TEST_F(MorlenSave, RecordsPrintTheirFields) {
    morlen::PlayerConfig p;
    p.coins = 12;
    // Flags print as True or False, enums by name, and whole coins without decimals.
    EXPECT_EQ(
        p.ToString(),
        "PlayerConfig firstProperty=0 secondProperty=0 thirdProperty=0 fourthProperty=0 updateOrderId=1 "
        "weaponState=Own coins=12 maxLevel=0 weaponInUse=0\n");
    EXPECT_EQ(morlen::GlobalConfig().ToString(),
              "GlobalConfig isSoundOn=True isLogined=False guide=None isEvaluate=False alertEvaluateLv=0 "
              "iapItem1=False iapItem2=False iapItem3=False todayTime= todayCount=0 todayUpgardeAdCount=0\n");
}

TEST_F(MorlenSave, UnreadableRecordComesBackFromTheLastGoodCopyAndIsReportedOnce) {
    SaveManager* m = SaveManager::Instance();
    // After these three saves the file holds 20 coins and the copy from the save before it holds
    // 10, so the value loaded later tells which of the two was used.
    m->SaveGloableCfg();
    m->playerConfig.coins = 10;
    m->SavePlayerCfg();
    m->playerConfig.coins = 20;
    m->SavePlayerCfg();
    // The file still parses, but its player record is not a PlayerConfig any more.
    auto j = nlohmann::json::parse(Read(SaveManager::FilePath()));
    // A string stands where an object of fields belongs, so the JSON stays valid and only this
    // record fails to convert.
    j["records"]["SaveVO"]["value"] = "not a record";
    Write(SaveManager::FilePath(), j.dump());
    std::string error;
    // The digest is made from the same text as the file, so the two agree and the record's shape
    // is the only thing wrong.
    ASSERT_TRUE(engine::WriteDigest(SaveManager::FilePath(), j.dump(), error));
    Forget();
    engine::LogCapture log;
    m->Init();
    EXPECT_EQ(m->playerConfig.coins, 10);
    // Exactly one error means that the global record in the same file still loaded without
    // complaint.
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.messages(engine::LogType::Error)[0].rfind("SaveManager load data exception=", 0), 0u);
    m->globalConfig.todayCount = 1;
    m->SaveGloableCfg();  // the damaged file is not kept as the last good copy
    Forget();
    m->Init();
    // The save above wrote the recovered player next to the new global record, so both must
    // survive another load.
    EXPECT_EQ(m->playerConfig.coins, 10);
    EXPECT_EQ(m->globalConfig.todayCount, 1);
}
