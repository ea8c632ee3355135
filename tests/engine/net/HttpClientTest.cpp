/*
 * Sends requests to servers that run inside the test process on the loopback address and checks
 * what HttpClient hands back. LocalHttp serves proper replies from its own thread, and RawListener
 * sends broken ones byte by byte. Results reach the callbacks as frames are stepped on the test's
 * thread, so a test sends, steps until its condition holds and then looks at the Outcome. The last
 * parts cover the blocking form, the shortening of answers for the log, aborts and resets, and
 * reading local files.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "LocalServers.h"
#include "engine/net/HttpClient.h"

// Debian ships cpp-httplib as a prebuilt library the thread sanitizer cannot see into; its own thread
// pool's locking then reads as races. Only reports whose stack is inside that library are silenced.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() {
    // The sanitizer's runtime looks this function up by its plain C name, hence the linkage above.
    return "race:libcpp-httplib.so\n";
}
#endif

namespace {
using namespace engine;
using nettest::RawListener;

// A cpp-httplib server on 127.0.0.1 with the routes the cases need; /slow holds its reply until released.
class LocalHttp {
  public:
    // Returns once the server accepts requests. The port is bound before the thread starts, so
    // port_ is set and Url can be used without a lock.
    LocalHttp() {
        svr_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
            res.set_header("X-Kind", "greeting");
        });
        svr_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // The header value goes in front of the body, which proves that both arrived: token t0
            // and body data=1 give t0:data=1. With no such header the reply starts with the colon.
            res.set_content(req.get_header_value("X-Token") + ":" + req.body, "text/plain");
        });
        svr_.Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("put:" + req.body, "text/plain");
        });
        svr_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        svr_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(m_);
            // Waits far longer than the 0.3 second timeout used against it, but not for ever, so a
            // forgotten release cannot hang the run. The condition is checked again after each
            // wake-up.
            cv_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        // Over the caps: a declared length, a chunked answer that never ends, and a small gzip answer
        // that inflates past the inflated cap.
        svr_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the cap, with the length announced up front.
            res.set_content(std::string(HttpClient::MaxReceivedBytes + 1, 'a'), "application/octet-stream");
        });
        svr_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](std::size_t sent, httplib::DataSink& sink) {
                                                 static const std::string chunk(64 << 10, 'a');
                                                 // Ends on its own only far past the cap.
                                                 if (sent > 4 * HttpClient::MaxReceivedBytes) return false;
                                                 // A failed write, as when the client has hung up, is
                                                 // passed on as false and ends the stream early.
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        svr_.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(GzipBomb(), "application/octet-stream");
            res.set_header("Content-Encoding", "gzip");
        });
        svr_.set_keep_alive_max_count(1);  // no idle connections holding the server's threads
        // The system picks a free port, so servers of different tests do not collide.
        port_ = svr_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { svr_.listen_after_bind(); });
        while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttp() {
        {
            // Setting the flag under the lock closes the gap in which a /slow handler has checked
            // it but is not yet waiting and would miss the notification.
            std::lock_guard<std::mutex> lock(m_);
            released_ = true;
        }
        cv_.notify_all();
        svr_.stop();
        // The thread uses svr_, so it has to end before the members are destroyed.
        thread_.join();
    }
    // Zeros, twice the inflated cap, gzipped: some tens of kilobytes on the wire.
    static const std::string& GzipBomb() {
        // Built on first use and then shared, since compressing this much for each request would
        // be slow.
        static const std::string bomb = [] {
            std::string out;
            httplib::detail::gzip_compressor gz;
            const std::string zeros(1 << 20, '\0');
            // The compressor hands over its output piece by piece; returning true asks it to go
            // on.
            auto keep = [&out](const char* d, std::size_t n) {
                out.append(d, n);
                return true;
            };
            // Feeds the same block of 1 MiB again and again. With a cap of 33554432 bytes that
            // makes 64 rounds, and just the last one passes true, which tells the compressor to
            // finish the stream.
            for (std::size_t done = 0; done < 2 * HttpClient::MaxAnswerBytes; done += zeros.size())
                gz.compress(zeros.data(), zeros.size(), done + zeros.size() >= 2 * HttpClient::MaxAnswerBytes,
                            keep);
            return out;
        }();
        return bomb;
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server svr_;
    int port_ = 0;
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    // Guarded by m_, and not set back to false once released.
    bool released_ = false;
};

// Records every callback of one request, and the thread it ran on.
struct Outcome {
    int calls = 0;
    bool onMainThread = true;
    HttpResponse response;
    // Takes the id of the thread that calls it as the main one, so it has to be called there. The
    // returned function points at this Outcome, which must therefore stay in place until the
    // request is over or dropped.
    HttpClient::Callback Callback() {
        auto main = std::this_thread::get_id();
        return [this, main](const HttpResponse& r) {
            ++calls;
            // Stays false after one call on a wrong thread, even if later calls come on the right
            // one.
            onMainThread = onMainThread && std::this_thread::get_id() == main;
            response = r;
        };
    }
};

// Names the request to send instead of holding it, since the ports are known only once the servers
// run.
enum class Target {
    Hello,
    Echo,
    Put,
    Fail,
    Slow,
    Refused,
    Truncated,
    Malformed,
    LongReason,
    Huge,
    Endless,
    Bomb
};

struct HttpCase {
    const char* name;
    Target target;
    HttpResponse::Result result;
    long status;
    // Compared as a whole, while errorHas need only occur somewhere in the error text.
    const char* body;
    const char* errorHas;
};

// GoogleTest finds this overload through the argument's type and prints the case name instead of
// the raw bytes.
void PrintTo(const HttpCase& c, std::ostream* os) {
    *os << c.name;
}

class ThreadsHttpCases : public ::testing::TestWithParam<HttpCase> {};

TEST_P(ThreadsHttpCases, ReportOnceOnTheMainThread) {
    const HttpCase& c = GetParam();
    LocalHttp http;
    // Raw replies for what a well-behaved server never sends.
    RawListener truncated([](int fd) {
        RawListener::ReadHead(fd);
        // Announces 100 bytes and sends 10, so the client sees the connection end in mid body.
        RawListener::SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly ten b");
    });
    RawListener malformed([](int fd) {
        RawListener::ReadHead(fd);
        RawListener::SendAll(fd, "this is not http at all\r\n\r\n");
    });

    RawListener longReason([](int fd) {
        RawListener::ReadHead(fd);
        // The status line is 13 characters up to the reason plus 5000 of reason, which is the 5013
        // the shortened error text reports.
        RawListener::SendAll(fd, "HTTP/1.1 503 " + std::string(5000, 'r') + "\r\nContent-Length: 0\r\n\r\n");
    });

    HttpRequest req;
    switch (c.target) {
        case Target::Hello:
            req = HttpRequest::Get(http.Url("/hello"));
            break;
        case Target::Echo:
            req = HttpRequest::Post(http.Url("/echo"), "data=1");
            req.headers.emplace_back("X-Token", "t0");
            break;
        case Target::Put:
            req = HttpRequest::Put(http.Url("/echo"), "{\"a\":1}");
            break;
        case Target::Fail:
            req = HttpRequest::Get(http.Url("/fail"));
            break;
        case Target::Slow:
            req = HttpRequest::Get(http.Url("/slow"));
            // Well below the time /slow holds its reply, so the timeout comes first.
            req.timeout = 0.3f;
            break;
        case Target::Refused:
            // Nothing listens on this port, so the connection itself fails.
            req = HttpRequest::Get("http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/");
            break;
        case Target::Truncated:
            req = HttpRequest::Get("http://127.0.0.1:" + std::to_string(truncated.port()) + "/");
            break;
        case Target::Malformed:
            req = HttpRequest::Get("http://127.0.0.1:" + std::to_string(malformed.port()) + "/");
            break;
        case Target::LongReason:
            req = HttpRequest::Get("http://127.0.0.1:" + std::to_string(longReason.port()) + "/");
            break;
        case Target::Huge:
            req = HttpRequest::Get(http.Url("/huge"));
            break;
        case Target::Endless:
            req = HttpRequest::Get(http.Url("/endless"));
            break;
        case Target::Bomb:
            req = HttpRequest::Get(http.Url("/bomb"));
            break;
    }
    Outcome out;
    auto op = HttpClient::Send(req, out.Callback());
    EXPECT_EQ(out.calls, 0);  // never inside Send
    // Stops the test here if no callback comes, as the checks below would then read an empty
    // response.
    ASSERT_TRUE(nettest::StepUntil([&] { return out.calls > 0; }));
    nettest::StepUntil([] { return false; }, 0.1);  // later frames add nothing
    EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(out.onMainThread);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(out.response.result, c.result);
    EXPECT_EQ(out.response.status, c.status);
    EXPECT_EQ(out.response.body, c.body);
    EXPECT_NE(out.response.error.find(c.errorHas), std::string::npos) << out.response.error;
    EXPECT_EQ(HttpClient::pendingCount(), 0);
}

using R = HttpResponse::Result;
// Status is 0 where no valid status line was read, and 200 where the reply broke off or grew too
// large after it. An error status such as 500 still delivers its body, while a body that was cut
// off is dropped. Error texts without their first letter match whatever its case. The caps are
// spelled out in the expected texts, so changing them means changing these too. Names become part
// of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    ThreadsLocal, ThreadsHttpCases,
    ::testing::Values(HttpCase{"Success", Target::Hello, R::Success, 200, "hello", ""},
                      HttpCase{"PostWithHeader", Target::Echo, R::Success, 200, "t0:data=1", ""},
                      HttpCase{"Put", Target::Put, R::Success, 200, "put:{\"a\":1}", ""},
                      HttpCase{"ServerError", Target::Fail, R::ProtocolError, 500, "oops", "500"},
                      HttpCase{"TimeOut", Target::Slow, R::ConnectionError, 0, "", "imed out"},
                      HttpCase{"Refused", Target::Refused, R::ConnectionError, 0, "", "onnect"},
                      HttpCase{"TruncatedBody", Target::Truncated, R::ConnectionError, 200, "",
                               "transfer closed"},
                      HttpCase{"MalformedReply", Target::Malformed, R::ConnectionError, 0, "", ""},
                      HttpCase{"LongReasonIsShortened", Target::LongReason, R::ProtocolError, 503, "",
                               "rrr... (5013 bytes)"},
                      HttpCase{"DeclaredOverTheCap", Target::Huge, R::DataProcessingError, 200, "",
                               "Answer larger than 16777216 bytes on the wire; cut off"},
                      HttpCase{"EndlessOverTheCap", Target::Endless, R::DataProcessingError, 200, "",
                               "Answer larger than 16777216 bytes on the wire; cut off"},
                      HttpCase{"InflatesOverTheCap", Target::Bomb, R::DataProcessingError, 200, "",
                               "Answer larger than 33554432 bytes once inflated; cut off"}),
    [](const ::testing::TestParamInfo<HttpCase>& i) { return std::string(i.param.name); });

TEST(ThreadsHttp, ResponseHeadersAndManyAtOnce) {
    LocalHttp http;
    // Sized before the callbacks are made, because growing the vector would move the outcomes they
    // point at.
    std::vector<Outcome> outs(8);
    for (auto& o : outs) HttpClient::Get(http.Url("/hello"), o.Callback());
    // No frame has run yet, so none of the eight can have been reported.
    EXPECT_EQ(HttpClient::pendingCount(), 8);
    ASSERT_TRUE(nettest::StepUntil([&] { return HttpClient::pendingCount() == 0; }));
    for (auto& o : outs) {
        EXPECT_EQ(o.calls, 1);
        // The server sent X-Kind; header names are looked up without regard to case.
        EXPECT_EQ(o.response.GetHeader("x-kind"), "greeting");
    }
}

TEST(ThreadsHttp, BlockingRequestFromAWorker) {
    LocalHttp http;
    HttpResponse got;
    // Needs no frames to be stepped: the call returns the answer on the worker thread. The join
    // makes it readable here.
    std::thread worker([&] { got = HttpClient::SendBlocking(HttpRequest::Post(http.Url("/echo"), "x=1")); });
    worker.join();
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.body, ":x=1");
    HttpResponse refused = HttpClient::SendBlocking(
        HttpRequest::Get("http://127.0.0.1:" + std::to_string(nettest::ClosedPort())));
    EXPECT_TRUE(refused.isNetworkError());
    // The blocking form keeps the same caps.
    HttpResponse bomb = HttpClient::SendBlocking(HttpRequest::Get(http.Url("/bomb")));
    EXPECT_EQ(bomb.result, HttpResponse::Result::DataProcessingError);
    EXPECT_TRUE(bomb.body.empty());
}

TEST(HttpAnswerForLog, OneShortLineWithTheFullLength) {
    const std::string cap(kLogAnswerChars, 'x');
    // "\xC3\xA9" is one character; a cut never splits it.
    const std::string accent = std::string(kLogAnswerChars - 1, 'x') + "\xC3\xA9tail";
    struct Case {
        const char* name;
        std::string answer, logged;
    } cases[] = {
        {"short stays whole", R"({"country":"FR"})", R"({"country":"FR"})"},
        {"at the limit stays whole", cap, cap},
        {"over the limit is cut and sized", cap + "yyyy",
         cap + "... (" + std::to_string(cap.size() + 4) + " bytes)"},
        {"line breaks stay on the line", "a\r\nb\tc", "a\\r\\nb?c"},
        {"a character is not split", accent,
         std::string(kLogAnswerChars - 1, 'x') + "... (" + std::to_string(accent.size()) + " bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnswerForLog(c.answer), c.logged) << c.name;
    // 50 << 20 is 52428800 bytes. However long the answer, the logged text is the limit plus the
    // short note on size.
    EXPECT_EQ(AnswerForLog(std::string(50 << 20, 'z')).size(),
              kLogAnswerChars + std::string("... (52428800 bytes)").size());
}

TEST(ThreadsHttp, AbortReportsOnceAndResetDropsTheRest) {
    LocalHttp http;
    Outcome aborted, dropped;
    auto op = HttpClient::Get(http.Url("/slow"), aborted.Callback());
    // An abort is still reported through the callback, in a later frame.
    op->Abort();
    ASSERT_TRUE(nettest::StepUntil([&] { return aborted.calls > 0; }));
    EXPECT_EQ(aborted.response.error, "Request aborted");

    HttpClient::Get(http.Url("/slow"), dropped.Callback());
    // Drops the waiting request without calling back, in contrast to Abort.
    Application::Reset();
    EXPECT_EQ(HttpClient::pendingCount(), 0);
    // Gives a late result time to arrive before the count is checked.
    nettest::StepUntil([] { return false; }, 0.2);
    EXPECT_EQ(dropped.calls, 0);
    EXPECT_EQ(aborted.calls, 1);
}

TEST(ThreadsHttp, LocalFilesStayInsideTheirFolder) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(Application::streamingAssetsPath());
    fs::create_directories(root / "cfg");
    std::ofstream(root / "cfg" / "Engine.cfg") << "{\"a\":1}";
    // A real file just outside the folder, so a refusal below cannot be mistaken for a missing
    // file.
    std::ofstream(root.parent_path() / "secret.txt") << "no";

    EXPECT_EQ(HttpClient::ReadLocalFile(root.string(), "cfg/Engine.cfg").body, "{\"a\":1}");
    // Contains a step up but ends inside the folder, so it is the resolved path that counts, not
    // the presence of dots.
    EXPECT_EQ(HttpClient::ReadLocalFile(root.string(), "cfg/../cfg/Engine.cfg").body, "{\"a\":1}");
    for (const char* bad : {"../secret.txt", "cfg/../../secret.txt", "/etc/hostname"}) {
        HttpResponse r = HttpClient::ReadLocalFile(root.string(), bad);
        EXPECT_TRUE(r.isNetworkError()) << bad;
        EXPECT_TRUE(r.body.empty()) << bad;
    }
    EXPECT_TRUE(HttpClient::ReadLocalFile(root.string(), "cfg/missing.cfg").isNetworkError());

    Outcome o;
    HttpClient::GetLocalFile(root.string(), "cfg/Engine.cfg", o.Callback());
    // Even a local read reports in the next frame and not inside the call, like a request over the
    // network.
    EXPECT_EQ(o.calls, 0);
    Application::Step(0.016f);
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.response.body, "{\"a\":1}");

    Outcome viaUrl;
    // A file URL goes through the same Get as web addresses and is done after one step.
    HttpClient::Get("file://" + (root / "cfg" / "Engine.cfg").string(), viaUrl.Callback());
    Application::Step(0.016f);
    EXPECT_TRUE(viaUrl.response.ok());
}

}  // namespace
