// A whole target-range level as the win script plays it, headless and as fast as frames go: from the level
// card press through the loading, the rounds and the shots to the main screen again; against the level's work
// done by hand (the files it read parsed by yaml-cpp, as many frames over as many plain objects made, updated
// and freed, its saves written raw and synced). The login before it is not timed (it waits on the worker's
// table load).
#ifdef SKARNWELL_BENCH_HOST

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "FrameLoop.h"
#include "FreshStart.h"
#include "HandWork.h"
#include "PlayScript.h"
#include "Ratio.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

namespace {

namespace fs = std::filesystem;

// The login part of range-win.txt and the level part after it, up to the main screen's return.
struct ScriptParts {
    std::string login, level;
};

ScriptParts SplitWinScript() {
    std::ifstream in(std::string(SKARNWELL_BENCH_CONTENT) + "/scripts/range-win.txt");
    ScriptParts parts;
    int waitsForMain = 0;
    for (std::string line; std::getline(in, line);) {
        const bool mainScreen = line.rfind("until-interactable GameRootNew(Clone)/BtnLevel", 0) == 0;
        if (waitsForMain == 0)
            parts.login += line + "\n";
        else if (waitsForMain == 1)
            parts.level += line + "\n";
        if (mainScreen && ++waitsForMain == 2) {
            parts.level += line + "\n";
            break;
        }
    }
    return parts;
}

// Runs a script frame by frame, each frame waiting for the worker's jobs as the host's frames do.
int Play(host::PlayScript& script, bench::PlayRecorder* recorder = nullptr) {
    int frames = 0;
    const host::PlayScript::Reporter quiet = [](const std::string&) {};
    while (frames < 20000 && script.Tick(quiet)) {
        engine::Application::Step(1.0f / 60);
        host::WaitForWorker();
        if (recorder) recorder->Frame();
        ++frames;
    }
    return frames;
}

// The level's cost over the same files, frames and syncs done by hand; a level twice as slow misses.
// Judged on CPU time (the syncs' wait is the shared disk's pace, not the code's): 2.12x to 2.20x on three
// loaded runs.
SKARNWELL_RATIO_TARGET("RangeLevelRun", 3.2);
SKARNWELL_RATIO_ON_CPU("RangeLevelRun");

const fs::path& LevelRoot() {
    static const fs::path root = fs::path(bench::ScratchFolder()) / "skarnwell-bench-range-level";
    return root;
}

// One start from a fresh folder: the login played untimed, then the level between `timing(true)` and
// `timing(false)` (counted by `recorder` when given); the level's frames. Sets `error` when it could not be
// played.
int PlayLevel(const fs::path& persistent, const std::function<void(bool)>& timing, std::string& error,
              bench::PlayRecorder* recorder = nullptr) {
    const ScriptParts parts = SplitWinScript();
    fs::remove_all(persistent);
    fs::create_directories(persistent);
    engine::Application::Reset();
    bench::AsAtProcessStart();
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    engine::Application::setPersistentDataPath(persistent.string());
    engine::Application::setStreamingAssetsPath(SKARNWELL_BENCH_BUILTIN);
    engine::Application::setTemporaryCachePath(persistent.string());
    auto login = host::PlayScript::Parse(parts.login, error);
    auto level = host::PlayScript::Parse(parts.level, error);
    if (!login || !level) {
        error = "the win script does not parse: " + error;
        return 0;
    }
    host::Wiring wiring = host::Wiring::Install(host::BuildServices(nullptr));
    host::RegisterScenes();
    engine::SceneManager::LoadScene("Splash");
    Play(*login);
    timing(true);
    if (recorder) recorder->Begin();

    const int frames = Play(*level, recorder);

    timing(false);
    if (!level->finished()) error = "the level did not come back to the main screen";
    engine::Application::Quit();
    engine::Application::Reset();
    wiring.Uninstall();
    return frames;
}

// What the level does, counted in one untimed play (every play is the same).
const bench::PlayRecord& LevelRecord() {
    static const bench::PlayRecord record = [] {
        host::AddScriptVerbs();
        bench::PlayRecorder recorder;
        bench::PlayRecord r;
        std::string error;
        // Counted over what the subject times.
        PlayLevel(
            LevelRoot() / "count", [&](bool on) { on ? void() : void(r = recorder.End()); }, error,
            &recorder);
        std::error_code ec;
        fs::remove_all(LevelRoot(), ec);
        return r;
    }();
    return record;
}

void RangeLevelRun_subject(benchmark::State& state) {
    const bench::PlayRecord& record = LevelRecord();
    const int times = bench::Slowed("RangeLevelRun");
    int run = 0, frames = 0, otherwise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        for (int t = 0; t < times && error.empty(); ++t)
            frames = PlayLevel(
                LevelRoot() / std::to_string(run++),
                [&](bool on) { on ? state.ResumeTiming() : state.PauseTiming(); }, error);
        // A play that went otherwise than the counted one (some state of a benchmark run before it that
        // a fresh process would not have) is counted and shown.
        if (error.empty() && frames != static_cast<int>(record.frames.size())) ++otherwise;
        // The run ends at an error, its timing paused (resuming it then is not allowed).
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["level_frames"] = frames;
    state.counters["otherwise"] = otherwise;
    std::error_code ec;
    fs::remove_all(LevelRoot(), ec);
}
BENCHMARK(RangeLevelRun_subject)->Name("RangeLevelRun/subject")->Unit(benchmark::kMillisecond);

void RangeLevelRun_baseline(benchmark::State& state) {
    const bench::PlayRecord& record = LevelRecord();
    bench::TimeHandPlays(state, record, LevelRoot().string());
    state.counters["level_frames"] = static_cast<double>(record.frames.size());
    state.counters["files"] = static_cast<double>(record.filesRead.size());
    state.counters["syncs"] = static_cast<double>(record.fileSyncs);
    std::error_code ec;
    fs::remove_all(LevelRoot(), ec);
}
BENCHMARK(RangeLevelRun_baseline)->Name("RangeLevelRun/baseline")->Unit(benchmark::kMillisecond);

}  // namespace

#endif
