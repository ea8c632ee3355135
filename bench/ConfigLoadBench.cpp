// Loading the configuration tables (a first load, into empty proxies) against a plain protobuf parse of the
// same bytes into fresh messages with the same key maps built over them.
#ifdef SKARNWELL_BENCH_TABLES
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>
#include <unordered_map>

#include "Ratio.h"
#include "config/ConfigRoot.h"
#include "config/DataCore.h"
#include "config/records/HostProtobuf.h"
#include "config/records/ProArrowCfg.h"
#include "config/records/ProBowCfg.h"
#include "config/records/ProCrosshairCfg.h"
#include "config/records/ProFieldDataCfg.h"
#include "config/records/ProFieldShapeDataCfg.h"
#include "config/records/ProItemEffect.h"
#include "config/records/ProRoundFactorGCfg.h"
#include "config/records/ProSoundCfg.h"
#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetEffectCfg.h"
#include "config/records/ProTargetGroupCfg.h"
#include "config/records/ProTargetScore.h"
#include "config/records/ProTargetShapeCfg.h"
#include "config_tables.pb.h"
#include "engine/Debug.h"
#include "frame/FrameHooks.h"

namespace {

namespace fs = std::filesystem;
using namespace Zt::Protobuf;

// `tablePath` builds its paths under this folder, and the subject's `persistRoot` hook returns it,
// so both sides of the pair work from the same files.
const std::string root = SKARNWELL_BENCH_TABLES;  // the unzipped ReadWritePath.zip

// Binary mode keeps the serialized bytes free of newline translation. A file that cannot be opened
// gives an empty string rather than an error, which is why the benchmarks call `tablesPresent`
// first.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The order is a contract: the `msgs` arrays and the `decoders` list are matched to these names by
// index alone. "TargetGroup" is entry 8 and "TargetData" entry 9, so `msgs[8]` must be the group
// family. A swap still compiles, since the messages are held as base pointers, but bytes would be
// parsed as the wrong type.
const std::vector<std::string> familyTables = {"Bow",
                                               "Crosshair",
                                               "Arrow",
                                               "FieldData",
                                               "FieldShapeData",
                                               "ItemEffect",
                                               "RoundFactorGroup",
                                               "Sound",
                                               "TargetGroup",
                                               "TargetData",
                                               "TargetEffectData",
                                               "TargetShapeData",
                                               "TargetScore"};
// Kept apart from the families because these hold text, one JSON value per line, and go through
// the JSON parser in the baseline.
const std::vector<std::string> jsonTables = {"AimParam", "String", "TargetAnimMissing", "TargetMissing"};

fs::path tablePath(const std::string& name) {
    return fs::path(root) / "ReadWritePath" / "Config" / (name + ".cfg");
}

// One table stands for the whole set, as checking each would add nothing to the timing. On false
// the state is already marked as errored, so the caller must return before its loop; the reporter
// then counts the pair as failed, not as skipped.
bool tablesPresent(benchmark::State& state) {
    if (fs::exists(tablePath("Bow"))) return true;
    state.SkipWithError("unzipped tables not built: build the skarnwell_content target");
    return false;
}

// The sink is process-wide and is not put back, so benchmarks that run later stay quiet too.
void quietLog() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
}

// The data core's whole load from the folder: files, families, keyed tables, groupings, JSON lines.
void BM_ConfigLoad_DataCore(benchmark::State& state) {
    if (!tablesPresent(state)) return;
    quietLog();
    // Set only after the early return above, so a skipped run leaves no hook behind. The hook is
    // shared by the whole process and has to stay in place until the last iteration is done.
    FrameHooks::Get().persistRoot = [] { return root; };
    for (auto _ : state) {
        // Declared inside the loop, so building and destroying the core are part of the measured
        // time, as they are for the baseline's messages.
        Zt::Data::DataCore core;  // empty proxies, as at the game's start
        core.ReadLocalFile();
        benchmark::DoNotOptimize(core.DataReady());
    }
    FrameHooks::Get().persistRoot = nullptr;
}
// The name makes the pair: the reporter cuts it at "/subject" to get "ConfigLoad", then looks up
// "ConfigLoad/baseline" and the target "ConfigLoad". A baseline under another name is reported as
// missing.
BENCHMARK(BM_ConfigLoad_DataCore)->Name("ConfigLoad/subject")->Unit(benchmark::kMicrosecond);

// Records by their id, and the grouped tables by group as well.
template <class Family>
std::size_t KeyMaps(const Family& family, bool grouped) {
    // The maps point into the family's own records, so they hold only while it is alive and
    // unchanged; here they end with the call.
    std::unordered_map<std::int64_t, const void*> byId;
    std::unordered_map<std::int64_t, std::vector<const void*>> byGroup;
    for (const auto& r : family.f()) {
        // Chosen at compile time for each record type: integer ids are the key themselves, string
        // ids are hashed to fit the same key type. With a repeated id the later record replaces
        // the earlier one.
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(r.id())>>)
            byId[r.id()] = &r;
        else
            byId[static_cast<std::int64_t>(std::hash<std::string>{}(r.id()))] = &r;
        // Record types without a `groupid` compile this step away, so passing `grouped` as true
        // for them has no effect.
        if constexpr (requires { r.groupid(); })
            if (grouped) byGroup[r.groupid()].push_back(&r);
    }
    // Records with ids 1, 2, 2 in groups 5, 5, 6 give 2 + 2 = 4. The sum gives the caller one
    // value that depends on both maps, so the work of building them is not optimized away.
    return byId.size() + byGroup.size();
}

// The same files read and parsed into fresh generated messages, with the key maps; the JSON lines parsed as
// JSON.
void BM_ConfigLoad_PlainProtobuf(benchmark::State& state) {
    if (!tablesPresent(state)) return;
    for (auto _ : state) {
        benchcfg::BowFamily bow;
        benchcfg::CrosshairFamily cross;
        benchcfg::ArrowFamily arrow;
        benchcfg::FieldDataFamily field;
        benchcfg::FieldShapeFamily shape;
        benchcfg::ItemEffectFamily item;
        benchcfg::RoundFactorFamily round;
        benchcfg::SoundFamily sound;
        benchcfg::TargetGroupFamily group;
        benchcfg::TargetDataFamily target;
        benchcfg::TargetEffectFamily effect;
        benchcfg::TargetShapeFamily tshape;
        benchcfg::TargetScoreFamily score;
        // Must follow the order of `familyTables`.
        std::vector<google::protobuf::Message*> msgs = {&bow,    &cross,  &arrow, &field, &shape,
                                                        &item,   &round,  &sound, &group, &target,
                                                        &effect, &tshape, &score};
        for (std::size_t i = 0; i < familyTables.size(); ++i) {
            std::string bytes = readFile(tablePath(familyTables[i]));
            benchmark::DoNotOptimize(msgs[i]->ParseFromString(bytes));
        }
        // Runs after all the parsing, since the maps point at parsed records. Only the round
        // factor, target group and target score families are grouped.
        std::size_t keys = KeyMaps(bow, false) + KeyMaps(cross, false) + KeyMaps(arrow, false) +
                           KeyMaps(field, false) + KeyMaps(shape, false) + KeyMaps(item, false) +
                           KeyMaps(round, true) + KeyMaps(sound, false) + KeyMaps(group, true) +
                           KeyMaps(target, false) + KeyMaps(effect, false) + KeyMaps(tshape, false) +
                           KeyMaps(score, true);
        benchmark::DoNotOptimize(keys);
        for (const auto& name : jsonTables) {
            std::ifstream in(tablePath(name));
            std::string line;
            // Reading ends at the first empty line. Each line before it must be a complete JSON
            // value, because `parse` throws on anything else.
            while (std::getline(in, line) && !line.empty())
                benchmark::DoNotOptimize(nlohmann::json::parse(line));
        }
    }
}
BENCHMARK(BM_ConfigLoad_PlainProtobuf)->Name("ConfigLoad/baseline")->Unit(benchmark::kMicrosecond);
// The ratio is subject time over baseline time: against a baseline of 1000 us, a subject of 1450
// us still meets the target and one of 1500 us misses it.
SKARNWELL_RATIO_TARGET("ConfigLoad", 1.45);

// Decoding alone, from bytes in memory: the record serializer into new families...
void BM_FamilyDecode_HostProtobuf(benchmark::State& state) {
    if (!tablesPresent(state)) return;
    // Filled before the loop, so file reading stays out of the decode time.
    std::vector<Bytes> files;
    for (const auto& name : familyTables) {
        std::string s = readFile(tablePath(name));
        files.emplace_back(s.begin(), s.end());
    }
    // Entry i decodes `familyTables[i]`. Returning the record count gives the differing family
    // types one signature and a result to keep.
    const std::vector<std::function<std::size_t(const Bytes&)>> decoders = {
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProBowFamilly>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProCrossFireFamilly>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProArrowCfgFamilly>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProFieldDataFamliy>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProFieldShapeFamliy>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProItemEffFamilly>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProRoundFactorGFamliy>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProSoundFamily>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProTarGroupFamily>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProTargetDataFamily>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProTargetEffectFamily>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProTargetShapeFamily>(b)->F->size(); },
        [](const Bytes& b) { return HostProtobuf::deserializeProtoObj<ProTargetScoreFamily>(b)->F->size(); },
    };
    for (auto _ : state)
        for (std::size_t i = 0; i < files.size(); ++i) benchmark::DoNotOptimize(decoders[i](files[i]));
}
BENCHMARK(BM_FamilyDecode_HostProtobuf)->Name("FamilyDecode/subject")->Unit(benchmark::kMicrosecond);

// ...against generated messages parsed again and again into the same objects.
void BM_FamilyDecode_PlainProtobuf(benchmark::State& state) {
    if (!tablesPresent(state)) return;
    std::vector<std::string> files;
    for (const auto& name : familyTables) files.push_back(readFile(tablePath(name)));
    benchcfg::BowFamily bow;
    benchcfg::CrosshairFamily cross;
    benchcfg::ArrowFamily arrow;
    benchcfg::FieldDataFamily field;
    benchcfg::FieldShapeFamily shape;
    benchcfg::ItemEffectFamily item;
    benchcfg::RoundFactorFamily round;
    benchcfg::SoundFamily sound;
    benchcfg::TargetGroupFamily group;
    benchcfg::TargetDataFamily target;
    benchcfg::TargetEffectFamily effect;
    benchcfg::TargetShapeFamily tshape;
    benchcfg::TargetScoreFamily score;
    // Same order as `familyTables`, whose files are parsed by index below.
    std::vector<google::protobuf::Message*> msgs = {&bow,   &cross, &arrow,  &field,  &shape,  &item, &round,
                                                    &sound, &group, &target, &effect, &tshape, &score};
    // `ParseFromString` clears a message but can reuse its memory, so later passes allocate less
    // than the first.
    for (auto _ : state)
        for (std::size_t i = 0; i < files.size(); ++i)
            benchmark::DoNotOptimize(msgs[i]->ParseFromString(files[i]));
}
BENCHMARK(BM_FamilyDecode_PlainProtobuf)->Name("FamilyDecode/baseline")->Unit(benchmark::kMicrosecond);
// Looser than the load's target, as this baseline reuses its messages: at 400 us for it, the
// subject may take up to 1000 us.
SKARNWELL_RATIO_TARGET("FamilyDecode", 2.5);

}  // namespace
#endif
