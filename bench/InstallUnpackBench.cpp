// The first start's unpack of the two packed archives (copied to the persistent folder, then unzipped)
// against an in-memory inflate of the same entries straight from the built-in archives plus plain file
// writes.
#ifdef SKARNWELL_BENCH_BUILTIN
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "HandWork.h"
#include "Ratio.h"
#include "config/CopyOnInstall.h"
#include "engine/Debug.h"

namespace {

namespace fs = std::filesystem;
using Zt::Data::CopyOnInstall;

const fs::path builtin = SKARNWELL_BENCH_BUILTIN;

// Both sides unpack into this same folder, emptied before each iteration with the timer paused, so
// neither gains from files that are already there.
fs::path freshRoot() {
    fs::path root = fs::temp_directory_path() / "skarnwell-bench-install";
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

void InstallUnpack_subject(benchmark::State& state) {
    // An empty sink keeps the cost of printing log lines out of the timing.
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    for (auto _ : state) {
        state.PauseTiming();
        fs::path root = freshRoot();
        state.ResumeTiming();
        std::string why;
        // The order matters: each archive is unpacked from the copy under `root`, so both copies
        // come first. The chain stops at the first step that fails, leaving later steps undone and
        // `why` for the report.
        bool ok =
            CopyOnInstall::copyArchive(builtin.string(), root.string(), CopyOnInstall::ConfigArchive, why) &&
            CopyOnInstall::copyArchive(builtin.string(), root.string(), CopyOnInstall::ResourceArchive,
                                       why) &&
            CopyOnInstall::unpackArchive(root.string(), CopyOnInstall::ConfigArchive, root.string(), why) &&
            CopyOnInstall::unpackArchive(root.string(), CopyOnInstall::ResourceArchive,
                                         (root / "StreamingAssets").string(), why);
        if (!ok) state.SkipWithError(why.c_str());
    }
}

void InstallUnpack_baseline(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fs::path root = freshRoot();
        state.ResumeTiming();
        // Reads straight from the built-in folder without a copy, but writes to the same two
        // places as the subject: `root` for the first archive and StreamingAssets under it for the
        // second.
        if (!bench::InflateAll((builtin / CopyOnInstall::ConfigArchive).string(), root.string()) ||
            !bench::InflateAll((builtin / CopyOnInstall::ResourceArchive).string(),
                               (root / "StreamingAssets").string()))
            state.SkipWithError("cannot inflate the archives");
    }
}

}  // namespace

BENCHMARK(InstallUnpack_subject)->Name("InstallUnpack/subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(InstallUnpack_baseline)->Name("InstallUnpack/baseline")->Unit(benchmark::kMicrosecond);
// Allows the subject twice the baseline's time, which has to cover the two archive copies as well
// as the unpacking.
SKARNWELL_RATIO_TARGET("InstallUnpack", 2.0);
#endif
