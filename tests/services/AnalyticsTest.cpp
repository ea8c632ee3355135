// The analytics wrappers: the attribution helper's play time and group, the level events, the app-log
// records.
#include <gtest/gtest.h>

#include "engine/SaveFile.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/ServiceLog.h"
#include "services/AdjuestHelper.h"
#include "services/PmzExt.h"
#include "services/RangersAppLog.h"

using engine::ServiceLog;

TEST(AttributionHelper, PlayTimeIsReportedInChunksOfAMinute) {
    auto* a = tarnix::AdjuestHelper::Instance();
    {
        engine::SaveFile store(engine::SaveFile::DefaultPath());
        store.Store("PLAYING_DURATION", 59.5f);
        store.Sync();
    }
    a->LogGameDuration(0.4f);
    EXPECT_NEAR(engine::SaveFile(engine::SaveFile::DefaultPath()).Load<float>("PLAYING_DURATION"), 59.9f,
                1e-4);
    EXPECT_TRUE(ServiceLog::Lines("attribution").empty());
    a->LogGameDuration(0.5f);
    EXPECT_TRUE(ServiceLog::Contains("attribution.TrackEvent((set), duration=60)"));
    EXPECT_EQ(engine::PlatformServices::localAttribution()->tracked().back().token, "qowmzt");
    EXPECT_EQ(engine::SaveFile(engine::SaveFile::DefaultPath()).Load<float>("PLAYING_DURATION"), 0.0f);

    ServiceLog::Clear();
    a->LogABTestingGroupId(6);
    EXPECT_EQ(ServiceLog::Lines("attribution"),
              (std::vector<std::string>{"attribution.AddGlobalCallbackParameter(abtesting, 6)",
                                        "attribution.TrackEvent((set), duration=0)"}));
    EXPECT_EQ(engine::PlatformServices::localAttribution()->tracked().back().token, "qowmzt");
}

TEST(AttributionHelper, ObjectIdsAreTwelveBytesWithTheTimeFirst) {
    std::string a = tarnix::AdjuestHelper::NewObjectId(), b = tarnix::AdjuestHelper::NewObjectId();
    ASSERT_EQ(a.size(), 24u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(a.substr(0, 7), b.substr(0, 7));
}

TEST(LevelEvents, AWinHasNoLevelNumberALossHasOne) {
    tarnix::PmzExt::LogLevelEnd(nullptr, 7, true);
    tarnix::PmzExt::LogLevelEnd(nullptr, 8, false);
    EXPECT_TRUE(ServiceLog::Contains("analytics.LogEvent(EVT_KP_LEVEL_WIN_)"));
    EXPECT_TRUE(ServiceLog::Contains("analytics.LogEvent(EVT_KP_LEVEL_FAIL_8)"));
    EXPECT_TRUE(ServiceLog::Contains("analytics.LevelFinish(level8)"));
}

TEST(AppLog, RecordsCarryTheirFieldsInOrder) {
    RangersAppLog::LogShopTrade("shop", "weapon", "bow", 1, "coin", 300);
    ASSERT_EQ(RangersAppLog::lastFields.size(), 6u);
    EXPECT_EQ(RangersAppLog::lastFields[0], (std::pair<std::string, std::string>{"shop_type", "shop"}));
    EXPECT_EQ(RangersAppLog::lastFields[5], (std::pair<std::string, std::string>{"coin_num", "300"}));
    RangersAppLog::LogCoinCost("coin", "buy", 5, 10);
    EXPECT_EQ(RangersAppLog::lastFields[3], (std::pair<std::string, std::string>{"coin_left", "10"}));
}
