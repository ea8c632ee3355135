// Purchases over the store bridge: the calls into the bridge, its "|" messages, and the restart policy.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Connection.h"
#include "engine/Debug.h"
#include "engine/SendMessage.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/ServiceLog.h"
#include "services/IAPManager.h"
#include "services/NativeInterface.h"

using engine::ServiceLog;
using tarnix::IAPManager;
using tarnix::NativeInterface;

namespace {
// Gives each test fresh purchase statics and one receiver that notes the product list of each
// update. The receiver is added after the reset so that the reset cannot take it away again.
class Store : public ::testing::Test {
  protected:
    void SetUp() override {
        IAPManager::ResetStatics();
        receiver = IAPManager::OnSkusQueryRespond.Add(
            [this](const std::vector<std::string>& skus) { updates.push_back(skus); });
    }
    void TearDown() override { IAPManager::ResetStatics(); }
    // Counts how often the bridge was started, from the log of native calls. Only the beginning of
    // a line is compared, so the activity passed to init makes no difference.
    int Inits() const {
        int n = 0;
        for (auto& l : ServiceLog::Lines("native"))
            n += l.rfind("native.CallStatic(com.boltmark.fusecrest.PlayStoreIAB, init", 0) == 0;
        return n;
    }
    std::vector<std::vector<std::string>> updates;
    engine::Connection receiver;
};
}  // namespace

TEST_F(Store, CallsTheBridgeByNameAndTakesItsMessagesOnTheReceiverObject) {
    // A prepared answer for the current activity; the same text must come back as the argument of
    // init, which shows that the value was fetched and passed on.
    engine::PlatformServices::localNative()->SetReply(NativeInterface::PLAYER_CLASS, "currentActivity",
                                                      std::string("activity-1"));
    // Comes before the message below, which is addressed to an object by name and needs that
    // object to be there.
    NativeInterface::Ensure();
    IAPManager::Init();
    IAPManager::Purchase(IAPManager::SKU_BEST_VALUE_GIFT_PACK);
    EXPECT_TRUE(
        ServiceLog::Contains("native.CallStatic(com.boltmark.fusecrest.PlayStoreIAB, init, activity-1)"));
    EXPECT_TRUE(ServiceLog::Contains(
        "native.CallStatic(com.boltmark.fusecrest.PlayStoreIAB, startPurchaseFlow, com.morlen.vk.coin2)"));

    // The parts between the bars are the addressed class, the function and then its arguments.
    // Frames are stepped afterwards to give the message time to arrive.
    engine::PlatformServices::localNative()->SendToGame(NativeInterface::OBJECT_NAME, "OnNativeCall",
                                                        "IAPManager|OnPurchasesUpdated|com.morlen.vk.coin2");
    engine::Application::StepFrames(3);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], std::vector<std::string>{"com.morlen.vk.coin2"});
}

TEST_F(Store, MessageParser) {
    // The inner braces matter: {{}} means one update with an empty product list, {} means no
    // update at all.
    struct Case {
        const char* message;
        std::vector<std::vector<std::string>> updates;
        const char* errorLine;  // the error-log line it writes, or empty
    } cases[] = {
        {"IAPManager|OnPurchasesUpdated", {{}}, ""},
        {"IAPManager|OnPurchasesUpdated|com.morlen.vk.coin2|com.morlen.vk.coin3",
         {{"com.morlen.vk.coin2", "com.morlen.vk.coin3"}},
         ""},
        // The same pack twice in one update is granted once.
        {"IAPManager|OnPurchasesUpdated|com.morlen.vk.coin1|com.morlen.vk.coin1",
         {{"com.morlen.vk.coin1"}},
         ""},
        {"IAPManager|OnError|-3|purchase failed", {}, "IAPManager OnError: -3 - purchase failed"},
        {"IAPManager|Refund|x", {}, "Unknow IAPManager function: Refund"},
        {"Other|OnError|-1|x", {}, ""},
        {"Other|OnPurchasesUpdated|com.morlen.vk.coin1", {}, ""},
        {"", {}, ""},
        // Short or broken messages are logged and dropped.
        {"IAPManager", {}, "Malformed IAPManager message: IAPManager"},
        {"IAPManager|OnError|-1", {}, "Malformed IAPManager message: IAPManager|OnError|-1"},
        {"IAPManager|OnError", {}, "Malformed IAPManager message: IAPManager|OnError"},
        {"IAPManager|OnError|x1|text", {}, "Malformed IAPManager message: IAPManager|OnError|x1|text"},
    };
    for (const Case& c : cases) {
        updates.clear();
        // Three is neither the full allowance of 10 nor an empty one, so a restored count and an
        // untouched one can be told apart.
        IAPManager::loopCount = 3;
        engine::LogCapture log;
        NativeInterface::OnNativeCall(c.message);
        EXPECT_EQ(updates, c.updates) << c.message;
        EXPECT_EQ(IAPManager::loopCount, c.updates.empty() ? 3 : 10) << "an update restores the allowance";
        // A row without an expected line demands that no error is logged at all, which also covers
        // messages addressed to another class.
        if (*c.errorLine)
            EXPECT_TRUE(log.Has(engine::LogType::Error, c.errorLine)) << c.message;
        else
            EXPECT_EQ(log.Count(engine::LogType::Error), 0) << c.message;
        // Holds even for the row with code -1, since that message lacks its text and is dropped
        // before the code can start anything.
        EXPECT_FALSE(IAPManager::restartPending()) << c.message;
    }
}

TEST_F(Store, ErrorCodesCallTheirReceiversAndStartFailuresRestart) {
    // Being heard and being retried are separate: -1, -2 and -4 call a receiver and plan a
    // restart, -3 and -6 only call a receiver, and -5 and -7 do neither.
    struct Case {
        int code;
        int receiver;  // index into the receivers below, -1 for none
        bool restarts;
    } cases[] = {{-1, 0, true},   {-2, 1, true},  {-3, 2, false}, {-4, 3, true},
                 {-5, -1, false}, {-6, 4, false}, {-7, -1, false}};
    engine::Event<>* receivers[] = {&IAPManager::OnInitError, &IAPManager::OnSkusQueryError,
                                    &IAPManager::OnPurchaseError, &IAPManager::OnAcknowledgedError,
                                    &IAPManager::OnNoTransRestore};
    int heard[5] = {};
    engine::Connections listening;
    // The index is captured by value because the loop variable is gone when the event fires; the
    // counters are captured by reference so that the test sees the changes.
    for (int i = 0; i < 5; ++i) listening += receivers[i]->Add([&heard, i] { ++heard[i]; });
    for (const Case& c : cases) {
        std::fill(std::begin(heard), std::end(heard), 0);
        NativeInterface::OnNativeCall("IAPManager|OnError|" + std::to_string(c.code) + "|boom");
        // Compares all five counters, so a code that reaches a wrong receiver, or the right one
        // twice, fails as well.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(heard[i], i == c.receiver ? 1 : 0) << c.code;
        EXPECT_EQ(IAPManager::restartPending(), c.restarts) << c.code;
        // Clears a restart planned by this row, which the next one would otherwise find pending.
        // The receivers are then cut off and added anew, so each still counts a single call.
        engine::Application::Reset();
        IAPManager::ResetStatics();
        listening.DisconnectAll();
        for (int i = 0; i < 5; ++i) listening += receivers[i]->Add([&heard, i] { ++heard[i]; });
    }
}

TEST_F(Store, RestartsFiveSecondsApartAtMostTenTimes) {
    // A second -1 within the 5 seconds schedules nothing more.
    NativeInterface::OnNativeCall("IAPManager|OnError|-1|no service");
    engine::Application::StepFrames(60);
    NativeInterface::OnNativeCall("IAPManager|OnError|-1|no service");
    // Ends at frame 290 after the first failure, just short of the 300 that make five seconds at
    // 60 frames a second.
    engine::Application::StepFrames(4 * 60 - 10);
    EXPECT_EQ(Inits(), 0);
    // Now at frame 310, past the five seconds of the first failure. Had the second failure pushed
    // the timer back, it would run out only at frame 360 and no restart would be counted yet.
    engine::Application::StepFrames(20);
    EXPECT_EQ(Inits(), 1);
    EXPECT_EQ(IAPManager::loopCount, 9);

    // Every restart fails again: ten restarts in all, then only the log line.
    for (int i = 0; i < 15; ++i) {
        NativeInterface::OnNativeCall("IAPManager|OnError|-1|no service");
        engine::Application::StepFrames(5 * 60 + 5);
    }
    EXPECT_EQ(Inits(), 10);
    EXPECT_EQ(IAPManager::loopCount, 0);
    engine::LogCapture log;
    NativeInterface::OnNativeCall("IAPManager|OnError|-1|no service");
    EXPECT_FALSE(IAPManager::restartPending());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "IAPManager OnError: -1 - no service"));

    // A purchase update restores the allowance.
    NativeInterface::OnNativeCall("IAPManager|OnPurchasesUpdated");
    EXPECT_EQ(IAPManager::loopCount, 10);
    NativeInterface::OnNativeCall("IAPManager|OnError|-2|query");
    EXPECT_TRUE(IAPManager::restartPending());
}
