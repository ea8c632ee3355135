/*
 * Checks what a Connection promises its holder: the listener stays attached while the connection
 * lasts, and either side may go first. Sources() puts event, widget, scene, messenger and log
 * listeners behind one shape, so the first two tests run the same script against them. The later
 * tests take single cases: handlers that disconnect, add or destroy during a call, copied buttons
 * and connection lists, stacked log redirects and a messenger channel that comes back. Listeners
 * write to locals by reference, so those counters and lists are declared ahead of the connections.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Scene.h"
#include "engine/services/ServiceLog.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// One kind of listener source: how to listen with a counter, make the source fire, and make it go away
// (empty for the process-wide ones).
struct Source {
    const char* name;
    // The listener keeps a reference to heard, so the returned connection has to end before the
    // counter does.
    std::function<Connection(int& heard)> listen;
    std::function<void()> fire;
    // Once this has run, the entry's other functions are not to be called again: for the plain
    // event they would dereference an emptied pointer.
    std::function<void()> destroy;
};

std::vector<Source> Sources() {
    // std::function needs copyable captures and a unique_ptr is not copyable, so the three
    // functions share it through an outer shared_ptr. Resetting the inner pointer destroys the
    // event while the shared slot stays valid.
    auto event = std::make_shared<std::unique_ptr<Event<int>>>(std::make_unique<Event<int>>());
    auto button = std::make_shared<Ref<Button>>(GameObject::Create("Ok")->AddComponent<Button>());
    return {
        {"event", [event](int& n) { return (*event)->Add([&n](int) { ++n; }); },
         [event] { (*event)->Invoke(1); }, [event] { event->reset(); }},
        {"widget event", [button](int& n) { return (*button)->onClick.AddListener([&n] { ++n; }); },
         [button] { (*button)->onClick.Invoke(); },
         [button] {
             Destroy(&(*button)->gameObject());
             Application::Step(0.1f);  // the frame frees it
         }},
        {"scene event",
         [](int& n) {
             return SceneManager::sceneLoading().Add([&n](const std::string&, LoadSceneMode) { ++n; });
         },
         [] { SceneManager::sceneLoading().Invoke("Any", LoadSceneMode::Additive); },
         [] { Application::Reset(); }},
        {"broadcaster", [](int& n) { return Messenger::Listen("PING", [&n] { ++n; }); },
         [] { Messenger::Broadcast("PING"); }, [] { Messenger::Cleanup(); }},
        {"log redirect", [](int& n) { return Debug::Redirect([&n](const LogEntry&) { ++n; }); },
         [] { Debug::Log("line"); }, nullptr},
        {"service log", [](int& n) { return ServiceLog::Watch([&n](const ServiceCall&) { ++n; }); },
         [] { ServiceLog::Record("ads", "Show", {}); }, nullptr},
    };
}

// Over the five fires heard reads 1, 1, 2, 2, 3, so a lost listener or one that stays too long
// shows at the very next check.
TEST(Connection, EverySourceKeepsItsListenerWhileTheConnectionLasts) {
    for (const Source& s : Sources()) {
        SCOPED_TRACE(s.name);
        int heard = 0;
        {
            Connection c = s.listen(heard);
            EXPECT_TRUE(c.connected());
            s.fire();
            EXPECT_EQ(heard, 1);
        }
        s.fire();
        EXPECT_EQ(heard, 1) << "the listener went with its connection";

        Connection kept = s.listen(heard);
        Connection moved = std::move(kept);
        EXPECT_FALSE(kept.connected());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
        s.fire();
        EXPECT_EQ(heard, 2) << "a moved connection keeps the listener";
        // Called twice on purpose: a repeated disconnect has to be a harmless no-op.
        moved.disconnect();
        moved.disconnect();
        EXPECT_FALSE(moved.connected());
        s.fire();
        EXPECT_EQ(heard, 2);

        Connection replaced = s.listen(heard);
        // The right side is connected before the assignment drops the old listener, so two exist
        // for a moment. One fire may then add just one.
        replaced = s.listen(heard);
        s.fire();
        EXPECT_EQ(heard, 3) << "assigning a connection drops the listener it held";
    }
}

TEST(Connection, ASourceThatGoesFirstLeavesItsConnectionsHarmless) {
    for (const Source& s : Sources()) {
        if (!s.destroy) continue;
        SCOPED_TRACE(s.name);
        int heard = 0;
        Connection c = s.listen(heard);
        // c is still in scope, so its destructor also runs after the source has gone, on top of
        // the explicit disconnect.
        s.destroy();
        EXPECT_FALSE(c.connected());
        c.disconnect();  // under ASan: no use of the gone source
    }
}

TEST(Connection, HandlersChangedDuringInvokeFollowTheSnapshotRule) {
    Event<> ev;
    std::vector<std::string> calls;
    // Declared before first because its handler captures both by reference; they are empty until
    // assigned.
    Connection second, late;
    Connection first = ev.Add([&] {
        calls.push_back("first");
        first.disconnect();  // itself, while it runs
        second.disconnect();
        // Runs after the handler has disconnected itself, so its captures must stay alive until it
        // returns. The added listener waits for the next Invoke.
        late = ev.Add([&] { calls.push_back("late"); });
    });
    second = ev.Add([&] { calls.push_back("second"); });
    Connection third = ev.Add([&] { calls.push_back("third"); });
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST(Connection, AHandlerMayDestroyTheEventItRunsFrom) {
    auto ev = std::make_unique<Event<>>();
    int after = 0;
    // Invoke is still on the stack when its event is deleted, so it must not touch the event's
    // members after this handler returns.
    Connection killer = ev->Add([&] { ev.reset(); });
    Connection later = ev->Add([&] { ++after; });
    ev->Invoke();
    EXPECT_EQ(after, 0) << "the handlers of a gone event do not run";
    EXPECT_FALSE(later.connected());
}

TEST(Connection, ADisconnectingHandlerMayOwnItsConnection) {
    Event<> ev;
    auto holder = std::make_shared<Connection>();
    int runs = 0;
    *holder = ev.Add([holder, &runs] {
        ++runs;
        holder->disconnect();  // drops the last other owner of this lambda's captures
    });
    std::weak_ptr<Connection> watch = holder;
    // The lambda's capture is now the sole owner, so the connection lives inside the handler it
    // controls until the first Invoke breaks that cycle.
    holder.reset();
    ev.Invoke();
    ev.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(watch.expired());
}

TEST(Connection, AnInstantiatedButtonStartsWithoutTheOriginalsListeners) {
    GameObject* original = GameObject::Create("Ok");
    auto* button = original->AddComponent<Button>();
    int clicks = 0;
    Connection c = button->onClick.AddListener([&] { ++clicks; });
    GameObject* copy = Instantiate(original);
    auto* copied = copy->GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->onClick.GetListenerCount(), 0);
    copied->onClick.Invoke();
    EXPECT_EQ(clicks, 0);
    int copyClicks = 0;
    Connection mine = copied->onClick.AddListener([&] { ++copyClicks; });
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(copyClicks, 0);
}

TEST(Connection, ComponentConnectionsCopyAsNone) {
    Event<> ev;
    int heard = 0;
    Connections kept;
    kept += ev.Add([&] { ++heard; });
    Connections copy(kept);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(kept.size(), 1u);
    kept.DisconnectAll();
    // copy is still in scope here, so a zero count also shows that it holds no listener.
    ev.Invoke();
    EXPECT_EQ(heard, 0);
}

TEST(Connection, LogRedirectsEndInAnyOrder) {
    std::vector<std::string> a, b, base;
    Debug::SetSink([&](const LogEntry& e) { base.push_back(e.message); });
    Connection first = Debug::Redirect([&](const LogEntry& e) { a.push_back(e.message); });
    Connection second = Debug::Redirect([&](const LogEntry& e) { b.push_back(e.message); });
    // The newest redirect takes the line alone: "1" reaches b, and neither a nor base sees it.
    Debug::Log("1");
    first.disconnect();  // not the latest: the latest keeps the lines
    Debug::Log("2");
    second.disconnect();
    Debug::Log("3");
    // The sink set above writes to the local base, so it is replaced before that vector goes out
    // of scope.
    Debug::SetSink([](const LogEntry&) {});
    EXPECT_EQ(a, std::vector<std::string>{});
    EXPECT_EQ(b, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(base, std::vector<std::string>{"3"});
}

TEST(Connection, ALogRedirectMayEndItselfFromItsSink) {
    std::vector<std::string> lines;
    Connection c;
    c = Debug::Redirect([&](const LogEntry& e) {
        lines.push_back(e.message);
        c.disconnect();
    });
    Debug::Log("once");
    Debug::Log("twice");
    EXPECT_EQ(lines, std::vector<std::string>{"once"});
}

TEST(Connection, BroadcasterConnectionsOutliveTheirChannel) {
    int first = 0, second = 0;
    Connection c = Messenger::Listen("CH", [&](int) { ++first; });
    Messenger::Cleanup();  // a single scene load drops the channel
    EXPECT_FALSE(c.connected());
    // The channel comes back with another signature; the old connection must not touch the new listener.
    Connection d = Messenger::Listen("CH", [&](const std::string&) { ++second; });
    // The name is in use again, so finding the channel by name alone would not tell the stale
    // connection from the live one.
    c.disconnect();
    Messenger::Broadcast("CH", std::string("x"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Messenger::ListenerCount("CH"), 1);
}

}  // namespace
