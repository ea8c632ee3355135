// The whole built-in demo, headless and as fast as it goes from a fresh persistent folder (the first start's
// unpacking included), against the bare engine frame loop of the same number of frames. The counters give the
// demo's frames and its frames per second of wall time.
#include <benchmark/benchmark.h>

#ifdef SKARNWELL_BENCH_HOST

#include <chrono>
#include <filesystem>
#include <string>

#include "Frames.h"
#include "PlayScript.h"
#include "Ratio.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Scene.h"

namespace {

// Set by the demo run; the baseline steps as many frames.
int demoFrames = 0;

// The game does a whole game's work in each frame where the bare loop does none: the pair reports the cost
// of the game over the engine; the target only catches a demo gone far slower than it was.
SKARNWELL_RATIO_TARGET("DemoRun", 20000.0);

constexpr int kDemoFrameLimit = 60000;

void DemoRun_subject(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "skarnwell-bench-demo";
    host::AddScriptVerbs();
    std::string error;
    int run = 0, frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto script = host::PlayScript::Parse(host::DemoScript(), error);
        const fs::path persistent = root / std::to_string(run++);
        fs::remove_all(persistent);
        fs::create_directories(persistent / "cache");
        engine::Application::Reset();
        engine::Application::setPersistentDataPath(persistent.string());
        engine::Application::setStreamingAssetsPath(SKARNWELL_BENCH_BUILTIN);
        engine::Application::setDataPath(SKARNWELL_BENCH_BUILTIN);
        engine::Application::setTemporaryCachePath((persistent / "cache").string());
        state.ResumeTiming();

        auto begin = std::chrono::steady_clock::now();
        host::Wiring wiring = host::Wiring::Install(host::BuildServices(nullptr));
        host::RegisterScenes();
        engine::SceneManager::LoadScene("Splash");
        // The whole demo: to its quit, with the host's own frame limit as the bound.
        frames = host::RunFrames(
            &*script, {kDemoFrameLimit}, [](const std::string&) {}, {}, true);
        engine::Application::Quit();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

        state.PauseTiming();
        engine::Application::Reset();
        wiring.Uninstall();
        state.ResumeTiming();
    }
    demoFrames = frames;
    state.counters["frames"] = frames;
    state.counters["fps"] = seconds > 0 ? frames / seconds : 0;
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(DemoRun_subject)->Name("DemoRun/subject")->Unit(benchmark::kMillisecond);

void DemoRun_baseline(benchmark::State& state) {
    engine::Application::Reset();
    const int frames = demoFrames > 0 ? demoFrames : 200;
    for (auto _ : state)
        for (int i = 0; i < frames; ++i) engine::Application::Step(1.0f / 60);
    state.counters["frames"] = frames;
    engine::Application::Reset();
}
BENCHMARK(DemoRun_baseline)->Name("DemoRun/baseline")->Unit(benchmark::kMillisecond);

}  // namespace

#endif
