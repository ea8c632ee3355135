// Runs every benchmark, then prints the ratio of each subject/baseline pair against its target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "Ratio.h"
#include "engine/Debug.h"

namespace {
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            std::string name = r.benchmark_name();
            times_[name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    int PrintRatios() const {
        int failed = 0;
        std::printf("\nratios (subject / baseline, same run):\n");
        for (const auto& [name, t] : times_) {
            auto slash = name.rfind("/subject");
            if (slash == std::string::npos) continue;
            std::string pair = name.substr(0, slash);
            std::string rest = name.substr(slash + 8);
            auto base = times_.find(pair + "/baseline" + rest);
            if (base == times_.end() || base->second <= 0) continue;
            double ratio = t / base->second;
            auto target = bench::Targets().find(pair);
            if (target != bench::Targets().end()) {
                bool ok = ratio <= target->second;
                failed += !ok;
                std::printf("  %-40s %6.2fx  (target at most %.1fx: %s)\n", (pair + rest).c_str(), ratio,
                            target->second, ok ? "met" : "MISSED");
            } else {
                std::printf("  %-40s %6.2fx\n", (pair + rest).c_str(), ratio);
            }
        }
        return failed;
    }

  private:
    std::map<std::string, double> times_;
};
}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
