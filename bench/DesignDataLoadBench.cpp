// Loading GamePredata.bin with its stored-order indexes, against a plain parse of the same bytes.
#ifdef SKARNWELL_STAGED_PREDATA

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "GamePredata.pb.h"
#include "Ratio.h"
#include "data/DesignData.h"

namespace {

const std::string& Bytes() {
    // Only the first call opens the file; each later call returns the same string, so both load
    // loops parse identical bytes from memory.
    static const std::string bytes = [] {
        std::ifstream in(SKARNWELL_STAGED_PREDATA, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }();
    return bytes;
}

void PlainParse(benchmark::State& state) {
    for (auto _ : state) {
        // A new message for each iteration puts its allocation and freeing into the measured time
        // and keeps an earlier parse's storage from being reused.
        tarnix::data::GamePredata root;
        bool ok = root.ParseFromString(Bytes());
        benchmark::DoNotOptimize(ok);
    }
    // Turns the time into a throughput: 10 iterations over a 2,000-byte file report 20,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Bytes().size()));
}
BENCHMARK(PlainParse)->Name("DesignDataLoad/baseline");

void LoadWithIndexes(benchmark::State& state) {
    for (auto _ : state) {
        auto d = tarnix::DesignData::Parse(Bytes());
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Bytes().size()));
}
BENCHMARK(LoadWithIndexes)->Name("DesignDataLoad/subject");
SKARNWELL_RATIO_TARGET("DesignDataLoad", 2.0);

// Stands outside the ratio: it gives the time of reading the stored order alone, from the same
// bytes that LoadWithIndexes takes.
void MapOrderOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto order = tarnix::MapOrder::Read(Bytes());
        benchmark::DoNotOptimize(order);
    }
}
BENCHMARK(MapOrderOnly);

// What a weighted draw costs once the stage's maps are in stored order.
void StageView(benchmark::State& state) {
    // Parsed once before the loop, so the timing holds the stage view and not the load.
    auto d = tarnix::DesignData::Parse(Bytes());
    for (auto _ : state) {
        auto v = d->Stage(1);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(StageView);

}  // namespace

#endif  // SKARNWELL_STAGED_PREDATA
