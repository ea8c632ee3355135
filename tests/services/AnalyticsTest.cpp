// The analytics wrappers: the attribution helper's play time and group, the level events, the app-log
// records.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SaveFile.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/ServiceLog.h"
#include "services/AdjuestHelper.h"
#include "services/PlayReports.h"
#include "services/PmzExt.h"
#include "services/RangersAppLog.h"

using engine::ServiceLog;

// Play time adds up in the save file between calls. From 59.5, adding 0.4 gives 59.9 and no event;
// adding 0.5 more gives 60.4, an event with duration=60 and a stored value of 0, so the 0.4 s over
// the minute is dropped, not carried on.
TEST(AttributionHelper, PlayTimeIsReportedInChunksOfAMinute) {
    auto* a = tarnix::AdjuestHelper::Instance();
    {
        // This store is synced and then destroyed at the closing brace, so 59.5 is in place before
        // the helper loads the key.
        engine::SaveFile store(engine::SaveFile::DefaultPath());
        store.Store("PLAYING_DURATION", 59.5f);
        store.Sync();
    }
    a->LogGameDuration(0.4f);
    // A new SaveFile on the same path reads what was stored. The tolerance covers the float sum
    // 59.5 + 0.4, which is not exact in binary.
    EXPECT_NEAR(engine::SaveFile(engine::SaveFile::DefaultPath()).Load<float>("PLAYING_DURATION"), 59.9f,
                1e-4);
    EXPECT_TRUE(ServiceLog::Lines("attribution").empty());
    a->LogGameDuration(0.5f);
    // The log shows (set) in place of the token, so the token has to be checked through tracked().
    EXPECT_TRUE(ServiceLog::Contains("attribution.TrackEvent((set), duration=60)"));
    EXPECT_EQ(engine::PlatformServices::localAttribution()->tracked().back().token, "qowmzt");
    EXPECT_EQ(engine::SaveFile(engine::SaveFile::DefaultPath()).Load<float>("PLAYING_DURATION"), 0.0f);

    ServiceLog::Clear();
    a->LogABTestingGroupId(6);
    // Comparing the whole list fixes the order, parameter first and event second, and rules out a
    // further attribution line.
    EXPECT_EQ(ServiceLog::Lines("attribution"),
              (std::vector<std::string>{"attribution.AddGlobalCallbackParameter(abtesting, 6)",
                                        "attribution.TrackEvent((set), duration=0)"}));
    EXPECT_EQ(engine::PlatformServices::localAttribution()->tracked().back().token, "qowmzt");
}

TEST(AttributionHelper, ObjectIdsAreTwelveBytesWithTheTimeFirst) {
    std::string a = tarnix::AdjuestHelper::NewObjectId(), b = tarnix::AdjuestHelper::NewObjectId();
    ASSERT_EQ(a.size(), 24u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    // In the usual object id layout the time in seconds fills the first eight digits. Seven are
    // compared, so a clock that ticks between the two calls may change the eighth.
    EXPECT_EQ(a.substr(0, 7), b.substr(0, 7));
}

// The closing bracket in the expected text proves that the win has no number: WIN_7) would not
// match. The loss carries its 8 in the event name and in the LevelFinish line.
TEST(LevelEvents, AWinHasNoLevelNumberALossHasOne) {
    tarnix::PmzExt::LogLevelEnd(nullptr, 7, true);
    tarnix::PmzExt::LogLevelEnd(nullptr, 8, false);
    EXPECT_TRUE(ServiceLog::Contains("analytics.LogEvent(EVT_KP_LEVEL_WIN_)"));
    EXPECT_TRUE(ServiceLog::Contains("analytics.LogEvent(EVT_KP_LEVEL_FAIL_8)"));
    EXPECT_TRUE(ServiceLog::Contains("analytics.LevelFinish(level8)"));
}

TEST(AppLog, RecordsCarryTheirFieldsInOrder) {
    RangersAppLog::LogShopTrade("shop", "weapon", "bow", 1, "coin", 300);
    // Values are kept as text, so the number 300 is compared as "300". The size is asserted first
    // because index 5 would be out of range on a shorter record.
    ASSERT_EQ(RangersAppLog::lastFields.size(), 6u);
    EXPECT_EQ(RangersAppLog::lastFields[0], (std::pair<std::string, std::string>{"shop_type", "shop"}));
    EXPECT_EQ(RangersAppLog::lastFields[5], (std::pair<std::string, std::string>{"coin_num", "300"}));
    RangersAppLog::LogCoinCost("coin", "buy", 5, 10);
    // Index 3 now belongs to the coin cost: the second call has replaced the shop record, not
    // added to it.
    EXPECT_EQ(RangersAppLog::lastFields[3], (std::pair<std::string, std::string>{"coin_left", "10"}));
}

TEST(AppLog, EachOperationFillsItsRecordInFieldOrderAndSendsNothing) {
    struct Case {
        std::function<void()> call;
        const char* line;  // the log line of its report
    } cases[] = {
        {[] { RangersAppLog::LogLevelUp(40, "merge", 5); }, "levelup {get_exp=40, method=merge, aflev=5}"},
        {[] { RangersAppLog::LogGuide(2, "buy"); }, "guide {guide_id=2, guide_name=buy}"},
        {[] { RangersAppLog::LogStartPlay("range", 3, "level 3"); },
         "start_play {ectype_type=range, ectype_id=3, ectype_name=level 3}"},
        {[] { RangersAppLog::LogEndPlay("range", 3, "level 3", "win", 90, 41, 2, "true"); },
         "end_play {ectype_type=range, ectype_id=3, ectype_name=level 3, result=win, score=90, duration=41, "
         "kill_num=2, passed=true}"},
        {[] { RangersAppLog::LogRevive("battle", 4, "ad"); },
         "revive {ectype_type=battle, ectype_id=4, method=ad}"},
        {[] { RangersAppLog::LogCoinGet("coin", "win", 7, 17); },
         "coin_get {coin_type=coin, method=win, coin_num=7, coin_left=17}"},
        {[] { RangersAppLog::LogItemCost("weapon", "bow", "sell", 1); },
         "item_cost {item_type=weapon, item_name=bow, method=sell, item_num=1}"},
        {[] { RangersAppLog::LogModuleConversion(3, "login"); },
         "module_conversion {module_id=3, module_name=login}"},
        {[] { RangersAppLog::LogInitInfo("Dollar", 5); }, "init_info {coin_type=Dollar, coin_left=5}"},
        {[] { RangersAppLog::LogAdRequest("rewarded", 9); }, "ad_request {ad_type=rewarded, code_id=9}"},
        {[] { RangersAppLog::LogAdSend("rewarded", 9, "c"); },
         "ad_send {ad_type=rewarded, code_id=9, ad_code=c}"},
        {[] { RangersAppLog::LogAdBtnShow("rewarded", "result", "double", 1, 9); },
         "ad_button_show {ad_type=rewarded, ad_position=result, ad_reason=double, ad_reasonid=1, code_id=9}"},
        {[] { RangersAppLog::LogAdBtnClick("rewarded", "result", "double", 1, 9); },
         "ad_button_click {ad_type=rewarded, ad_position=result, ad_reason=double, ad_reasonid=1, "
         "code_id=9}"},
        {[] { RangersAppLog::LogAdShow("rewarded", "result", "double", 1, 9, "c"); },
         "ad_show {ad_type=rewarded, ad_position=result, ad_reason=double, ad_reasonid=1, code_id=9, "
         "ad_code=c}"},
        {[] { RangersAppLog::LogLogin(); }, "login"},
    };
    for (const Case& c : cases) {
        // A new capture and a cleared service log per round keep the earlier rounds' lines out of
        // the exact comparison.
        engine::LogCapture log;
        ServiceLog::Clear();
        c.call();
        EXPECT_EQ(log.messages(engine::LogType::Log),
                  std::vector<std::string>{std::string("RangersAppLog ") + c.line});
        EXPECT_TRUE(ServiceLog::Lines("analytics").empty()) << c.line << ": the report goes nowhere";
    }
}

TEST(PlayReports, ALevelRunReachesTheAttributionServiceAndTheAppLogWithItsDuration) {
    engine::LogCapture log;
    auto& tracked = engine::PlatformServices::localAttribution()->tracked();
    // The list may already hold events from earlier tests, so the checks count from its present
    // size.
    const std::size_t before = tracked.size();
    tarnix::PlayReports::LevelStarted("range", 5, "level 5");
    // The duration follows application time: 2.5 + 0.6 is 3.1 s, reported as the whole number 3.
    engine::Application::Step(2.5f);
    engine::Application::Step(0.6f);
    tarnix::PlayReports::LevelEnded("range", 5, "level 5", true, 80, 0);
    ASSERT_EQ(tracked.size(), before + 2);
    const auto& start = tracked[before];
    const auto& end = tracked[before + 1];
    EXPECT_EQ(start.token, "x4r7hn");
    EXPECT_EQ(end.token, "pubvca");
    // Returns the first match or the text "(absent)", so a parameter that was not sent shows up as
    // a readable mismatch. The marker is built as a std::string because both returns of the lambda
    // must deduce one type.
    auto param = [](const auto& t, const std::string& key) {
        for (const auto& [k, v] : t.params)
            if (k == key) return v;
        return std::string("(absent)");
    };
    EXPECT_EQ(param(start, "lv_id"), "5");
    // lv_result is 1 for a win, 2 for a loss and 3 for a run that was left.
    EXPECT_EQ(param(end, "lv_result"), "1");
    EXPECT_EQ(param(end, "lv_guid"), param(start, "lv_guid")) << "one run, one id";
    EXPECT_EQ(param(start, "lv_guid").size(), 24u);
    EXPECT_EQ(param(end, "lv_duration"), "3");
    EXPECT_TRUE(
        log.Contains("RangersAppLog start_play {ectype_type=range, ectype_id=5, ectype_name=level 5}"));
    EXPECT_TRUE(
        log.Contains("RangersAppLog end_play {ectype_type=range, ectype_id=5, ectype_name=level 5, "
                     "result=win, score=80, duration=3, kill_num=0, passed=true}"));

    // Left from the pause panel: the run ends there, once; with no run under way nothing is sent.
    tarnix::PlayReports::LevelLeft();
    EXPECT_EQ(tracked.size(), before + 2);
    tarnix::PlayReports::LevelStarted("battle", 2, "level 2");
    tarnix::PlayReports::LevelLeft();
    tarnix::PlayReports::LevelEnded("battle", 2, "level 2", false, 0, 3);
    // This run adds two events, its start and the leave. LevelEnded comes after the run was
    // closed, so it sends nothing, and its kill count of 3 does not reach the record below, which
    // has kill_num=0.
    ASSERT_EQ(tracked.size(), before + 4);
    EXPECT_EQ(param(tracked[before + 3], "lv_result"), "3") << "an interruption";
    EXPECT_EQ(param(tracked[before + 3], "lv_guid"), param(tracked[before + 2], "lv_guid"));
    EXPECT_TRUE(
        log.Contains("RangersAppLog end_play {ectype_type=battle, ectype_id=2, ectype_name=level 2, "
                     "result=quit, score=0, duration=0, kill_num=0, passed=false}"));

    // A lost run is a failure, not a result of none.
    tarnix::PlayReports::LevelStarted("battle", 3, "level 3");
    tarnix::PlayReports::LevelEnded("battle", 3, "level 3", false, 0, 1);
    ASSERT_EQ(tracked.size(), before + 6);
    EXPECT_EQ(param(tracked[before + 5], "lv_result"), "2");
}
