/*
 * Turns what happens in the engine into text lines. Scene events, log entries, notifications,
 * service calls and sound changes each have a handler that ends in Line, which counts the line,
 * tells the watchers and prints it under one lock. Most sources push their events through
 * connections that the transcript owns; sound is polled once a frame and compared with the frame
 * before.
 */
#include "Transcript.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/ServiceLog.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/ComAudio.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundEngine.h"

namespace host {

// A quiet transcript still counts and still tells its watchers; only the printing is skipped. The
// mutex is not recursive, so a watcher that logs through engine::Debug after Attach would come
// back here and block on its own lock, just as one that calls Line.
void Transcript::Line(std::string_view topic, std::string_view text) {
    std::lock_guard lock(mutex_);
    ++lines_;
    watchers_.Invoke(topic, text);
    if (quiet_) return;
    // The frame clock belongs to the main thread.
    if (std::this_thread::get_id() != mainThread_)
        out_ << fmt::format("[worker] {}: {}\n", topic, text);
    else
        out_ << fmt::format("[frame {} t={:.2f}] {}: {}\n", engine::Time::frameCount(), engine::Time::time(),
                            topic, text);
}

engine::Connection Transcript::Watch(std::function<void(std::string_view, std::string_view)> watcher) {
    std::lock_guard lock(mutex_);
    return watchers_.Add(std::move(watcher));
}

// Prints even when quiet, without a stamp, and is neither counted nor passed to watchers. It takes
// no lock, so call it when no other thread is writing.
void Transcript::Summary(std::string_view text) {
    out_ << text << '\n';
}

void Transcript::Attach() {
    using engine::LoadSceneMode;
    using engine::Scene;
    // A second call would otherwise print each event twice.
    if (!attached_.empty()) return;
    attached_ += engine::SceneManager::sceneLoaded().Add([this](Scene s, LoadSceneMode mode) {
        Line("scene",
             fmt::format("loaded {}{}", s.name(), mode == LoadSceneMode::Additive ? " (additive)" : ""));
    });
    attached_ += engine::SceneManager::sceneUnloaded().Add([this](Scene s) {
        if (!s.name().empty()) Line("scene", fmt::format("unloaded {}", s.name()));
    });
    attached_ += engine::Debug::Redirect([this](const engine::LogEntry& e) {
        // Indexed by the value of the entry's type, so the order has to follow that enum, and a
        // new type needs a word here.
        static const char* const kinds[] = {"log", "warning", "error", "exception"};
        Line(kinds[static_cast<int>(e.type)], e.message);
    });
}

void Transcript::WatchNotifications() {
    if (notifications_.connected()) return;
    std::thread::id mainThread = mainThread_;
    notifications_ =
        ZtCore::HostFacade::Instance().AddWatcher([this, mainThread](const ZtCore::Notification& n) {
            Line("notification", n.Name() + (std::this_thread::get_id() == mainThread ? " (main thread)"
                                                                                      : " (worker thread)"));
        });
}

void Transcript::WatchServices() {
    if (services_.connected()) return;
    services_ =
        engine::ServiceLog::Watch([this](const engine::ServiceCall& c) { Line("service", c.ToString()); });
}

// The sound system's callback holds this pointer and must not run after the transcript is gone; 0
// means none was added. The connections end by themselves as members.
Transcript::~Transcript() {
    if (soundSystem_) engine::Application::RemoveSystem(soundSystem_);
}

void Transcript::WatchSound() {
    if (soundSystem_) return;
    auto playing = std::make_shared<std::vector<std::string>>(Zt::Sound::SoundEngine::AUDIO_SOURCE_MAX_COUNT);
    auto mergeSeen = std::make_shared<std::pair<const ComAudio*, std::size_t>>(nullptr, 0);
    auto rigSeen = std::make_shared<std::pair<const SoundController*, std::map<std::string, int>>>();
    soundSystem_ = engine::Application::AddSystem(engine::FramePhase::AfterLateUpdate, [this, playing,
                                                                                        mergeSeen, rigSeen] {
        // The channels exist once something asked the sound engine for them; the merge effects and the
        // rig sound on their own sources, so they are read whether or not it exists yet.
        auto* sound = Zt::Sound::SoundEngine::Instance_noneCreate();
        for (int i = 0; sound && i < Zt::Sound::SoundEngine::AUDIO_SOURCE_MAX_COUNT; ++i) {
            engine::AudioSource* src = sound->source(i);
            std::string now = src && src->isPlaying() && src->clip() ? src->clip()->name() : std::string();
            std::string& before = (*playing)[static_cast<std::size_t>(i)];
            // Only a change of clip name is noticed: a channel that restarts the same clip between
            // two looks gives no line. Falling silent is reported for channel 0 alone.
            if (now != before && !now.empty())
                Line("sound", fmt::format("channel {} plays {}{}", i, now, i == 0 ? " (music)" : ""));
            else if (i == 0 && now.empty() && !before.empty())
                Line("sound", fmt::format("channel 0 stops {} (music)", before));
            before = now;
        }
        // The merge mode's own effects: each play appends its source to the list, so the entries past
        // the last frame's are this frame's plays.
        ComAudio* merge = ComAudio::Instance();
        if (merge != mergeSeen->first) *mergeSeen = {merge, 0};  // a new merge scene: a new list
        if (merge) {
            const auto& played = merge->effectSources();
            // With 2 entries seen last frame and 5 now, entries 2, 3 and 4 are printed.
            for (std::size_t i = mergeSeen->second; i < played.size(); ++i)
                if (const auto& src = played[i]; src && src->clip())
                    Line("sound", fmt::format("merge effect plays {}{}", src->clip()->name(),
                                              src->volume() <= 0 ? " (muted)" : ""));
            mergeSeen->second = played.size();
        }
        // The rig's named sources under the match root's sound controller: a source's play count rises
        // with each play (a delayed one counts when asked).
        SoundController* rig = SoundController::instance();
        if (rig != rigSeen->first) *rigSeen = {rig, {}};
        if (rig)
            for (auto* src : rig->gameObject().GetComponentsInChildren<engine::AudioSource>(false)) {
                // A name met for the first time starts at 0, so a source that has already played
                // gives a line at once. A count that goes from 1 to 3 within a frame gives one
                // line, not two.
                int& seen = rigSeen->second[src->gameObject().name()];
                if (src->playCount() > seen)
                    Line("sound", fmt::format("rig sound {} plays", src->gameObject().name()));
                seen = src->playCount();
            }
    });
}

}  // namespace host
