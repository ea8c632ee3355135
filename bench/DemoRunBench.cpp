// The whole built-in demo, headless and as fast as it goes from a fresh persistent folder (the first start's
// unpacking included), against the same play's work done by hand: the archives inflated, the blueprint and
// scene files it read parsed by yaml-cpp, as many frames over as many plain objects made, updated and freed,
// and its saves written raw and synced. The counters give the demo's frames and its frames per second of
// wall time.
#include <benchmark/benchmark.h>

#ifdef SKARNWELL_BENCH_HOST

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "FrameLoop.h"
#include "FreshStart.h"
#include "HandWork.h"
#include "PlayScript.h"
#include "Ratio.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Wiring.h"
#include "config/CopyOnInstall.h"
#include "engine/Application.h"
#include "engine/Scene.h"

namespace {

namespace fs = std::filesystem;

// The game's cost over the same files, frames and syncs done by hand; a demo twice as slow misses.
// Judged on CPU time (the syncs' wait is the shared disk's pace, not the code's): 4.77x to 4.84x on three
// quiet runs of the demo that fights its three battles by input.
SKARNWELL_RATIO_TARGET("DemoRun", 7.0);
SKARNWELL_RATIO_ON_CPU("DemoRun");

constexpr int kDemoFrameLimit = 60000;

// Plays the demo once from a fresh folder; its frames. Timed (`timing`) from the wiring to the quit; counted
// by `recorder` when given.
int PlayDemo(const fs::path& persistent, const std::function<void(bool)>& timing, double& seconds,
             bench::PlayRecorder* recorder = nullptr) {
    std::string error;
    auto script = host::PlayScript::Parse(host::DemoScript(), error);
    fs::remove_all(persistent);
    fs::create_directories(persistent / "cache");
    engine::Application::Reset();
    bench::AsAtProcessStart();
    engine::Application::setPersistentDataPath(persistent.string());
    engine::Application::setStreamingAssetsPath(SKARNWELL_BENCH_BUILTIN);
    engine::Application::setDataPath(SKARNWELL_BENCH_BUILTIN);
    engine::Application::setTemporaryCachePath((persistent / "cache").string());
    timing(true);
    if (recorder) recorder->Begin();
    auto begin = std::chrono::steady_clock::now();
    host::Wiring wiring = host::Wiring::Install(host::BuildServices(nullptr));
    host::RegisterScenes();
    engine::SceneManager::LoadScene("Splash");
    // The whole demo: to its quit, with the host's own frame limit as the bound.
    std::function<void()> afterFrame;
    if (recorder) afterFrame = [recorder] { recorder->Frame(); };
    const int frames = host::RunFrames(
        &*script, {kDemoFrameLimit}, [](const std::string&) {}, afterFrame, true);
    engine::Application::Quit();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    timing(false);
    engine::Application::Reset();
    wiring.Uninstall();
    return frames;
}

const fs::path& DemoRoot() {
    static const fs::path root = fs::path(bench::ScratchFolder()) / "skarnwell-bench-demo";
    return root;
}

// What the demo does, counted in one untimed play (every play is the same).
const bench::PlayRecord& DemoRecord() {
    static const bench::PlayRecord record = [] {
        host::AddScriptVerbs();
        bench::PlayRecorder recorder;
        bench::PlayRecord r;
        double seconds = 0;
        // Counted over what the subject times.
        PlayDemo(
            DemoRoot() / "count", [&](bool on) { on ? void() : void(r = recorder.End()); }, seconds,
            &recorder);
        using Zt::Data::CopyOnInstall;
        r.archives = {
            {std::string(SKARNWELL_BENCH_BUILTIN) + "/" + CopyOnInstall::ConfigArchive, "."},
            {std::string(SKARNWELL_BENCH_BUILTIN) + "/" + CopyOnInstall::ResourceArchive, "StreamingAssets"}};
        std::error_code ec;
        fs::remove_all(DemoRoot(), ec);
        return r;
    }();
    return record;
}

void DemoRun_subject(benchmark::State& state) {
    const bench::PlayRecord& record = DemoRecord();
    const int times = bench::Slowed("DemoRun");
    int run = 0, frames = 0, otherwise = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int t = 0; t < times; ++t)
            frames = PlayDemo(
                DemoRoot() / std::to_string(run++),
                [&](bool on) { on ? state.ResumeTiming() : state.PauseTiming(); }, seconds);
        // A play that went otherwise than the counted one (some state of a benchmark run before it that
        // a fresh process would not have) is counted and shown.
        if (frames != static_cast<int>(record.frames.size())) ++otherwise;
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["otherwise"] = otherwise;
    state.counters["fps"] = seconds > 0 ? frames / seconds : 0;
    std::error_code ec;
    fs::remove_all(DemoRoot(), ec);
}
BENCHMARK(DemoRun_subject)->Name("DemoRun/subject")->Unit(benchmark::kMillisecond);

void DemoRun_baseline(benchmark::State& state) {
    const bench::PlayRecord& record = DemoRecord();
    bench::TimeHandPlays(state, record, DemoRoot().string());
    std::error_code ec;
    fs::remove_all(DemoRoot(), ec);
    state.counters["frames"] = static_cast<double>(record.frames.size());
    state.counters["files"] = static_cast<double>(record.filesRead.size());
    state.counters["syncs"] = static_cast<double>(record.fileSyncs);
}
BENCHMARK(DemoRun_baseline)->Name("DemoRun/baseline")->Unit(benchmark::kMillisecond);

}  // namespace

#endif
