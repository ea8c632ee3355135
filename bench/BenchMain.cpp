// Runs every benchmark, then prints the ratio of each subject/baseline pair against its target and exits
// non-zero when a pair misses its target or a benchmark of a pair fails.
//
// With repetitions each side's time is the median of its runs, so one noisy run does not decide a pair.
// SKARNWELL_BENCH_PROBE=fair|slowed adds a pair whose subject does the baseline's work once or four times,
// for checking that the runner itself fails on a miss; SKARNWELL_BENCH_SLOW=<pair> makes that pair's subject
// do its work twice (see Ratio.h), for checking that a pair catches a 2x slowdown.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "Ratio.h"
#include "engine/Debug.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

std::string bench::ScratchFolder() {
    static const std::string folder = [] {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
            return std::string("/dev/shm");
        return std::filesystem::temp_directory_path().string();
    }();
    return folder;
}

long bench::Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

// Counted for the benchmarks that report allocations per frame.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            std::string name = r.run_name.str();
            if (r.error_occurred) {
                errors_.insert(name);
                continue;
            }
            if (r.run_type == Run::RT_Iteration) {
                times_[name].push_back(r.GetAdjustedRealTime());
                cpuTimes_[name].push_back(r.GetAdjustedCPUTime());
            } else if (r.aggregate_name == "median") {
                medians_[name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints every pair; returns the pairs that missed their target or could not be measured.
    std::vector<std::string> PrintRatios() const {
        std::vector<std::string> failed;
        std::set<std::string> seen;
        std::printf("\nratios (subject / baseline, medians of the same run):\n");
        auto names = Names();
        for (const std::string& name : names) {
            auto slash = name.rfind("/subject");
            if (slash == std::string::npos) continue;
            std::string pair = name.substr(0, slash);
            std::string rest = name.substr(slash + 8);
            std::string label = pair + rest;
            seen.insert(pair);
            // A target of one argument ("Pair/64") holds over the pair's own.
            auto target = bench::Targets().find(pair + rest);
            if (target == bench::Targets().end()) target = bench::Targets().find(pair);
            bool broken = errors_.count(name) || errors_.count(pair + "/baseline" + rest);
            const bool cpu = bench::OnCpu().count(pair) > 0;
            if (cpu) label += " (cpu)";
            double subject = Time(name, cpu), baseline = Time(pair + "/baseline" + rest, cpu);
            if (broken || subject < 0 || baseline <= 0) {
                std::printf("  %-40s   FAILED (a side errored or is missing)\n", label.c_str());
                if (target != bench::Targets().end()) failed.push_back(label);
                continue;
            }
            double ratio = subject / baseline;
            if (target == bench::Targets().end()) {
                std::printf("  %-40s %6.2fx\n", label.c_str(), ratio);
                continue;
            }
            bool ok = ratio <= target->second;
            if (!ok) failed.push_back(label);
            // Headroom: how many times slower the subject may get before the pair fails.
            std::printf("  %-40s %8.2fx  target at most %8.2fx  headroom %5.2fx  %s\n", label.c_str(), ratio,
                        target->second, target->second / ratio, ok ? "met" : "MISSED");
        }
        // A failing benchmark outside any pair still fails the run.
        for (const std::string& e : errors_)
            if (e.find("/subject") == std::string::npos && e.find("/baseline") == std::string::npos) {
                std::printf("  %-40s   FAILED (errored)\n", e.c_str());
                failed.push_back(e);
            }
        return failed;
    }

  private:
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& [n, t] : times_) names.insert(n);
        for (const auto& [n, t] : medians_) names.insert(n);
        for (const auto& n : errors_) names.insert(n);
        return names;
    }
    // The median of the runs of one benchmark; -1 when it has none.
    double Time(const std::string& name, bool cpu = false) const {
        const auto& runs = cpu ? cpuTimes_ : times_;
        auto it = runs.find(name);
        if (it != runs.end() && !it->second.empty()) {
            std::vector<double> v = it->second;
            std::sort(v.begin(), v.end());
            std::size_t n = v.size();
            return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        }
        auto m = medians_.find(name);
        return m == medians_.end() || cpu ? -1 : m->second;
    }

    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, std::vector<double>> cpuTimes_;
    std::map<std::string, double> medians_;
    std::set<std::string> errors_;
};

// The same arithmetic as the probe's baseline, `rounds` times over.
void ProbeWork(benchmark::State& state, int rounds) {
    for (auto _ : state) {
        unsigned x = 1;
        for (int r = 0; r < rounds; ++r)
            for (int i = 0; i < 20000; ++i) {
                x = x * 1664525u + 1013904223u;
                benchmark::DoNotOptimize(x);
            }
    }
}

void RegisterProbe() {
    const char* mode = std::getenv("SKARNWELL_BENCH_PROBE");
    if (!mode || !*mode) return;
    int rounds = std::strcmp(mode, "slowed") == 0 ? 4 : 1;
    benchmark::RegisterBenchmark("RunnerProbe/subject",
                                 [rounds](benchmark::State& s) { ProbeWork(s, rounds); });
    benchmark::RegisterBenchmark("RunnerProbe/baseline", [](benchmark::State& s) { ProbeWork(s, 1); });
    bench::Targets()["RunnerProbe"] = 1.5;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterProbe();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<std::string> failed = reporter.PrintRatios();
    benchmark::Shutdown();
    if (!failed.empty()) {
        std::printf("\nbenchmark pairs that missed their target:");
        for (const auto& f : failed) std::printf(" %s", f.c_str());
        std::printf("\n");
        return 1;
    }
    std::printf("\nevery pair met its target\n");
    return 0;
}
