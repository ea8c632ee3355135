/*
 * Gives each connection its own thread, which connects, sends and receives, while the client's
 * events fire on the main thread. The two sides meet in a Shared block: Send fills its outbox and
 * writes a byte to a pipe to end the thread's poll, and the thread posts notes that Dispatch turns
 * into events and state changes. A registry of weak pointers lets DispatchAll reach the live
 * connections once per frame. Closing is a flag the thread checks, and the client joins the thread
 * before it lets go of the Shared block.
 */
#include "engine/net/TcpClient.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace engine {

namespace {
enum class Kind { Connected, Received, Closed, Error };
// Told of every note a connection's thread posts, for the host's wait on them.
std::mutex newsMutex;
std::condition_variable newsArrived;
struct Note {
    Kind kind;
    std::string text;
};
}  // namespace

struct TcpClient::Shared {
    // Guards notes, outbox and closing, which both threads use.
    std::mutex mutex;
    std::deque<Note> notes;
    std::string outbox;
    bool closing = false;
    // A pipe: the connection's thread polls wake[0], and Wake writes to wake[1].
    int wake[2] = {-1, -1};
    std::thread thread;
    TcpClient* owner = nullptr;  // main thread only

    void Post(Kind k, std::string text = {}) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            notes.push_back({k, std::move(text)});
        }
        // Taken after the note is stored and the other mutex released. WaitForNews locks newsMutex
        // first and each connection's mutex inside it, so holding both here in the opposite order
        // could deadlock. Without newsMutex, a note posted between its test and its sleep would go
        // unnoticed.
        std::lock_guard<std::mutex> lock(newsMutex);
        newsArrived.notify_all();
    }
    bool HasNotes() {
        std::lock_guard<std::mutex> lock(mutex);
        return !notes.empty();
    }
    bool Closing() {
        std::lock_guard<std::mutex> lock(mutex);
        return closing;
    }
    void Wake() {
        char b = 1;
        // The result can be ignored: the pipe does not block, and a full one already holds bytes
        // that will end the poll.
        [[maybe_unused]] auto n = ::write(wake[1], &b, 1);
    }
    ~Shared() {
        for (int fd : wake)
            if (fd >= 0) ::close(fd);
    }
};

namespace {

std::vector<std::weak_ptr<TcpClient::Shared>>& Registry() {
    static std::vector<std::weak_ptr<TcpClient::Shared>> r;
    return r;
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Application::AddSystem(
        FramePhase::AfterUpdate, [] { TcpClient::DispatchAll(); }, -90);
}

// Relies on the pipe being non-blocking: once it is empty, read returns -1 and the loop ends.
void Drain(int fd) {
    char buf[64];
    while (::read(fd, buf, sizeof buf) > 0) {
    }
}

std::string ErrorText(const char* what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}

// Connects with a deadline; -1 and the reason on failure.
int ConnectSocket(TcpClient::Shared& s, const std::string& host, int port, float timeout,
                  std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
    if (rc != 0) {
        error = std::string("Cannot resolve ") + host + ": " + gai_strerror(rc);
        return -1;
    }
    // One deadline for all the addresses, counted from here. With 5 seconds allowed and a first
    // address refused after 2, the next has 3 left.
    auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(timeout * 1000));
    int fd = -1;
    error = "Connection failed";
    for (addrinfo* a = list; a && fd < 0; a = a->ai_next) {
        int c = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (c < 0) continue;
        if (::connect(c, a->ai_addr, a->ai_addrlen) == 0) {
            fd = c;
            break;
        }
        if (errno != EINPROGRESS) {
            error = ErrorText("Connection failed", errno);
            ::close(c);
            continue;
        }
        while (true) {
            int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            deadline - std::chrono::steady_clock::now())
                                            .count());
            if (left <= 0) {
                error = "Connection timed out";
                break;
            }
            pollfd p[2] = {{c, POLLOUT, 0}, {s.wake[0], POLLIN, 0}};
            ::poll(p, 2, left);
            // Checked before the pipe is drained, so the wake byte stays and also ends the poll
            // for a next address at once.
            if (s.Closing()) break;
            if (p[0].revents) {
                // A poll event means the attempt is over, not that it worked; SO_ERROR holds the
                // outcome, 0 for success.
                int err = 0;
                socklen_t len = sizeof err;
                ::getsockopt(c, SOL_SOCKET, SO_ERROR, &err, &len);
                if (err == 0)
                    fd = c;
                else
                    error = ErrorText("Connection failed", err);
                break;
            }
            // A Send during connecting also wakes the poll. Its byte must be removed or the poll
            // would keep returning at once; the text waits in the outbox.
            if (p[1].revents) Drain(s.wake[0]);
        }
        if (fd != c) ::close(c);
    }
    ::freeaddrinfo(list);
    return fd;
}

void Run(std::shared_ptr<TcpClient::Shared> s, std::string host, int port, float timeout, bool lines) {
    std::string error;
    int fd = ConnectSocket(*s, host, port, timeout, error);
    // Closed while connecting: the thread ends without a note.
    if (s->Closing()) {
        if (fd >= 0) ::close(fd);
        return;
    }
    if (fd < 0) {
        s->Post(Kind::Error, error);
        return;
    }
    s->Post(Kind::Connected);
    std::string pending, partial;
    char buf[2048];
    // A line may arrive over several reads, so the unfinished end stays in partial. "ab\r\ncd"
    // posts "ab" and keeps "cd" until its newline comes, or until the peer closes and all is true.
    auto flushLines = [&](bool all) {
        std::size_t nl;
        while ((nl = partial.find('\n')) != std::string::npos) {
            std::string line = partial.substr(0, nl);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            s->Post(Kind::Received, line);
            partial.erase(0, nl + 1);
        }
        if (all && !partial.empty()) {
            s->Post(Kind::Received, partial);
            partial.clear();
        }
    };
    while (true) {
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            if (s->closing) break;
            pending += s->outbox;
            s->outbox.clear();
        }
        // POLLOUT is asked for only with text to send; an idle connected socket is usually
        // writable, and the poll would return without waiting.
        pollfd p[2] = {{fd, static_cast<short>(POLLIN | (pending.empty() ? 0 : POLLOUT)), 0},
                       {s->wake[0], POLLIN, 0}};
        ::poll(p, 2, 1000);
        // Send fills the outbox before it wakes, so text added after this drain brings its own
        // byte and the next poll sees it.
        if (p[1].revents) Drain(s->wake[0]);
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n > 0) {
                if (lines) {
                    partial.append(buf, static_cast<std::size_t>(n));
                    flushLines(false);
                } else {
                    s->Post(Kind::Received, std::string(buf, static_cast<std::size_t>(n)));
                }
            } else if (n == 0) {
                // Posted before Closed so that a last line without a newline still reaches the
                // listeners first.
                if (lines) flushLines(true);
                s->Post(Kind::Closed);
                break;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                s->Post(Kind::Error, ErrorText("Connection broke", errno));
                break;
            }
        }
        if (!pending.empty() && (p[0].revents & POLLOUT)) {
            // MSG_NOSIGNAL turns a vanished peer into an error here instead of a SIGPIPE, which by
            // default ends the process. A partial send leaves the rest in pending.
            ssize_t n = ::send(fd, pending.data(), pending.size(), MSG_NOSIGNAL);
            if (n > 0) {
                pending.erase(0, static_cast<std::size_t>(n));
            } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                s->Post(Kind::Error, ErrorText("Connection broke", errno));
                break;
            }
        }
    }
    ::close(fd);
}

}  // namespace

TcpClient::TcpClient() = default;

TcpClient::~TcpClient() {
    Close();
    if (shared_) {
        shared_->owner = nullptr;
        // Shared holds the std::thread, and destroying one that is still joinable terminates the
        // program, so the join comes before shared_ is released.
        if (shared_->thread.joinable()) shared_->thread.join();
    }
}

void TcpClient::Connect(const std::string& host, int port, float timeoutSeconds) {
    Install();
    if (shared_) {
        Close();
        if (shared_->thread.joinable()) shared_->thread.join();
        shared_->owner = nullptr;
    }
    shared_ = std::make_shared<Shared>();
    if (::pipe2(shared_->wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        state_ = State::Failed;
        shared_->owner = this;
        // No thread exists in this case; the note lets the next Dispatch report the failure
        // through onError, outside Connect.
        shared_->Post(Kind::Error, ErrorText("Cannot start the connection", errno));
        Registry().push_back(shared_);
        return;
    }
    shared_->owner = this;
    state_ = State::Connecting;
    Registry().push_back(shared_);
    shared_->thread = std::thread(Run, shared_, host, port, timeoutSeconds, framing == Framing::Lines);
}

// True means the text was queued, not that it was sent. While connecting it is kept until the
// connection stands.
bool TcpClient::Send(std::string text) {
    if (!shared_ || (state_ != State::Connected && state_ != State::Connecting)) return false;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->outbox += text;
    }
    shared_->Wake();
    return true;
}

// Drops undelivered notes and does not fire onClosed. The thread leaves its loop before taking
// more from the outbox, and is joined later, by Connect or the destructor.
void TcpClient::Close() {
    if (!shared_) return;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->closing = true;
        shared_->notes.clear();
    }
    if (shared_->wake[1] >= 0) shared_->Wake();
    if (state_ == State::Connecting || state_ == State::Connected) state_ = State::Closed;
}

void TcpClient::Dispatch() {
    std::deque<Note> notes;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        if (shared_->closing && state_ == State::Closed) shared_->notes.clear();
        notes.swap(shared_->notes);
    }
    auto keep = shared_;  // a handler may destroy this client
    for (Note& n : notes) {
        // The destructor and a new Connect clear owner in the old block, so this test keeps a
        // stale batch from touching the client.
        if (keep->owner != this) return;
        try {
            switch (n.kind) {
                case Kind::Connected:
                    state_ = State::Connected;
                    onConnected.Invoke();
                    break;
                case Kind::Received:
                    onReceived.Invoke(n.text);
                    break;
                case Kind::Closed:
                    state_ = State::Closed;
                    onClosed.Invoke();
                    break;
                case Kind::Error:
                    state_ = State::Failed;
                    onError.Invoke(n.text);
                    break;
            }
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
        if (keep->Closing()) return;  // closed by a handler: nothing more
    }
}

// Waits without dispatching. It returns true at once if notes are already waiting, and false at
// once if no connection is open.
bool TcpClient::WaitForNews(std::chrono::milliseconds limit) {
    std::vector<std::shared_ptr<Shared>> open;
    for (auto& w : Registry())
        if (auto s = w.lock(); s && s->owner && !s->Closing()) open.push_back(std::move(s));
    if (open.empty()) return false;
    auto news = [&] {
        for (auto& s : open)
            if (s->HasNotes()) return true;
        return false;
    };
    std::unique_lock<std::mutex> lock(newsMutex);
    return newsArrived.wait_for(lock, limit, news);
}

void TcpClient::DispatchAll() {
    auto& reg = Registry();
    std::erase_if(reg, [](const std::weak_ptr<Shared>& w) { return w.expired(); });
    // Walks a copy because a handler may call Connect, which adds to the registry and could
    // invalidate the loop.
    auto copy = reg;
    for (auto& w : copy)
        if (auto s = w.lock())
            if (s->owner) s->owner->Dispatch();
}

}  // namespace engine
