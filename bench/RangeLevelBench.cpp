// A whole target-range level as the win script plays it, headless and as fast as frames go: from the level
// card press through the loading, the rounds and the shots to the main screen again; against the same number
// of bare engine frames. The login before it is not timed (it waits on the worker's table load).
#ifdef SKARNWELL_BENCH_HOST

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "Frames.h"
#include "PlayScript.h"
#include "Ratio.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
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
int Play(host::PlayScript& script) {
    int frames = 0;
    const host::PlayScript::Reporter quiet = [](const std::string&) {};
    while (frames < 20000 && script.Tick(quiet)) {
        engine::Application::Step(1.0f / 60);
        host::WaitForWorker();
        ++frames;
    }
    return frames;
}

// The frames of the last timed level, for the baseline.
int levelFrames = 0;

// The level's frames over the engine's with the same syncs on both sides (each frame waits for the worker's
// jobs as the host's do); a level twice as slow misses.
// Judged on CPU time: 13x to 21x on three quiet runs (the bare frames' cost is tiny, so the machine moves the
// ratio a good deal).
SKARNWELL_RATIO_TARGET("RangeLevelRun", 30.0);
SKARNWELL_RATIO_ON_CPU("RangeLevelRun");

// The syncs of the timed level's saves, for the baseline.
engine::DurableCounts levelSyncs;

const fs::path& LevelRoot() {
    static const fs::path root = fs::temp_directory_path() / "skarnwell-bench-range-level";
    return root;
}

// One start from a fresh folder: the login played untimed, then the level between `timing(true)` and
// `timing(false)`; its wall time. Empty with `error` set when it could not be played.
double PlayLevel(const fs::path& persistent, const std::function<void(bool)>& timing, std::string& error) {
    const ScriptParts parts = SplitWinScript();
    fs::remove_all(persistent);
    fs::create_directories(persistent);
    engine::Application::Reset();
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
    const engine::DurableCounts before = engine::DurableWriteCounts();
    const auto start = std::chrono::steady_clock::now();
    timing(true);

    levelFrames = Play(*level);

    timing(false);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const engine::DurableCounts after = engine::DurableWriteCounts();
    levelSyncs = {after.fileSyncs - before.fileSyncs, after.folderSyncs - before.folderSyncs, 0};
    if (!level->finished()) error = "the level did not come back to the main screen";
    engine::Application::Quit();
    engine::Application::Reset();
    wiring.Uninstall();
    return wall;
}

void RangeLevelRun_subject(benchmark::State& state) {
    host::AddScriptVerbs();
    int run = 0;
    double wall = 0;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        wall += PlayLevel(
            LevelRoot() / std::to_string(run++),
            [&](bool on) { on ? state.ResumeTiming() : state.PauseTiming(); }, error);
        frames += levelFrames;
        if (!error.empty()) state.SkipWithError(error.c_str());
        state.ResumeTiming();
    }
    state.counters["level_frames"] = static_cast<double>(levelFrames);
    state.counters["frames_per_second"] = wall > 0 ? static_cast<double>(frames) / wall : 0;
    std::error_code ec;
    fs::remove_all(LevelRoot(), ec);
}
BENCHMARK(RangeLevelRun_subject)->Name("RangeLevelRun/subject")->Unit(benchmark::kMillisecond);

// The same number of frames of the engine alone (its frame phases over an empty world) and as many syncs as
// the level's saves made.
void RangeLevelRun_baseline(benchmark::State& state) {
    if (levelFrames == 0) {
        // Run first: the level's frames and syncs are learnt from one untimed play.
        host::AddScriptVerbs();
        std::string error;
        PlayLevel(
            LevelRoot() / "count", [](bool) {}, error);
    }
    const int n = levelFrames;
    engine::Application::Reset();
    fs::create_directories(LevelRoot());
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) engine::Application::Step(1.0f / 60);
        bench::SyncLikeSaves(LevelRoot().string(), levelSyncs.fileSyncs, levelSyncs.folderSyncs);
    }
    state.counters["level_frames"] = n;
    std::error_code ec;
    fs::remove_all(LevelRoot(), ec);
}
BENCHMARK(RangeLevelRun_baseline)->Name("RangeLevelRun/baseline")->Unit(benchmark::kMillisecond);

}  // namespace

#endif
