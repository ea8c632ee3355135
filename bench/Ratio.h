// Pairs of benchmarks compared in one run: name them "<pair>/subject" and "<pair>/baseline" and give the pair
// a target with SKARNWELL_RATIO_TARGET; the runner prints subject time / baseline time for each pair.
#pragma once

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace bench {

inline std::map<std::string, double>& Targets() {
    static std::map<std::string, double> t;
    return t;
}

struct TargetRegistrar {
    TargetRegistrar(const char* pair, double maxRatio) { Targets()[pair] = maxRatio; }
};

// Pairs judged on the main thread's CPU time instead of wall time: those whose sides wait on the disk's
// syncs, whose pace on a shared machine is not the code's.
inline std::set<std::string>& OnCpu() {
    static std::set<std::string> s;
    return s;
}
struct CpuRegistrar {
    explicit CpuRegistrar(const char* pair) { OnCpu().insert(pair); }
};

// Every allocation the process made so far (operator new, counted in BenchMain.cpp).
long Allocations();

// Where the whole-play pairs keep their files: a memory-backed folder when the machine has one, else the
// temporary folder. Both sides make the same writes and syncs there and are judged on CPU time; on a shared
// disk the kernel's own file system work (its journal, the reuse of freed inodes) moves with the other
// users of the disk, not with the code.
std::string ScratchFolder();

// How many times the subject of `pair` does its timed work: 2 when SKARNWELL_BENCH_SLOW names the pair (the
// bench's own test slows a subject on purpose, and the pair must fail), else 1.
inline int Slowed(const char* pair) {
    const char* slow = std::getenv("SKARNWELL_BENCH_SLOW");
    return slow && std::string(slow) == pair ? 2 : 1;
}

}  // namespace bench

#define SKARNWELL_RATIO_CAT2(a, b) a##b
#define SKARNWELL_RATIO_CAT(a, b) SKARNWELL_RATIO_CAT2(a, b)
#define SKARNWELL_RATIO_TARGET(pair, maxRatio) \
    static ::bench::TargetRegistrar SKARNWELL_RATIO_CAT(ratio_target_, __LINE__)(pair, maxRatio)
#define SKARNWELL_RATIO_ON_CPU(pair) \
    static ::bench::CpuRegistrar SKARNWELL_RATIO_CAT(ratio_cpu_, __LINE__)(pair)
