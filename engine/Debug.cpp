/*
 * Sends each log entry to the innermost running LogCapture, or failing that to the latest
 * redirect, or failing that to the current sink. Debug::Write builds the entry and calls Deliver
 * under one shared mutex; a capture stores it and, when it passes entries through, calls Deliver
 * again for the capture around it. Captures are chained by outer_, while redirects sit in a stack
 * from which any one may be removed.
 */
#include "engine/Debug.h"

#include <iostream>

namespace engine {

namespace {
// Recursive because sinks run with the lock held: one that ends its own redirect comes back
// through OnDisconnect on the same thread and would deadlock on a plain mutex.
std::recursive_mutex& LogMutex() {
    static std::recursive_mutex m;
    return m;
}
// Returns a reference to the pointer, so captures can install and remove themselves through it.
// Touch it only under LogMutex.
LogCapture*& CurrentCapture() {
    static LogCapture* c = nullptr;
    return c;
}
Debug::Sink& CurrentSink() {
    static Debug::Sink sink = [](const LogEntry& e) {
        // Indexed by the number of the LogType, so the order here must follow the enum's.
        static const char* const prefix[] = {"", "Warning: ", "Error: ", "Exception: "};
        std::cerr << prefix[static_cast<int>(e.type)] << e.message << '\n';
    };
    return sink;
}
void Deliver(LogCapture* capture, const LogEntry& e);

struct RedirectLink;
struct Redirects {
    std::vector<std::pair<const RedirectLink*, std::shared_ptr<Debug::Sink>>> stack;  // latest last
};
// Held by shared_ptr so that links can keep a weak one: a connection that outlives this static at
// exit finds it expired instead of touching a dead stack.
const std::shared_ptr<Redirects>& RedirectState() {
    static const std::shared_ptr<Redirects> r = std::make_shared<Redirects>();
    return r;
}
struct RedirectLink : ConnectionLink {
    std::weak_ptr<Redirects> state = RedirectState();

  protected:
    // Finds the entry by link address and not by position, so redirects may end in any order.
    // Ending one that is not the latest leaves the active sink unchanged.
    void OnDisconnect() override {
        std::lock_guard lock(LogMutex());
        if (auto s = state.lock())
            std::erase_if(s->stack, [this](const auto& entry) { return entry.first == this; });
    }
    bool SourceAlive() const override { return !state.expired(); }
};
}  // namespace

void Debug::Log(std::string_view m) {
    Write(LogType::Log, m);
}
void Debug::LogWarning(std::string_view m) {
    Write(LogType::Warning, m);
}
void Debug::LogError(std::string_view m) {
    Write(LogType::Error, m);
}
void Debug::LogException(const std::exception& e) {
    Write(LogType::Exception, e.what());
}

// The lock spans the delivery, so a sink is given entries from different threads one at a time.
void Debug::Write(LogType type, std::string_view message) {
    LogEntry e{type, std::string(message)};
    std::lock_guard lock(LogMutex());
    Deliver(CurrentCapture(), e);
}

// An empty sink becomes one that discards entries, since calling an empty std::function throws.
void Debug::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    CurrentSink() = sink ? std::move(sink) : [](const LogEntry&) {};
}

// The stack stores the link's address only as a key for removal. The link itself is owned by the
// returned Connection.
Connection Debug::Redirect(Sink sink) {
    auto link = std::make_shared<RedirectLink>();
    std::lock_guard lock(LogMutex());
    RedirectState()->stack.emplace_back(
        link.get(), std::make_shared<Sink>(sink ? std::move(sink) : [](const LogEntry&) {}));
    return Connection(std::move(link));
}

namespace {
// With two nested captures that both pass entries through, one message is stored by the inner,
// then by the outer, and then reaches the redirect or sink. If the inner does not pass through, it
// goes no further.
void Deliver(LogCapture* capture, const LogEntry& e) {
    if (!capture) {
        const auto& redirects = RedirectState()->stack;
        if (redirects.empty()) {
            CurrentSink()(e);
        } else {
            // Held for the call: the sink may end its own redirect.
            std::shared_ptr<Debug::Sink> sink = redirects.back().second;
            (*sink)(e);
        }
        return;
    }
    capture->Add(e);
}
}  // namespace

LogCapture::LogCapture(bool passThrough) : passThrough_(passThrough) {
    std::lock_guard lock(LogMutex());
    outer_ = CurrentCapture();
    CurrentCapture() = this;
}

// Only the current capture restores its predecessor.
LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    // Captures end in reverse order of their start.
    if (CurrentCapture() == this) CurrentCapture() = outer_;
}

// The capture's own lock is released before the entry travels on, so it is not held while a sink
// runs.
void LogCapture::Add(const LogEntry& e) {
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    }
    if (passThrough_) Deliver(outer_, e);
}

// Returns a copy, because other threads may add entries once the lock is released.
std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.type == type) out.push_back(e.message);
    return out;
}

// Looks for a part of the message in entries of any type, whereas Has wants the type and the whole
// message to match.
bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Has(LogType type, std::string_view line) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.type == type && e.message == line) return true;
    return false;
}

int LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_) n += e.type == type;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
