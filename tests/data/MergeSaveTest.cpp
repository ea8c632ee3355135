// The merge mode's save record and its file.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "data/IOHelper.h"
#include "data/SaveManagerCom.h"
#include "engine/Debug.h"
#include "frame/compress/Base64.h"

using MergeSave = savetest::SaveStores;
using morlen::SaveManager;

namespace {
// Reads the balance straight from the player configuration, past the merge record, so tests can
// tell the two apart.
double ConfigCoins() {
    return SaveManager::Instance()->playerConfig.coins;
}
}  // namespace

TEST_F(MergeSave, FreshInstallWritesTheDefaultRecordAndStartsWithItsCoins) {
    // The first call to Instance loads the record. With no file there, it fills in the defaults,
    // writes the file and puts the starting 20000 coins into the player configuration.
    SaveDataCom& r = SaveDataCom::Instance();
    EXPECT_TRUE(Exists(SaveDataCom::FilePath()));
    EXPECT_EQ(r.DiamondNum(), 100);
    EXPECT_EQ(r.CoinsNum(), 20000);
    EXPECT_EQ(r.FreeAddCount(), 12);
    EXPECT_EQ(r.CommentLevelIndex(), 8);
    EXPECT_EQ(r.GuideStep(), 1);
    EXPECT_EQ(r.PlayerCon(), 10);
    // The epoch date stands for an event that has not happened yet.
    EXPECT_EQ(r.LastSignInDay(), SaveDataCom::Epoch());
    EXPECT_EQ(r.lastGetFreeGunTime(), SaveDataCom::Epoch());
    // A list that was never set has no value, which differs from an empty list and is written as
    // null in the JSON.
    EXPECT_FALSE(r.AchievementNumList().has_value());
    EXPECT_EQ(ConfigCoins(), 20000);
}

TEST_F(MergeSave, JsonHasTheRecordsMemberNamesInOrder) {
    // The record takes its coin count from the player configuration, so the amount is set there
    // for the JSON to show 20000.0.
    SaveManager::Instance()->playerConfig.coins = 20000;
    // A record of its own and not the shared instance, so it holds the plain defaults.
    SaveDataCom r;
    // The first reward turns the null list into [7]. The lists of the other modes stay null.
    r.AddRewardByMode(RewardMode::BattleReward, 7);
    // The whole text is compared, so the order and exact spelling of the names count, odd ones
    // included. Floating-point members keep a decimal part, as in 1.0, and integers have none.
    EXPECT_EQ(
        r.ToJson(),
        R"({"MuteBgm":false,"MuteEffect":false,"BgmVolume":1.0,"EffectVolume":1.0,"AchievementNumList":null,)"
        R"("AchievementGetList":null,"SpaceUseList":null,"BeiList":null,"LastSignInDay":"2019-01-01T00:00:00",)"
        R"("LastGetVideoRewardDay":"2019-01-01T00:00:00","LastGetMergeRewardDay":"2019-01-01T00:00:00",)"
        R"("LastOpenGameTime":"2019-01-01T00:00:00","HaveGetMergeReward":false,"HaveGetWatchAdReward":false,)"
        R"("HaveComputeEnterGame":false,"SignInTimes":0,"DiamondNum":100,"CoinsNum":20000.0,"PlayerCon":10,)"
        R"("PassedLevelID":0,"MaxGunLevel":1,"WatchAdTimes":0,"MergeTimes":0,"speed":1.0,"income":1.0,)"
        R"("Card1Level":1,"Card2Level":1,"LastSpeedTime":0.0,"LastIncomeTime":0.0,"NeedSendGunNum":0,)"
        R"("NowRandomGun":1,"SelectGun":1,"TurntableFreeAdCount":0,"LastFreeCountUpdateTime":0,)"
        R"("ParachuteShowTime":0,"DayGetCount":0,"lastGet12WeaponsTime":0,"frew12State":0,"FreeAddCount":12,)"
        R"("lastGetFreeGunTime":"2019-01-01T00:00:00","LastCommentTime":0.0,"IsCoomentSuccess":false,)"
        R"("CommentLevelIndex":8,"GuideStep":1,"BattleResultRewards":[7],"TurntableRewards":null,)"
        R"("ParachuteRewards":null})");
}

TEST_F(MergeSave, FileIsAesEcbThenBase64UnderTheKeySetting) {
    // Made with the openssl command line: AES-256-ECB under the default key, PKCS#7, then Base64.
    const std::string fixture =
        "Q8pDgVN7yF6plNYBHuAaX+hsyv7EUVQBIW7UO3g9BYN5rfd+JzVdzbLEX+Ciw/HYYbYplmHZvk7UPd2Eo9Z2PA==";
    EXPECT_EQ(IOHelper::Unseal(fixture), R"({"MuteBgm":true,"DiamondNum":250,"CoinsNum":777.0})");
    // ECB uses no initial vector, so the same text and key give the same result each time and the
    // sealed text can be compared directly.
    EXPECT_EQ(IOHelper::Seal(R"({"MuteBgm":true,"DiamondNum":250,"CoinsNum":777.0})"), fixture);

    // Nothing has created the save folder yet in this test, because the record has not been
    // loaded.
    std::filesystem::create_directories(SaveDataCom::DirectoryPath());
    Write(SaveDataCom::FilePath(), fixture);
    // The file says 777 coins and the configuration 900, so the check below tells which of the two
    // is used.
    SaveManager::Instance()->playerConfig.coins = 900;
    SaveDataCom& r = SaveDataCom::Instance();
    EXPECT_TRUE(r.MuteBgm());
    EXPECT_EQ(r.DiamondNum(), 250);
    EXPECT_EQ(r.CoinsNum(), 900);  // the file's copy of the balance is not read back
    EXPECT_EQ(r.GuideStep(), 1);   // members the file lacks take their defaults
}

TEST_F(MergeSave, SavingSettersWriteTheFileAndListSettersDoNot) {
    SaveDataCom& r = SaveDataCom::Instance();
    std::string before = Read(SaveDataCom::FilePath());
    // A list setter changes the record in memory and leaves the file as it was. The list reaches
    // the disk with the next save, here the one from SetDiamondNum.
    r.SetAchievementNumList(std::vector<int32_t>{1, 2});
    EXPECT_EQ(Read(SaveDataCom::FilePath()), before);
    r.SetDiamondNum(5);
    EXPECT_NE(Read(SaveDataCom::FilePath()), before);
    // This mode has no pending reward, and -1 says so.
    EXPECT_EQ(r.GetRewardByMode(RewardMode::Free12Weapons), -1);
    // With the file gone, its return shows that the next call saves even though it records
    // nothing.
    std::filesystem::remove(SaveDataCom::FilePath());
    r.AddRewardByMode(RewardMode::Free12Weapons, 4);
    EXPECT_FALSE(r.HasRewardByMode(RewardMode::Free12Weapons));
    EXPECT_TRUE(Exists(SaveDataCom::FilePath()));  // written all the same
    Restart();
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum(), 5);
    // The list was stored along with the diamonds, because each save writes the whole record.
    EXPECT_EQ(SaveDataCom::Instance().AchievementNumList(), (std::vector<int32_t>{1, 2}));
}

TEST_F(MergeSave, ABatchWritesItsSavesOnceAtItsEndAndNestedOnesAtTheOutermost) {
    SaveDataCom& r = SaveDataCom::Instance();
    const std::string before = Read(SaveDataCom::FilePath());
    {
        // While a batch is open, setters note that a save is due instead of writing. The end of
        // the outermost batch then does it once.
        SaveDataCom::Batch outer;
        r.SetDiamondNum(7);
        {
            SaveDataCom::Batch inner;
            r.SetSignInTimes(3);
        }
        // The inner batch has already ended here. Had its end written the file, this comparison
        // would fail.
        EXPECT_EQ(Read(SaveDataCom::FilePath()), before) << "nothing written inside the batch";
        // This setter asks for no save of its own, but it runs before the outer batch ends, so its
        // list goes out with that write.
        r.SetAchievementGetList(std::vector<int32_t>{0, 1});
    }
    const std::string after = Read(SaveDataCom::FilePath());
    EXPECT_NE(after, before);
    {
        SaveDataCom::Batch nothing;
        r.SetAchievementNumList(std::vector<int32_t>{4});  // a list setter asks for no save
    }
    EXPECT_EQ(Read(SaveDataCom::FilePath()), after) << "a batch without saves writes nothing";
    Restart();
    SaveDataCom& back = SaveDataCom::Instance();
    EXPECT_EQ(back.DiamondNum(), 7);
    EXPECT_EQ(back.SignInTimes(), 3);
    EXPECT_EQ(back.AchievementGetList(), (std::vector<int32_t>{0, 1}));
}

TEST_F(MergeSave, PendingRewardsOfEveryModeSurviveARestart) {
    SaveDataCom& r = SaveDataCom::Instance();
    r.AddRewardByMode(RewardMode::BattleReward, 11);
    r.AddRewardByMode(RewardMode::ParachuterReward, 22);
    // Two rewards wait in the same mode, to show the order in which they are handed out.
    r.AddRewardByMode(RewardMode::ParachuterReward, 23);
    r.AddRewardByMode(RewardMode::TurntableReward, 33);
    Restart();
    SaveDataCom& again = SaveDataCom::Instance();
    EXPECT_EQ(again.GetRewardByMode(RewardMode::BattleReward), 11);
    // Getting a reward also takes it out, oldest first: 22 goes now and 23 is left.
    EXPECT_EQ(again.GetRewardByMode(RewardMode::ParachuterReward), 22);
    // Removes the 23 that was left, so the mode is empty afterwards.
    again.RemoveRewardByModel(RewardMode::ParachuterReward);
    EXPECT_FALSE(again.HasRewardByMode(RewardMode::ParachuterReward));
    EXPECT_EQ(again.GetRewardByMode(RewardMode::TurntableReward), 33);
    // The 33 was taken by the call before, so the same question now gives -1.
    EXPECT_EQ(again.GetRewardByMode(RewardMode::TurntableReward), -1);
}

TEST_F(MergeSave, TheCoinBalanceLivesInThePlayerConfigurationOnly) {
    // Goes through to the player configuration. The merge file gets its copy of 500 with the next
    // save.
    SaveDataCom::Instance().SetCoinsNum(500);
    SaveDataCom::Instance().SetDiamondNum(1);  // the file now holds 500
    // The configuration now disagrees with the merge file, 900 against 500. It is saved by its own
    // call so that it survives the restart.
    SaveManager::Instance()->playerConfig.coins = 900;
    SaveManager::Instance()->SavePlayerCfg();
    Restart();
    EXPECT_EQ(SaveDataCom::Instance().CoinsNum(), 900);
    EXPECT_EQ(ConfigCoins(), 900);

    // A lost merge save is made again without resetting the balance.
    std::filesystem::remove(SaveDataCom::FilePath());
    // The copy goes as well as the file, so nothing of the old record is left to be read back.
    std::filesystem::remove(SaveDataCom::FilePath() + ".bak");
    Restart();
    EXPECT_EQ(SaveDataCom::Instance().CoinsNum(), 900);
    // The diamonds were 1 before the loss and are back at the default 100, while the coins kept
    // their 900.
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum(), 100);
}

TEST_F(MergeSave, QuitSaveWritesOnlyALoadedRecordWithAFile) {
    engine::LogCapture log;
    // Logs the paths and sees to it that the file exists, but does not load the record. The Save
    // below therefore has nothing to write.
    SaveManagerCom::SaveDataInit();
    EXPECT_TRUE(log.Has(engine::LogType::Log, "=====>:" + SaveDataCom::DirectoryPath()));
    EXPECT_TRUE(log.Has(engine::LogType::Log, "filename=" + SaveDataCom::FilePath()));
    EXPECT_TRUE(SaveManagerCom::IsExitSaveFile());
    std::string before = Read(SaveDataCom::FilePath());
    SaveManagerCom::Save();  // nothing loaded yet
    EXPECT_EQ(Read(SaveDataCom::FilePath()), before);
    SaveDataCom::Instance();
    // Without a changed value the quit save would write the same text again, and the comparison
    // could not show that it ran.
    SaveManager::Instance()->playerConfig.coins = 3;
    SaveManagerCom::Save();
    EXPECT_NE(Read(SaveDataCom::FilePath()), before);
}
