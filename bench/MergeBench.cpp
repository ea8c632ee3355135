// The merge board's per-frame cost: a second of frames with a full board (twelve guns and their income
// labels, the controller's timers, the income tick that pays and saves) against the same second by hand; and
// the offline income of a year away, settled at once, against the one record write it needs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "HandWork.h"
#include "Ratio.h"
#ifdef SKARNWELL_BENCH_HOST
#include "Scenes.h"
#endif
#include "data/SaveDataCom.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "frame/util/Clock.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "merge/DesignTables.h"
#include "merge/Draggable.h"
#include "merge/DroppableSpace.h"
#include "merge/GoldOutputController.h"
#include "merge/SpacesManager.h"

namespace {

namespace fs = std::filesystem;

// Ends a board's run: the engine reset (its last saves land) and the folder taken away.
void Done() {
    const std::string folder = engine::Application::persistentDataPath();
    engine::Application::Reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

// A fresh persistent folder under `root` (the temporary folder by default). With `shippedFiles` the
// shipped blueprint files are registered first, so that the board is built from them whichever benchmark
// ran before (a host play leaves them registered).
void Fresh(const char* name, const fs::path& root = fs::temp_directory_path(), bool shippedFiles = false) {
    fs::path folder = root / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Application::Reset();
    engine::Application::setPersistentDataPath(folder.string());
#ifdef SKARNWELL_BENCH_BUILTIN
    engine::Application::setDataPath(SKARNWELL_BENCH_BUILTIN);
    engine::Application::setStreamingAssetsPath(SKARNWELL_BENCH_BUILTIN);
#ifdef SKARNWELL_BENCH_HOST
    if (shippedFiles) host::RegisterScenes();
#endif
#endif
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    SaveDataCom::ResetForTest();
    CompoundInterface::EnsureTables();
}

ComposeGameController* FullBoard() {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetHaveComputeEnterGame(true);
    s.SetSpaceUseList(std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    engine::Resources::RegisterBlueprint("2DBlueprints/Gun", [](engine::GameObject& g) {
        g.setTag("Draggable");
        g.AddComponent<CompoundInterface::Draggable>();
    });
    auto* c = engine::GameObject::Create("Controller")->AddComponent<ComposeGameController>();
    auto* spaces = engine::GameObject::Create("Spaces");
    for (int i = 0; i < 12; ++i)
        engine::GameObject::Create(std::to_string(i), &spaces->transform())
            ->AddComponent<CompoundInterface::DroppableSpace>();
    spaces->AddComponent<CompoundInterface::SpacesManager>();
    engine::GameObject::Create("Bows")->AddComponent<CompoundInterface::BowsManager>();
    engine::Application::StepFrames(2);
    // The income the main screen would show.
    GoldOutputController::TotalMoney = c->FreshRevenue();
    return c;
}

// A board second as the board plays it, counted before either side runs: the components that run in each
// frame, what is made and freed, and the income tick's save.
const bench::PlayRecord& BoardSecond() {
    static const bench::PlayRecord record = [] {
        Fresh("skarnwell-bench-merge-count", bench::ScratchFolder(), true);
        FullBoard();
        engine::Application::StepFrames(60);
        bench::PlayRecorder recorder;
        recorder.Begin();
        for (int i = 0; i < 60; ++i) {
            engine::Application::Step(1.0f / 60);
            recorder.Frame();
        }
        bench::PlayRecord r = recorder.End();
        Done();
        return r;
    }();
    return record;
}

void BM_MergeSecond_Board(benchmark::State& state) {
    BoardSecond();
    Fresh("skarnwell-bench-merge", bench::ScratchFolder(), true);
    FullBoard();
    const int frames = 60 * bench::Slowed("MergeSecond");
    for (auto _ : state) engine::Application::StepFrames(frames);
    Done();
}
BENCHMARK(BM_MergeSecond_Board)->Name("MergeSecond/subject")->Unit(benchmark::kMicrosecond);

// The same second by hand: as many frames over as many plain objects, each frame's running components
// called, and the income tick's save written raw and synced.
void BM_MergeSecond_Hand(benchmark::State& state) {
    const bench::PlayRecord& second = BoardSecond();
    Fresh("skarnwell-bench-merge-hand", bench::ScratchFolder(), true);
    bench::HandPlay hand(second);
    std::string error;
    for (auto _ : state)
        if (!hand.Run(engine::Application::persistentDataPath(), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    state.counters["components"] = second.componentsAtBegin;
    state.counters["syncs"] = static_cast<double>(second.fileSyncs);
    Done();
}
BENCHMARK(BM_MergeSecond_Hand)->Name("MergeSecond/baseline")->Unit(benchmark::kMicrosecond);
// A board second holds one durable write of the coin balance (the income tick saves it; the baseline makes
// the same syncs); the rest is the guns' income labels and the controller's timers. Judged on CPU time:
// 4.36x to 4.50x on three loaded runs.
SKARNWELL_RATIO_TARGET("MergeSecond", 6.0);
SKARNWELL_RATIO_ON_CPU("MergeSecond");

void BM_OfflineYear_Settle(benchmark::State& state) {
    Fresh("skarnwell-bench-offline");
    auto* c = FullBoard();
    SaveDataCom& s = SaveDataCom::Instance();
    auto now = std::chrono::floor<std::chrono::seconds>(frame::util::Clock::utcNow());
    ComDateTime yearAgo = ComDateTime((now - std::chrono::hours(24 * 365)).time_since_epoch());
    for (auto _ : state) {
        s.SetLastOpenGameTime(yearAgo);
        c->ComputeOfflineTime();
        benchmark::DoNotOptimize(c->offlineMoney);
    }
    engine::Application::Reset();
}
BENCHMARK(BM_OfflineYear_Settle)->Name("OfflineYear/subject")->Unit(benchmark::kMicrosecond);

void BM_OfflineYear_Write(benchmark::State& state) {
    Fresh("skarnwell-bench-offline-write");
    FullBoard();
    SaveDataCom& s = SaveDataCom::Instance();
    for (auto _ : state) {
        // The settle writes the record twice: the reset stamp here and the settled stamp.
        s.Save();
        s.Save();
    }
    engine::Application::Reset();
}
BENCHMARK(BM_OfflineYear_Write)->Name("OfflineYear/baseline")->Unit(benchmark::kMicrosecond);
// Measured at 0.23x to 0.86x: the two sides' writes still differ (the settle writes less than the two saves
// the baseline makes), so the disk's pace moves the ratio; the target holds the busy machine's figure.
SKARNWELL_RATIO_TARGET("OfflineYear", 1.3);

}  // namespace
