#include "Transcript.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

namespace host {

void Transcript::Line(std::string_view topic, std::string_view text) {
    std::lock_guard lock(mutex_);
    ++lines_;
    if (quiet_) return;
    // The frame clock belongs to the main thread.
    if (std::this_thread::get_id() != mainThread_)
        out_ << fmt::format("[worker] {}: {}\n", topic, text);
    else
        out_ << fmt::format("[frame {} t={:.2f}] {}: {}\n", engine::Time::frameCount(), engine::Time::time(), topic,
                            text);
}

void Transcript::Summary(std::string_view text) { out_ << text << '\n'; }

void Transcript::Attach() {
    using engine::LoadSceneMode;
    using engine::Scene;
    engine::SceneManager::sceneLoaded().Add([this](Scene s, LoadSceneMode mode) {
        Line("scene", fmt::format("loaded {}{}", s.name(), mode == LoadSceneMode::Additive ? " (additive)" : ""));
    });
    engine::SceneManager::sceneUnloaded().Add([this](Scene s) {
        if (!s.name().empty()) Line("scene", fmt::format("unloaded {}", s.name()));
    });
    engine::Debug::SetSink([this](const engine::LogEntry& e) {
        static const char* const kinds[] = {"log", "warning", "error", "exception"};
        Line(kinds[static_cast<int>(e.type)], e.message);
    });
}

}  // namespace host
