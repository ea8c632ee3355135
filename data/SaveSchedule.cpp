#include "data/SaveSchedule.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace tarnix {

namespace {
struct Pending {
    std::string file;
    std::function<void()> write;
};

struct State {
    std::vector<Pending> pending;  // in the order first marked
    bool hooked = false;
};

State& S() {
    static State s;
    return s;
}

void Hook() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    // Last in the frame: after every other system and the frame's deferred destroys.
    engine::Application::AddSystem(
        engine::FramePhase::FrameEnd, [] { SaveSchedule::Flush(); }, INT_MAX);
    engine::Application::AddPauseHook([](bool paused) {
        if (paused) SaveSchedule::Flush();
    });
    engine::Application::AddQuitHook([] { SaveSchedule::Flush(); });
    // A reset inside a frame still keeps what that frame changed.
    engine::Application::AddResetHook([] { SaveSchedule::Flush(); });
}
}  // namespace

void SaveSchedule::Mark(const std::string& file, std::function<void()> write) {
    Hook();
    State& s = S();
    if (!engine::Application::isInFrame()) {
        // Not waiting on anything: a write marked earlier for the same file is this one too.
        s.pending.erase(std::remove_if(s.pending.begin(), s.pending.end(),
                                       [&](const Pending& p) { return p.file == file; }),
                        s.pending.end());
        write();
        return;
    }
    for (auto& p : s.pending)
        if (p.file == file) {
            p.write = std::move(write);
            return;
        }
    s.pending.push_back({file, std::move(write)});
}

void SaveSchedule::Flush() {
    State& s = S();
    std::vector<Pending> failed;
    // A write may mark another file (one store saving another): that one goes in the same flush, within a
    // bounded number of rounds.
    for (int round = 0; round < 4 && !s.pending.empty(); ++round) {
        std::vector<Pending> batch;
        batch.swap(s.pending);
        for (auto& p : batch) {
            try {
                p.write();
            } catch (const std::exception& e) {
                engine::Debug::LogError("SaveSchedule: " + p.file + " can't be written (" + e.what() +
                                        "); trying again at the next frame's end");
                failed.push_back(std::move(p));
            }
        }
    }
    for (auto& f : failed)
        if (!IsMarked(f.file)) s.pending.push_back(std::move(f));
}

bool SaveSchedule::IsMarked(const std::string& file) {
    for (const auto& p : S().pending)
        if (p.file == file) return true;
    return false;
}

bool SaveSchedule::InFrame() {
    return engine::Application::isInFrame();
}

}  // namespace tarnix
