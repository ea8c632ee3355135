/*
 * Checks Messenger, which runs the listeners added under a channel name when that name is
 * broadcast. A channel takes its signature from its current listeners, and adding or broadcasting
 * with other argument types throws an Exception. The channels are global: a single scene load
 * drops those not marked permanent, while an additive load keeps them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Scene.h"

using namespace engine;

namespace {
// Runs fn and returns the text of the engine Exception it throws. Any other exception type passes
// through and fails the calling test.
std::string ThrownText(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}
}  // namespace

TEST(Messenger, DeliversZeroToThreeArguments) {
    std::vector<std::string> got;
    Messenger::AddListener("none", [&] { got.push_back("none"); });
    Messenger::AddListener("one", [&](const std::string& s) { got.push_back(s); });
    Messenger::AddListener("two", [&](int a, int b) { got.push_back(std::to_string(a * b)); });
    Messenger::AddListener("three", [&](int a, float b, std::string c) {
        // Multiplying by 10 and cutting to int turns 2.5 into "25", which avoids the trailing
        // zeros of a printed float.
        got.push_back(std::to_string(a) + "/" + std::to_string(static_cast<int>(b * 10)) + "/" + c);
    });
    Messenger::Broadcast("none");
    Messenger::Broadcast("one", "UI_OPEN");  // a literal reaches a string listener
    Messenger::Broadcast("two", 6, 7);
    std::string text = "c";
    Messenger::Broadcast("three", 1, 2.5f, text);
    EXPECT_EQ(got, (std::vector<std::string>{"none", "UI_OPEN", "42", "1/25/c"}));
}

TEST(Messenger, EveryListenerOfAChannelRunsInOrder) {
    std::string order;
    Messenger::AddListener("ch", [&](int v) { order += "a" + std::to_string(v); });
    Messenger::AddListener("ch", [&](int v) { order += "b" + std::to_string(v); });
    // Joining into one string makes the order visible: the reverse order would read "b3a3".
    Messenger::Broadcast("ch", 3);
    EXPECT_EQ(order, "a3b3");
}

TEST(Messenger, SignatureMismatchesThrowWithClearText) {
    // This listener fixes the channel's signature as void(int), which the cases below then break
    // in three ways.
    Messenger::AddListener("UI_OPEN", [](int) {});
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string text;
    };
    const Case cases[] = {
        {"listener", [] { Messenger::AddListener("UI_OPEN", [](const std::string&) {}); },
         "Attempting to add listener with inconsistent signature for message \"UI_OPEN\". Current listeners "
         "have "
         "type void(int) and listener being added has type void(string)"},
        {"broadcast without argument", [] { Messenger::Broadcast("UI_OPEN"); },
         "Broadcasting message \"UI_OPEN\" but listeners have a different signature than the broadcaster. "
         "Listeners have type void(int) and the broadcast has type void()"},
        {"broadcast of other types", [] { Messenger::Broadcast("UI_OPEN", 1, 2); },
         "Broadcasting message \"UI_OPEN\" but listeners have a different signature than the broadcaster. "
         "Listeners have type void(int) and the broadcast has type void(int, int)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ThrownText(c.call), c.text);
    }
    // The refused AddListener must not have left its listener behind.
    EXPECT_EQ(Messenger::ListenerCount("UI_OPEN"), 1);
}

TEST(Messenger, ChannelsNobodyListensToDoNothing) {
    // Without listeners there is no signature to compare with, so any arguments are accepted.
    EXPECT_NO_THROW(Messenger::Broadcast("nobody"));
    EXPECT_NO_THROW(Messenger::Broadcast("nobody", 1, std::string("x")));
    // A channel whose last listener left takes a new signature.
    int id = Messenger::AddListener("reuse", [](int) {});
    Messenger::RemoveListener("reuse", id);
    // Removing the same id a second time does nothing.
    Messenger::RemoveListener("reuse", id);
    EXPECT_NO_THROW(Messenger::Broadcast("reuse", 1.5f));
    bool got = false;
    Messenger::AddListener("reuse", [&](float) { got = true; });
    Messenger::Broadcast("reuse", 1.5f);
    EXPECT_TRUE(got);
}

TEST(Messenger, ListenersChangedDuringABroadcast) {
    std::vector<std::string> calls;
    // The ids are known only once AddListener returns, so the listeners capture these variables by
    // reference and read them during the broadcast.
    int second = 0;
    int self = 0;
    self = Messenger::AddListener("ev", [&] {
        calls.push_back("self");
        Messenger::RemoveListener("ev", self);
    });
    Messenger::AddListener("ev", [&] {
        calls.push_back("first");
        Messenger::RemoveListener("ev", second);
        Messenger::AddListener("ev", [&] { calls.push_back("late"); });
    });
    second = Messenger::AddListener("ev", [&] { calls.push_back("second"); });
    // "self" removes itself while running and the next listener still gets its turn. "first"
    // removes "second" before it is reached, and the "late" it adds has to wait for the next
    // broadcast.
    Messenger::Broadcast("ev");
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "first"}));
    calls.clear();
    // "first" adds another "late" here, which waits again, so the one from the first round is
    // heard alone.
    Messenger::Broadcast("ev");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Messenger, SingleSceneLoadDropsAllButPermanentChannels) {
    int fromScene = 0;
    SceneManager::Register("MessengerScene", [&](Scene) {
        // Made by the new scene: it is added after the clean-up, so it stays.
        Messenger::AddListener("scene", [&] { ++fromScene; });
    });
    int kept = 0, dropped = 0;
    Messenger::AddListener("REFRESH_LAST_AD_TIME", [&] { ++kept; });
    Messenger::MarkAsPermanent("REFRESH_LAST_AD_TIME");
    Messenger::AddListener("temp", [&] { ++dropped; });

    // The scene's builder runs here too and adds a listener to "scene". The single load below
    // drops that one before the builder adds its own, so fromScene ends at 1 and not 2.
    SceneManager::LoadScene("MessengerScene", LoadSceneMode::Additive);
    EXPECT_TRUE(Messenger::HasListeners("temp"));

    SceneManager::LoadScene("MessengerScene");
    Messenger::Broadcast("REFRESH_LAST_AD_TIME");
    Messenger::Broadcast("temp");
    Messenger::Broadcast("scene");
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(fromScene, 1);
}

TEST(Messenger, CleanupStillRunsAtSceneLoadsAfterAReset) {
    Messenger::AddListener("before", [] {});
    // The reset empties the channels itself. What must survive it is the link to scene loading,
    // which the load below shows by dropping "after".
    Application::Reset();
    EXPECT_FALSE(Messenger::HasListeners("before"));
    SceneManager::Register("MessengerScene2", [](Scene) {});
    Messenger::AddListener("after", [] {});
    SceneManager::LoadScene("MessengerScene2");
    EXPECT_FALSE(Messenger::HasListeners("after"));
}
