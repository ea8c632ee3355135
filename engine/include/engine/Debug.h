// The log: Log, LogWarning, LogError, with capture for tests.
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Connection.h"

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
};

// Thread-safe: the worker thread may log too.
class Debug {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    static void Write(LogType type, std::string_view message);

    // Where log lines go when nothing captures them. The default writes to standard error.
    using Sink = std::function<void(const LogEntry&)>;
    static void SetSink(Sink sink);
    // Sends the lines to `sink` instead while the connection lasts; the latest redirect wins, and when it
    // goes the one before it (or the sink) takes the lines again.
    static Connection Redirect(Sink sink);
    // Drawing helpers of the platform; nothing draws here.
    template <class... A>
    static void DrawLine(A&&...) {}
    static void Break() {}
};

// Collects every log line written while it lives (on any thread). Captures nest: the innermost one gets the
// lines, and passes them on when `passThrough` is set.
class LogCapture {
  public:
    explicit LogCapture(bool passThrough = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    std::vector<std::string> messages(LogType type) const;
    bool Contains(std::string_view text) const;  // some line contains the text
    bool Has(LogType type, std::string_view exactLine) const;
    int Count(LogType type) const;
    void Clear();

    // Takes one line; called by the log.
    void Add(const LogEntry& e);

  private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    bool passThrough_;
    LogCapture* outer_;
};

}  // namespace engine
