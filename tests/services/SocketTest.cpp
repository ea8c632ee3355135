// The socket client against a loopback listener, and the record-upload hook.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "LocalGameServer.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "engine/Object.h"
#include "engine/net/LocalServers.h"
#include "engine/net/TcpClient.h"
#include "match/TouchMove_Exporter.h"
#include "match/WatchMatchExporter.h"
#include "match/WatchMatchImporter.h"
#include "services/ServiceSettings.h"
#include "services/SocketEngine.h"
#include "services/UploadToServer.h"

using nettest::RawListener;
using svctest::StepUntil;

namespace {
// Takes one byte at a time so that nothing after the newline is swallowed; the next call starts at
// the next line. The newline itself is dropped, and a closed or failed connection ends the line
// with whatever has arrived.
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
    // Runs beside the test, not on its thread, which is why the text it leaves in heard is guarded
    // by a mutex.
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
    // Does not wait for the connection: the state has to be watched while frames are stepped.
    socket.OnLogin({"127.0.0.1", server.port()});
    EXPECT_EQ(socket.endPoint().port, server.port());
    ASSERT_TRUE(StepUntil([&] { return socket.Conn()->isConnected(); }));
    EXPECT_TRUE(log.Has(engine::LogType::Log, "Connect to the Server."));

    // "early" arrives before anyone listens and is dropped.
    svctest::StepFor(0.1);
    std::vector<std::string> got;
    // Stays false once a single message has come in on another thread, because each call combines
    // its result with the earlier ones.
    bool onMain = true;
    auto main = std::this_thread::get_id();
    // Set only after the pause above. With a receiver in place earlier, "early" would land in the
    // list too and the comparison with a single message would fail.
    socket.Socket_OnReceive = [&](const std::string& msg) {
        got.push_back(msg);
        onMain = onMain && std::this_thread::get_id() == main;
    };
    // The server holds back the record name until it has read this line, so the name cannot arrive
    // before the receiver is set. OnSend supplies the newline that ends the line on the server's
    // side.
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
    // Reset throws, here on a connection the server has already closed, so it cannot serve as a
    // quiet clean-up.
    EXPECT_THROW(socket.Reset(), engine::Exception);
}

TEST(SocketClient, RefusedConnectionIsSwallowed) {
    SocketEngine socket;
    EXPECT_FALSE(socket.OnSend("before login")) << "no connection yet";
    engine::LogCapture log;
    socket.OnLogin({"127.0.0.1", nettest::ClosedPort()});
    // A connection that was never made ends as Failed, while one the server ended is Closed;
    // neither writes an error line.
    ASSERT_TRUE(StepUntil([&] { return socket.Conn()->state() == engine::TcpClient::State::Failed; }));
    EXPECT_FALSE(socket.OnSend("x"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST(SocketClient, ReceiverGoneBeforeTheQueuedCallRuns) {
    // Declared outside the inner block so that the receiver's reference to it stays valid after
    // the socket is gone.
    int calls = 0;
    {
        SocketEngine socket;
        socket.Socket_OnReceive = [&](const std::string&) { ++calls; };
        // Only queues the message for a later frame. The socket is destroyed before that frame
        // comes, so the queued call must notice this and leave the receiver alone.
        socket.OnData("late");
    }
    engine::Application::StepFrames(3);
    EXPECT_EQ(calls, 0);
}

TEST(RecordUpload, CompletesOnTheMainThreadWithoutARecord) {
    // The uploaded flag starts as true, the opposite of the expected result, so the final check
    // proves that the callback wrote it.
    bool done = false, uploaded = true;
    auto main = std::this_thread::get_id();
    bool onMain = false;
    // Even with nothing to send and nowhere to send it, the callback still comes, with false; a
    // caller waiting for it is not left hanging.
    UploadToServer::upload({}, 30, "rec.bin", [&](bool ok) {
        done = true;
        uploaded = ok;
        onMain = std::this_thread::get_id() == main;
    });
    EXPECT_FALSE(done) << "in a later frame";
    engine::Application::StepFrames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(uploaded) << "no record server is set";
}

TEST(RecordUpload, AWrittenRecordReachesTheRecordServerWhenOneIsSet) {
    svctest::LocalGameServer server;
    server.Script("/up/records", {{200, "OK"}});
    tarnix::ServiceSettings::current().recordServer = server.Base("/up");
    // Holds a zero byte and 0xff to show that the body is sent by its length and as raw bytes:
    // treated as C text, it would end after the first byte.
    const std::vector<std::uint8_t> record = {0x0a, 0x00, 0xff, 0x42};
    std::optional<bool> result;
    // From a worker thread, as the exporter calls it once the file is written.
    std::thread([&] {
        UploadToServer::upload(record, 30, "/data/Rec/6383#2.so", [&](bool ok) { result = ok; });
    }).join();
    ASSERT_TRUE(svctest::StepUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    auto seen = server.seen("/up/records");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, std::string(record.begin(), record.end()));
    EXPECT_EQ(seen[0].contentType, "application/octet-stream");
    // The name also contains "#", which would start the fragment part of an address if it were
    // sent unencoded, so a full match shows that it was escaped.
    EXPECT_EQ(seen[0].params.find("name")->second, "6383#2.so") << "the file name only, no folders";
    EXPECT_EQ(seen[0].params.find("fps")->second, "30");

    // A server that refuses: the caller hears of it, once.
    server.Script("/up/records", {{500, "busy"}});
    engine::LogCapture log;
    std::optional<bool> refused;
    UploadToServer::upload(record, 30, "a.so", [&](bool ok) { refused = ok; });
    ASSERT_TRUE(svctest::StepUntil([&] { return refused.has_value(); }));
    // The variable holds the ok flag handed to the callback, so false is what marks the refusal.
    EXPECT_FALSE(*refused);
    EXPECT_TRUE(log.Contains("record: the upload of a.so failed"));
    tarnix::ServiceSettings::Reset();
}

TEST(RecordUpload, TheMatchRecordExporterUploadsTheRecordItWrote) {
    svctest::LocalGameServer server;
    server.Script("/up/records", {{200, "OK"}});
    tarnix::ServiceSettings::current().recordServer = server.Base("/up");
    auto& rec = Zt::Record::WatchMatchExporter::getInstance();
    rec.ResetSources();
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("skarnwell-upload-" + std::to_string(::getpid()));
    std::string written;
    // Runs the job at once instead of on a worker, so the file is written and its path reported by
    // the time MatchEnd returns. That is why the path can be checked below without stepping
    // frames.
    rec.runAsync = [](std::function<void()> job) {
        job();
        return true;
    };
    rec.unixMillis = [] { return 1767139200000LL; };
    rec.folder = [&] { return dir.string(); };
    rec.written = [&](const std::string& path, bool ok) {
        if (ok) written = path;
    };
    rec.MatchBegin({1, 2, 3, 4, 12, 777});
    rec.MatchEnd();
    ASSERT_FALSE(written.empty());
    ASSERT_TRUE(svctest::StepUntil([&] { return !server.seen("/up/records").empty(); }));
    std::string bytes;
    bool missing = false;
    ASSERT_TRUE(engine::ReadWholeFile(written, bytes, missing));
    auto seen = server.seen("/up/records");
    EXPECT_EQ(seen[0].body, bytes) << "the record as written";
    EXPECT_EQ(seen[0].params.find("name")->second, std::filesystem::path(written).filename().string());
    // The exporter is shared and outlives this test, while its sources refer to the local dir and
    // written; they must be dropped before those variables go away.
    rec.ResetSources();
    std::error_code ec;
    // This form reports trouble through the error code instead of throwing, so a failed clean-up
    // does not fail the test.
    std::filesystem::remove_all(dir, ec);
    tarnix::ServiceSettings::Reset();
}
