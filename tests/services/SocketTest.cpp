// The socket client against a loopback listener, and the record-upload hook.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "LocalGameServer.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/net/LocalServers.h"
#include "engine/net/TcpClient.h"
#include "services/SocketEngine.h"

using nettest::RawListener;
using svctest::StepUntil;

namespace {
std::string ReadLine(int fd) {
    std::string got;
    char c;
    while (::recv(fd, &c, 1, 0) == 1 && c != '\n') got += c;
    return got;
}
}  // namespace

TEST(SocketClient, ConnectReceiveOnTheMainThreadSendAndServerClose) {
    std::mutex m;
    std::string heard;
    RawListener server([&](int fd) {
        RawListener::SendAll(fd, "early\n");
        std::string line = ReadLine(fd);  // the client says it is ready
        RawListener::SendAll(fd, "rec_0001.bin\n");
        std::string reply = ReadLine(fd);
        std::lock_guard<std::mutex> lock(m);
        heard = line + "|" + reply;
    });  // then the server closes

    SocketEngine socket;
    engine::LogCapture log;
    socket.OnLogin({"127.0.0.1", server.port()});
    EXPECT_EQ(socket.endPoint().port, server.port());
    ASSERT_TRUE(StepUntil([&] { return socket.Conn()->isConnected(); }));
    EXPECT_TRUE(log.Has(engine::LogType::Log, "Connect to the Server."));

    // "early" arrives before anyone listens and is dropped.
    svctest::StepFor(0.1);
    std::vector<std::string> got;
    bool onMain = true;
    auto main = std::this_thread::get_id();
    socket.Socket_OnReceive = [&](const std::string& msg) {
        got.push_back(msg);
        onMain = onMain && std::this_thread::get_id() == main;
    };
    EXPECT_TRUE(socket.OnSend("ready"));
    ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got, std::vector<std::string>{"rec_0001.bin"});
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(socket.OnSend("done rec_0001.bin"));
    ASSERT_TRUE(StepUntil([&] {
        std::lock_guard<std::mutex> lock(m);
        return !heard.empty();
    }));
    EXPECT_EQ(heard, "ready|done rec_0001.bin");

    // The server's close is swallowed quietly.
    ASSERT_TRUE(StepUntil([&] { return socket.Conn()->state() == engine::TcpClient::State::Closed; }));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_THROW(socket.Reset(), engine::Exception);
}

TEST(SocketClient, RefusedConnectionIsSwallowed) {
    SocketEngine socket;
    EXPECT_FALSE(socket.OnSend("before login")) << "no connection yet";
    engine::LogCapture log;
    socket.OnLogin({"127.0.0.1", nettest::ClosedPort()});
    ASSERT_TRUE(StepUntil([&] { return socket.Conn()->state() == engine::TcpClient::State::Failed; }));
    EXPECT_FALSE(socket.OnSend("x"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST(SocketClient, ReceiverGoneBeforeTheQueuedCallRuns) {
    int calls = 0;
    {
        SocketEngine socket;
        socket.Socket_OnReceive = [&](const std::string&) { ++calls; };
        socket.OnData("late");
    }
    engine::Application::StepFrames(3);
    EXPECT_EQ(calls, 0);
}

TEST(RecordUpload, CompletesOnTheMainThreadWithoutARecord) {
    bool done = false;
    auto main = std::this_thread::get_id();
    bool onMain = false;
    UploadToServer::upload({}, 30, "rec.bin", [&] {
        done = true;
        onMain = std::this_thread::get_id() == main;
    });
    EXPECT_FALSE(done) << "in a later frame";
    engine::Application::StepFrames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(onMain);
}
