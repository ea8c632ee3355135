// What the host prints while the game runs: one line per event, stamped with the frame and game time.
#pragma once

#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Connection.h"
#include "engine/Event.h"

namespace host {

class Transcript {
  public:
    explicit Transcript(std::ostream& out, bool quiet = false) : out_(out), quiet_(quiet) {}
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;
    // "[frame 12 t=0.20] scene: loaded Splash"; lines from other threads read "[worker] ...".
    void Line(std::string_view topic, std::string_view text);
    void Summary(std::string_view text);
    int lines() const { return lines_; }
    // Hears every line as it is written, also when quiet, on the thread that writes it. The transcript is
    // locked meanwhile: a watcher must not write to it.
    engine::Connection Watch(std::function<void(std::string_view topic, std::string_view text)> watcher);

    // Puts the engine's scene events and the log into this transcript. Every handler that writes here goes
    // with the transcript.
    void Attach();
    // Also says when a sound channel starts a clip.
    void WatchSound();
    // Also prints each notification of the game's facade, with the thread that sent it.
    void WatchNotifications();
    // Also prints each call to a platform service stand-in.
    void WatchServices();

  private:
    std::ostream& out_;
    bool quiet_;
    int lines_ = 0;
    int soundSystem_ = 0;
    std::mutex mutex_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    engine::Event<std::string_view, std::string_view> watchers_;
    // Last, so they go first.
    engine::Connections attached_;
    engine::Connection notifications_;
    engine::Connection services_;
};

}  // namespace host
