/*
 * Runs HTTP requests on one background thread through curl's multi interface and hands the answers
 * back on the main thread. Send wraps a request in a Transfer and queues it; the network loop
 * configures it, drives it and posts a Completed record, from which DeliverCompleted later runs
 * the caller's callback. File URLs are read at once but take the same way back, so a callback
 * never runs inside Send. One mutex guards the two queues between the threads, and a generation
 * number, raised by the application's reset hook, marks answers of an earlier run that must not be
 * reported.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace engine {

namespace {

// The sizes are compared first because std::equal walks the length of a and would read past the
// end of a shorter b.
bool IEquals(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

void CurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer: the easy handle, what it collects, and the operation it answers.
struct Transfer {
    std::shared_ptr<HttpOperation> op;  // null for a blocking request
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string statusLine;
    char errbuf[CURL_ERROR_SIZE] = {};
    long long generation = 0;
    std::string overCap;  // why the answer was cut off, when it went over a cap

    // The easy handle must already be out of the multi handle when this runs; Done and ~Network
    // remove it first.
    ~Transfer() {
        if (headerList) curl_slist_free_all(headerList);
        if (easy) curl_easy_cleanup(easy);
    }
};

std::string OverCap(std::size_t cap, const char* what) {
    return "Answer larger than " + std::to_string(cap) + " bytes " + what + "; cut off";
}

// curl hands the body over inflated, so this is where an inflated answer is capped.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // Written as a subtraction so that adding the two sizes cannot overflow; the body never passes
    // the cap, so the difference does not wrap either. With a cap of 100 and 90 bytes held, a
    // chunk of 10 fits and one of 11 is refused.
    if (n > HttpClient::MaxAnswerBytes - t->body.size()) {
        t->overCap = OverCap(HttpClient::MaxAnswerBytes, "once inflated");
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

// The bytes as they come off the wire, compressed or not: a compressed answer that never ends is cut here.
int OnProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (received <= static_cast<curl_off_t>(HttpClient::MaxReceivedBytes)) return 0;
    t->overCap = OverCap(HttpClient::MaxReceivedBytes, "on the wire");
    // A value other than zero makes curl abort; Finish then finds overCap set and reports it in
    // place of curl's own error.
    return 1;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        // A new reply (after a redirect or a 100 Continue): start its headers afresh.
        t->statusLine = line;
        t->headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        // Drops the blanks after the colon, so "Age:  5" gives "5". For a value of nothing but
        // blanks the search returns npos and erase empties the string.
        value.erase(0, value.find_first_not_of(" \t"));
        t->headers.emplace_back(line.substr(0, colon), value);
    }
    // Lines that were skipped count as taken too, since a smaller count would make curl fail the
    // transfer.
    return size * count;
}

// Sets up the handle for both the blocking and the threaded path. curl keeps the addresses of t
// and its error buffer, so t must not move or die before the transfer is over; queued transfers
// are therefore held by unique_ptr and change owner without changing address.
void Configure(Transfer& t) {
    CurlOnce();
    t.easy = curl_easy_init();
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errbuf);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    // Zero turns progress reports on; without this line OnProgress is never called and the cap on
    // received bytes is not applied to a running transfer.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    // A declared length over the cap is refused before any of the body comes.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::MaxReceivedBytes));
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
    // Only the web: a reply must not redirect a request to a local file or another protocol.
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#endif
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (r.timeout > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout * 1000));
    if (r.connectTimeout > 0)
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout * 1000));
    if (r.method == "POST" || r.method == "PUT" || !r.body.empty()) {
        // curl stores this pointer without copying the body, and the explicit size lets the body
        // contain zero bytes. POSTFIELDS also selects POST, so a PUT gets its name back from
        // CUSTOMREQUEST below.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }
    if (r.method == "HEAD")
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    else if (r.method != "GET" && r.method != "POST")
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    for (auto& [k, v] : r.headers) t.headerList = curl_slist_append(t.headerList, (k + ": " + v).c_str());
    // No "Expect: 100-continue" pause on larger bodies.
    t.headerList = curl_slist_append(t.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
}

// Turns curl's result into a response and moves the body and headers out of t, so it is called
// once per transfer. The order of the tests matters: a transfer stopped by a cap arrives here as
// an ordinary curl error, so overCap has to be looked at before the general connection error.
HttpResponse Finish(Transfer& t, CURLcode code) {
    HttpResponse r;
    // When the declared length is already too big curl stops by itself, before a callback could
    // fill overCap.
    if (code == CURLE_FILESIZE_EXCEEDED && t.overCap.empty())
        t.overCap = OverCap(HttpClient::MaxReceivedBytes, "on the wire");
    if (code != CURLE_OK && !t.overCap.empty()) {
        r.result = HttpResponse::Result::DataProcessingError;
        r.error = t.overCap;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        return r;  // nothing of a cut-off answer is handed on
    }
    if (code != CURLE_OK) {
        r.result = HttpResponse::Result::ConnectionError;
        r.error = t.errbuf[0] ? std::string(t.errbuf) : std::string(curl_easy_strerror(code));
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        return r;  // a cut-off body is not handed on
    }
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(t.body);
    r.headers = std::move(t.headers);
    // A 404 is still a completed transfer: it is marked ProtocolError, but its body and headers
    // are already in the response for the caller to read.
    if (r.status >= 400) {
        r.result = HttpResponse::Result::ProtocolError;
        // The reason phrase is the server's text: no longer than an answer in a log.
        r.error = t.statusLine.empty() ? "HTTP/1.1 " + std::to_string(r.status) : AnswerForLog(t.statusLine);
    } else {
        r.result = HttpResponse::Result::Success;
    }
    return r;
}

HttpResponse Failure(std::string error) {
    HttpResponse r;
    r.result = HttpResponse::Result::ConnectionError;
    r.error = std::move(error);
    return r;
}

struct Completed {
    std::shared_ptr<HttpOperation> op;
    HttpResponse response;
    long long generation;
};

// The network thread: a curl multi loop over the transfers handed to it.
class Network {
  public:
    static Network& Get() {
        static Network n;
        return n;
    }

    // The thread starts with the first transfer, under the lock; file requests alone never start
    // it.
    void Submit(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            incoming_.push_back(std::move(t));
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        curl_multi_wakeup(multi_);
    }

    void Post(Completed c) {
        std::lock_guard<std::mutex> lock(mutex_);
        completed_.push_back(std::move(c));
    }

    // Swapping keeps the lock short and lets callbacks start requests while the batch is walked;
    // whatever they post waits for the next call.
    std::vector<Completed> TakeCompleted() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<Completed> out;
        out.swap(completed_);
        return out;
    }

    long long generation() const { return generation_.load(); }
    // The number goes up before the queue is cleared. The network thread may still post an old
    // answer just after the clear, but one stamped 3 no longer matches generation 4, and
    // DeliverCompleted skips it.
    void NewGeneration() {
        ++generation_;
        std::lock_guard<std::mutex> lock(mutex_);
        completed_.clear();
    }
    void Wake() { curl_multi_wakeup(multi_); }

    // The thread is joined before active_ is touched, as that list has no lock. The handles then
    // leave the multi handle before they are destroyed, and the multi handle goes last.
    ~Network() {
        stop_ = true;
        curl_multi_wakeup(multi_);
        if (thread_.joinable()) thread_.join();
        for (auto& t : active_) curl_multi_remove_handle(multi_, t->easy);
        active_.clear();
        curl_multi_cleanup(multi_);
    }

  private:
    Network() {
        CurlOnce();
        multi_ = curl_multi_init();
    }

    // Runs on the network thread. Ownership moves out of active_ into a local, so t is destroyed
    // on return and the caller must not use it again.
    void Done(Transfer* t, HttpResponse r) {
        curl_multi_remove_handle(multi_, t->easy);
        auto it = std::find_if(active_.begin(), active_.end(), [&](auto& p) { return p.get() == t; });
        if (it == active_.end()) return;
        std::unique_ptr<Transfer> owned = std::move(*it);
        active_.erase(it);
        Post({owned->op, std::move(r), owned->generation});
    }

    void Run() {
        while (!stop_) {
            std::vector<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                fresh.swap(incoming_);
            }
            for (auto& t : fresh) {
                Configure(*t);
                curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
                curl_multi_add_handle(multi_, t->easy);
                active_.push_back(std::move(t));
            }
            // Collected first because Done erases from active_, which would invalidate the loop
            // over it.
            std::vector<Transfer*> aborted;
            for (auto& t : active_)
                if (t->op->abortRequested() || t->generation != generation_.load())
                    aborted.push_back(t.get());
            for (Transfer* t : aborted) Done(t, Failure("Request aborted"));

            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
                // Finish is evaluated first, while t and msg are still valid; Done then removes
                // the handle, which also invalidates msg.
                if (t) Done(t, Finish(*t, msg->data.result));
            }
            // Returns early on socket activity or a wakeup. HttpOperation::Abort sets a flag
            // without waking the loop, so this limit decides how soon an idle loop notices it.
            curl_multi_poll(multi_, nullptr, 0, 50, nullptr);
        }
    }

    CURLM* multi_ = nullptr;
    // Guards incoming_ and completed_.
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::vector<Completed> completed_;
    std::vector<std::unique_ptr<Transfer>> active_;  // the network thread's own
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<long long> generation_{0};
};

// Main thread: the operations started and not yet reported.
std::vector<std::shared_ptr<HttpOperation>>& InFlight() {
    static std::vector<std::shared_ptr<HttpOperation>> v;
    return v;
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Application::AddSystem(
        FramePhase::AfterUpdate, [] { HttpClient::DeliverCompleted(); }, -100);
    Application::AddResetHook([] {
        // Requests of the old run are dropped unreported: their callers are gone.
        for (auto& op : InFlight()) op->Abort();
        InFlight().clear();
        // The new number makes the network loop abort the transfers still running, and the wake
        // makes it do so without waiting out its poll.
        Network::Get().NewGeneration();
        Network::Get().Wake();
    });
}

bool IsFileUrl(const std::string& url) {
    return url.rfind("file://", 0) == 0;
}

std::string FileUrlPath(const std::string& url) {
    std::string rest = url.substr(7);
    // "file:///abs" and "file://localhost/abs".
    if (rest.rfind("localhost/", 0) == 0) rest = rest.substr(9);
    int len = 0;
    char* raw = curl_easy_unescape(nullptr, rest.c_str(), static_cast<int>(rest.size()), &len);
    std::string path = raw ? std::string(raw, static_cast<std::size_t>(len)) : rest;
    curl_free(raw);
    return path;
}

HttpResponse ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return Failure("Cannot open file: " + p.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    HttpResponse r;
    r.result = HttpResponse::Result::Success;
    r.status = 200;
    r.body = ss.str();
    return r;
}

}  // namespace

struct HttpClientDetail {
    static std::shared_ptr<HttpOperation> Make(HttpRequest request, HttpClient::Callback done) {
        static long long nextId = 0;
        auto op = std::make_shared<HttpOperation>();
        op->request_ = std::move(request);
        op->callback_ = std::move(done);
        op->id_ = ++nextId;
        return op;
    }
    // Reports an operation at most once: done_ is set before the callback runs, so a nested call
    // returns at the top.
    static void Deliver(HttpOperation& op, HttpResponse r) {
        if (op.done_) return;
        op.done_ = true;
        op.response_ = std::move(r);
        if (op.callback_) {
            auto cb = std::move(op.callback_);
            try {
                cb(op.response_);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
    }
};

// Sets a request, not an end: the network loop sees the flag, drops the transfer and posts
// "Request aborted", which reaches the callback like any answer. A file answer was read before
// Send returned and is delivered unchanged.
void HttpOperation::Abort() {
    abort_ = true;
}

std::string HttpResponse::GetHeader(const std::string& name) const {
    for (auto& [k, v] : headers)
        if (IEquals(k, name)) return v;
    return {};
}

std::string UrlEscape(const std::string& text) {
    std::string out;
    static const char* hex = "0123456789ABCDEF";
    // The unsigned type keeps isalnum's argument and the shifted index from being negative. '/' is
    // 0x2F, so it becomes hex[2] and hex[15], "%2F".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string AnswerForLog(std::string_view answer) {
    // After a cut, answer[keep] is the first byte left out. If it is a continuation byte, a
    // character was split, and keep steps back to its lead byte so the whole character goes: with
    // a two-byte character at 9 and 10, a keep of 10 becomes 9.
    std::size_t keep = std::min(answer.size(), kLogAnswerChars);
    // Not inside a UTF-8 sequence.
    if (keep < answer.size())
        while (keep > 0 && (static_cast<unsigned char>(answer[keep]) & 0xC0) == 0x80) --keep;
    std::string out;
    out.reserve(keep + 32);
    // One answer, one log line.
    for (char c : answer.substr(0, keep)) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            out += '?';
        else
            out += c;
    }
    if (keep < answer.size()) out += "... (" + std::to_string(answer.size()) + " bytes)";
    return out;
}

std::string UrlEncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (auto& [k, v] : fields) {
        // Even an empty pair writes "=", so a non-empty out means a pair came before. The pairs
        // (a, "1 2") and (b, x) give a=1%202&b=x.
        if (!out.empty()) out += '&';
        out += UrlEscape(k) + "=" + UrlEscape(v);
    }
    return out;
}

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request, Callback done) {
    Install();
    auto op = HttpClientDetail::Make(std::move(request), std::move(done));
    InFlight().push_back(op);
    Network& net = Network::Get();
    if (IsFileUrl(op->request_.url)) {
        net.Post({op, ReadFile(FileUrlPath(op->request_.url)), net.generation()});
        return op;
    }
    auto t = std::make_unique<Transfer>();
    t->op = op;
    t->request = op->request_;
    t->generation = net.generation();
    net.Submit(std::move(t));
    return op;
}

HttpResponse HttpClient::SendBlocking(const HttpRequest& request) {
    if (IsFileUrl(request.url)) return ReadFile(FileUrlPath(request.url));
    // Can live on the stack because curl_easy_perform returns only when the transfer is over. With
    // no operation attached, it cannot be aborted and is not in pendingCount.
    Transfer t;
    t.request = request;
    Configure(t);
    CURLcode code = curl_easy_perform(t.easy);
    return Finish(t, code);
}

HttpResponse HttpClient::ReadLocalFile(const std::string& folder, const std::string& relativePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path rel(relativePath);
    // Joining an absolute path to root would discard root, so it is refused up front, even if it
    // points into the folder.
    if (rel.is_absolute()) return Failure("Refused path outside the data folder: " + relativePath);
    fs::path root = fs::weakly_canonical(fs::path(folder), ec);
    if (ec) return Failure("Cannot open file: " + relativePath);
    fs::path full = fs::weakly_canonical(root / rel, ec);
    if (ec) return Failure("Cannot open file: " + relativePath);
    // Inside the folder means every part of the folder's path leads the file's path.
    auto mismatch = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    // Whole path parts are compared, not characters. With root /data, "../data2/x" resolves to
    // /data2/x, which differs at the part data2 and is refused although its text begins with
    // /data.
    if (mismatch.first != root.end()) return Failure("Refused path outside the data folder: " + relativePath);
    return ReadFile(full);
}

std::shared_ptr<HttpOperation> HttpClient::GetLocalFile(const std::string& folder,
                                                        const std::string& relativePath, Callback done) {
    Install();
    HttpRequest req;
    // Only fills in the operation's request; the reading below goes through ReadLocalFile and its
    // folder check.
    req.url = "file://" + (std::filesystem::path(folder) / relativePath).string();
    auto op = HttpClientDetail::Make(std::move(req), std::move(done));
    InFlight().push_back(op);
    Network::Get().Post({op, ReadLocalFile(folder, relativePath), Network::Get().generation()});
    return op;
}

int HttpClient::pendingCount() {
    return static_cast<int>(InFlight().size());
}

void HttpClient::DeliverCompleted() {
    Network& net = Network::Get();
    for (Completed& c : net.TakeCompleted()) {
        // Tested for each answer, since an earlier callback in the same batch may have caused a
        // reset.
        if (c.generation != net.generation() || !c.op) continue;
        auto& v = InFlight();
        // Removed before the callback runs, so pendingCount no longer includes it and the callback
        // can send new requests, which add to this list.
        v.erase(std::remove(v.begin(), v.end(), c.op), v.end());
        HttpClientDetail::Deliver(*c.op, std::move(c.response));
    }
}

}  // namespace engine
