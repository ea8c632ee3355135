/*
 * Runs a TcpClient against a handler thread on loopback and checks which events come out, in what
 * order and on which thread. A Transcript is attached before Connect so that it hears the first
 * event, and frames are then stepped until the client or the server reaches the awaited point.
 * Another 0.1 seconds of stepping gives a stray or repeated event time to show up before the final
 * check.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "LocalServers.h"
#include "engine/net/TcpClient.h"

namespace {
using namespace engine;
using nettest::RawListener;

// Everything a client reported, in order, and on which thread.
struct Transcript {
    std::vector<std::string> events;
    bool onMainThread = true;
    engine::Connections heard;
    void Attach(TcpClient& c) {
        auto main = std::this_thread::get_id();
        // Each callback keeps its own copy of `mark`, which holds `this`, so the Transcript must
        // stay at its address while connected. The `&&` makes a miss stick: one event on another
        // thread leaves `onMainThread` false.
        auto mark = [this, main](std::string e) {
            onMainThread = onMainThread && std::this_thread::get_id() == main;
            events.push_back(std::move(e));
        };
        heard += c.onConnected.Add([mark] { mark("connected"); });
        heard += c.onReceived.Add([mark](const std::string& t) { mark("text:" + t); });
        heard += c.onClosed.Add([mark] { mark("closed"); });
        heard += c.onError.Add([mark](const std::string&) { mark("error"); });
    }
};

TEST(ThreadsTcp, ReceivesSendsAndSeesTheServerClose) {
    // Declared before the server, so the server's destructor joins its thread before this flag
    // goes away.
    std::atomic<bool> gotPing{false};
    RawListener server([&](int fd) {
        // "hello" is a whole line, while "wor" has to wait for "ld\n" and come out as one "world",
        // with no line ending left in the text.
        RawListener::SendAll(fd, "hello\r\nwor");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        RawListener::SendAll(fd, "ld\n");
        std::string in;
        char buf[64];
        while (in.find('\n') == std::string::npos) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            in.append(buf, static_cast<std::size_t>(n));
        }
        // Stored before "pong" is sent and the socket closed, so it is settled once the client has
        // seen the close.
        gotPing = in == "ping\n";
        RawListener::SendAll(fd, "pong\n");
    });
    TcpClient client;
    client.framing = TcpClient::Framing::Lines;
    Transcript t;
    t.Attach(client);
    client.Connect("127.0.0.1", server.port());
    EXPECT_EQ(client.state(), TcpClient::State::Connecting);
    ASSERT_TRUE(nettest::StepUntil([&] { return client.isConnected(); }));
    EXPECT_TRUE(client.Send("ping\n"));
    ASSERT_TRUE(nettest::StepUntil([&] { return client.state() == TcpClient::State::Closed; }));
    nettest::StepUntil([] { return false; }, 0.1);
    EXPECT_TRUE(gotPing);
    EXPECT_EQ(t.events,
              (std::vector<std::string>{"connected", "text:hello", "text:world", "text:pong", "closed"}));
    EXPECT_TRUE(t.onMainThread);
    EXPECT_FALSE(client.Send("late"));
}

TEST(ThreadsTcp, RefusedConnectionIsOneError) {
    TcpClient client;
    Transcript t;
    t.Attach(client);
    client.Connect("127.0.0.1", nettest::ClosedPort());
    ASSERT_TRUE(nettest::StepUntil([&] { return client.state() == TcpClient::State::Failed; }));
    nettest::StepUntil([] { return false; }, 0.1);
    EXPECT_EQ(t.events, (std::vector<std::string>{"error"}));
}

TEST(ThreadsTcp, ChunksAndCloseFromThisSide) {
    std::atomic<bool> sawEnd{false};
    RawListener server([&](int fd) {
        RawListener::SendAll(fd, "abc");
        char buf[16];
        while (::recv(fd, buf, sizeof buf, 0) > 0) {
        }
        sawEnd = true;
    });
    TcpClient client;
    Transcript t;
    t.Attach(client);
    client.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(nettest::StepUntil([&] { return t.events.size() >= 2; }));
    EXPECT_EQ(t.events, (std::vector<std::string>{"connected", "text:abc"}));
    client.Close();
    ASSERT_TRUE(nettest::StepUntil([&] { return sawEnd.load(); }));
    nettest::StepUntil([] { return false; }, 0.1);
    EXPECT_EQ(t.events.size(), 2u);  // closing here reports nothing more
}

}  // namespace
