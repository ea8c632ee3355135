/*
 * Drives a static table that maps an event type to an ordered list of callbacks. AddListener
 * appends, Broadcast calls the list with its arguments, and RemoveListener takes one callback off.
 * The argument types form a shape that listeners and broadcasts of an event must share; a mismatch
 * throws an engine::Exception and leaves the table unchanged. Listen ties a callback to a
 * Connection instead, and an engine reset clears the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "frame/ComEventCenter.h"

using E = ComEventTypeEnum;

namespace {

// Turns a thrown engine::Exception into its text so that messages can be compared. A call that
// does not throw gives "no failure", and exceptions of unrelated types pass through and fail the
// test.
std::string FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const engine::Exception& e) {
        return e.what();
    }
    return "no failure";
}

TEST(ComEventCenter, EveryTypeHasItsName) {
    const std::vector<std::pair<E, std::string>> samples = {
        {E::UnlockPanelAdCallBack, "UnlockPanelAdCallBack"},
        {E::FreshCoins, "FreshCoins"},
        {E::AddItemWithBox, "AddItemWithBox"},
        {E::VideoStoreSend, "VideoStoreSend"},
        {E::addRewardParPanel, "addRewardParPanel"},
        {E::HideMianPanelModel, "HideMianPanelModel"},
        {E::PlayUpGradeFx, "PlayUpGradeFx"},
    };
    for (auto& [type, name] : samples) EXPECT_EQ(ComEventTypeName(type), name);
    // Pins the numbering: a type inserted earlier in the enum would shift this value.
    EXPECT_EQ(static_cast<int>(E::PlayUpGradeFx), 28);
    // The value after PlayUpGradeFx has no name, so its number comes back as text.
    EXPECT_EQ(ComEventTypeName(static_cast<E>(29)), "29");
}

TEST(ComEventCenter, BroadcastCallsEveryListenerInOrderOfAdding) {
    std::vector<std::string> calls;
    ComEventCenter::Broadcast(E::FreshCoins);  // nobody listens: nothing happens

    // The callbacks are kept in variables because removal goes by the callback's identity, not by
    // what its code does.
    EventCallBack<> a([&] { calls.push_back("a"); });
    EventCallBack<> b([&] { calls.push_back("b"); });
    ComEventCenter::AddListener(E::FreshCoins, a);
    ComEventCenter::AddListener(E::FreshCoins, b);
    // Adding the same callback again is allowed and makes it run twice per broadcast.
    ComEventCenter::AddListener(E::FreshCoins, a);
    ComEventCenter::Broadcast(E::FreshCoins);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    // Removing takes the last occurrence away.
    calls.clear();
    // From a, b, a the last a goes, leaving a, b; taking the first one would have left b, a.
    ComEventCenter::RemoveListener(E::FreshCoins, a);
    ComEventCenter::Broadcast(E::FreshCoins);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    // A callback made separately from the same code is another callback: removing it changes nothing.
    calls.clear();
    // The event has an entry and the shape fits, so an unknown callback is passed over silently
    // rather than reported as a failure.
    ComEventCenter::RemoveListener(E::FreshCoins, EventCallBack<>([&] { calls.push_back("a"); }));
    ComEventCenter::Broadcast(E::FreshCoins);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST(ComEventCenter, ArgumentsReachTheListeners) {
    int gotInt = 0;
    engine::GameObject* gotObject = nullptr;
    int gotKind = 0;
    EventCallBack<int, engine::GameObject*, int> withBox([&](int id, engine::GameObject* box, int kind) {
        gotInt = id;
        gotObject = box;
        gotKind = kind;
    });
    ComEventCenter::AddListener(E::AddItemWithBox, withBox);
    engine::GameObject* box = engine::GameObject::Create("Box");
    // The types of these arguments, int, GameObject* and int, make up the shape that has to match
    // the listener's.
    ComEventCenter::Broadcast(E::AddItemWithBox, 7, box, 2);
    EXPECT_EQ(gotInt, 7);
    EXPECT_EQ(gotObject, box);
    EXPECT_EQ(gotKind, 2);

    std::string five;
    EventCallBack<int, int, int, int, int> fiveArgs(
        [&](int a, int b, int c, int d, int e) { five = std::to_string(a + b + c + d + e); });
    ComEventCenter::AddListener(E::AirDropAdGet, fiveArgs);
    ComEventCenter::Broadcast(E::AirDropAdGet, 1, 2, 3, 4, 5);
    // 1 + 2 + 3 + 4 + 5 is 15, so a lost argument would show in the sum.
    EXPECT_EQ(five, "15");
}

TEST(ComEventCenter, RemovingTheLastCallbackDropsTheEntry) {
    EventCallBack<bool> cb([](bool) {});
    ComEventCenter::AddListener(E::setRedPoint, cb);
    ComEventCenter::RemoveListener(E::setRedPoint, cb);
    EXPECT_FALSE(ComEventCenter::HasEntry(E::setRedPoint));
    // With the entry gone, a second removal fails for lack of the event, whereas a broadcast to it
    // stays quiet.
    EXPECT_EQ(FailureOf([&] { ComEventCenter::RemoveListener(E::setRedPoint, cb); }),
              "移除监听错误：没有事件码setRedPoint");
    ComEventCenter::Broadcast(E::setRedPoint, true);  // no entry: nothing happens
}

TEST(ComEventCenter, ShapeMismatchesFailWithTheirTextsAndChangeNothing) {
    int calls = 0;
    EventCallBack<int> onInt([&](int) { ++calls; });
    EventCallBack<bool> onBool([](bool) {});
    // This first listener fixes the event's shape as a single int for the calls below.
    ComEventCenter::AddListener(E::Set3DItem, onInt);

    EXPECT_EQ(
        FailureOf([&] { ComEventCenter::AddListener(E::Set3DItem, onBool); }),
        "尝试为事件Set3DItem添加不同类型的委托，当前事件所对应的委托是EventCallBack<int>，要添加的委托类型为"
        "EventCallBack<bool>");
    EXPECT_EQ(FailureOf([&] { ComEventCenter::RemoveListener(E::Set3DItem, onBool); }),
              "移除监听错误：尝试为事件Set3DItem移除不同类型的委托，当前委托类型为EventCallBack<int>"
              "，要移除的委托类型为"
              "EventCallBack<bool>");
    // A bool would convert to int in a plain C++ call, but here the types must match exactly.
    EXPECT_EQ(FailureOf([&] { ComEventCenter::Broadcast(E::Set3DItem, true); }),
              "广播事件错误：事件Set3DItem对应委托具有不同的类型");
    // Passing no arguments is a shape of its own and does not fit a listener that takes an int.
    EXPECT_EQ(FailureOf([&] { ComEventCenter::Broadcast(E::Set3DItem); }),
              "广播事件错误：事件Set3DItem对应委托具有不同的类型");

    ComEventCenter::Broadcast(E::Set3DItem, 3);
    EXPECT_EQ(calls, 1) << "the table is as it was before the failing calls";
}

TEST(ComEventCenter, ListenersChangedDuringABroadcastCountFromTheNextOne) {
    std::vector<std::string> calls;
    EventCallBack<> late([&] { calls.push_back("late"); });
    EventCallBack<> second([&] { calls.push_back("second"); });
    EventCallBack<> first([&] {
        calls.push_back("first");
        // The running broadcast keeps to the listeners it started with: late is not called yet,
        // and second still is, although it has just been removed. Afterwards the table holds first
        // and late.
        ComEventCenter::AddListener(E::OpenRewardBox, late);
        ComEventCenter::RemoveListener(E::OpenRewardBox, second);
    });
    ComEventCenter::AddListener(E::OpenRewardBox, first);
    ComEventCenter::AddListener(E::OpenRewardBox, second);
    ComEventCenter::Broadcast(E::OpenRewardBox);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(ComEventCenter, AListenedCallbackGoesWithItsConnectionAndSurvivesNoRestart) {
    std::vector<std::string> calls;
    EventCallBack<int> kept([&](int v) { calls.push_back("kept " + std::to_string(v)); });
    ComEventCenter::AddListener(E::FreshCoins, kept);
    {
        // The connection must be held in a variable, since its end takes the callback off; here
        // that happens when the block closes.
        engine::Connection c = ComEventCenter::Listen(E::FreshCoins, EventCallBack<int>([&](int v) {
                                                          calls.push_back("scoped " + std::to_string(v));
                                                      }));
        EXPECT_TRUE(c.connected());
        ComEventCenter::Broadcast(E::FreshCoins, 1);
    }
    ComEventCenter::Broadcast(E::FreshCoins, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept 1", "scoped 1", "kept 2"}));

    // A restart clears the table; the same callback listened again afterwards is not taken off by the
    // connection made before the restart.
    EventCallBack<> shared([&] { calls.push_back("shared"); });
    engine::Connection before = ComEventCenter::Listen(E::OpenRewardBox, shared);
    engine::Application::Reset();
    EXPECT_FALSE(before.connected());
    ComEventCenter::AddListener(E::OpenRewardBox, shared);
    // The connection belongs to the listening that the reset ended. Disconnecting it must not
    // remove the later AddListener entry, even though both hold the same callback.
    before.disconnect();
    calls.clear();
    ComEventCenter::Broadcast(E::OpenRewardBox);
    EXPECT_EQ(calls, std::vector<std::string>{"shared"});
}

}  // namespace
