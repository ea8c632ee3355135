// The whole built-in demo, headless and as fast as it goes from a fresh persistent folder (the first start's
// unpacking included), against the bare engine frame loop of the same number of frames. The counters give the
// demo's frames and its frames per second of wall time.
#include <benchmark/benchmark.h>

#ifdef SKARNWELL_BENCH_HOST

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "Frames.h"
#include "PlayScript.h"
#include "Ratio.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/DurableFile.h"
#include "engine/Scene.h"

namespace {

// Set by the demo run; the baseline steps as many frames and syncs as often as its saves did.
int demoFrames = 0;
engine::DurableCounts demoSyncs;

// The game does a whole game's work in each frame where the bare loop does none (both sides make the same
// syncs, the demo's saves and the baseline's plain files): the pair reports the cost of the game over the
// engine and the disk; a demo twice as slow misses.
// Judged on CPU time: 14x to 17x on three quiet runs. The bare loop does almost nothing a frame, so the ratio
// moves with the machine far more than the demo's own work does: the demo's instructions a frame are the same
// as when an earlier 4.5x was read (about 205 thousand), and that build reads 15x to 19x here too.
SKARNWELL_RATIO_TARGET("DemoRun", 24.0);
SKARNWELL_RATIO_ON_CPU("DemoRun");

constexpr int kDemoFrameLimit = 60000;

// Plays the demo once from a fresh folder under `root`; its frames. Untimed around the timed part `timed`
// (the whole run from the wiring to the quit).
int PlayDemo(const std::filesystem::path& persistent, const std::function<void(bool)>& timing,
             double& seconds) {
    namespace fs = std::filesystem;
    std::string error;
    auto script = host::PlayScript::Parse(host::DemoScript(), error);
    fs::remove_all(persistent);
    fs::create_directories(persistent / "cache");
    engine::Application::Reset();
    engine::Application::setPersistentDataPath(persistent.string());
    engine::Application::setStreamingAssetsPath(SKARNWELL_BENCH_BUILTIN);
    engine::Application::setDataPath(SKARNWELL_BENCH_BUILTIN);
    engine::Application::setTemporaryCachePath((persistent / "cache").string());
    timing(true);
    const engine::DurableCounts before = engine::DurableWriteCounts();
    auto begin = std::chrono::steady_clock::now();
    host::Wiring wiring = host::Wiring::Install(host::BuildServices(nullptr));
    host::RegisterScenes();
    engine::SceneManager::LoadScene("Splash");
    // The whole demo: to its quit, with the host's own frame limit as the bound.
    const int frames = host::RunFrames(
        &*script, {kDemoFrameLimit}, [](const std::string&) {}, {}, true);
    engine::Application::Quit();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    timing(false);
    const engine::DurableCounts after = engine::DurableWriteCounts();
    demoSyncs = {after.fileSyncs - before.fileSyncs, after.folderSyncs - before.folderSyncs, 0};
    engine::Application::Reset();
    wiring.Uninstall();
    return frames;
}

const std::filesystem::path& DemoRoot() {
    static const std::filesystem::path root = std::filesystem::temp_directory_path() / "skarnwell-bench-demo";
    return root;
}

void DemoRun_subject(benchmark::State& state) {
    host::AddScriptVerbs();
    int run = 0, frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frames = PlayDemo(
            DemoRoot() / std::to_string(run++),
            [&](bool on) { on ? state.ResumeTiming() : state.PauseTiming(); }, seconds);
        state.ResumeTiming();
    }
    demoFrames = frames;
    state.counters["frames"] = frames;
    state.counters["fps"] = seconds > 0 ? frames / seconds : 0;
    std::error_code ec;
    std::filesystem::remove_all(DemoRoot(), ec);
}
BENCHMARK(DemoRun_subject)->Name("DemoRun/subject")->Unit(benchmark::kMillisecond);

void DemoRun_baseline(benchmark::State& state) {
    if (demoFrames == 0) {
        // Run first: the demo's frames are learnt from one untimed play (the same count every time).
        host::AddScriptVerbs();
        double seconds = 0;
        demoFrames = PlayDemo(
            DemoRoot() / "count", [](bool) {}, seconds);
        std::error_code ec;
        std::filesystem::remove_all(DemoRoot(), ec);
    }
    engine::Application::Reset();
    const int frames = demoFrames;
    std::filesystem::create_directories(DemoRoot());
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) engine::Application::Step(1.0f / 60);
        bench::SyncLikeSaves(DemoRoot().string(), demoSyncs.fileSyncs, demoSyncs.folderSyncs);
    }
    std::error_code ec;
    std::filesystem::remove_all(DemoRoot(), ec);
    state.counters["frames"] = frames;
    engine::Application::Reset();
}
BENCHMARK(DemoRun_baseline)->Name("DemoRun/baseline")->Unit(benchmark::kMillisecond);

}  // namespace

#endif
