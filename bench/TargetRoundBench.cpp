// A 40-target round: building its targets from the target table rows and the blueprint files (records,
// trees, target objects, their colliders and rounds) against making the same trees straight from the parsed
// blueprints with the engine's own calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "Ratio.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "shooting/ShootingComponentTypes.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetManager.h"
#include "targets/TargetSources.h"

namespace {

constexpr int kTargets = 40;

// The round's rows: the plain range targets of the sample table, repeated to 40.
struct Round {
    std::map<int, Zt::Protobuf::ProTargetDataCfg> records;
    std::vector<int> ids;

    Round() {
        targets::LinkComponentTypes();
        shooting::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_BENCH_CONTENT);
        std::ifstream in(std::string(SKARNWELL_BENCH_CONTENT) + "/config/TargetData.json");
        std::stringstream text;
        text << in.rdbuf();
        std::vector<int> plain;
        for (const auto& j : nlohmann::json::parse(text.str())) {
            Zt::Protobuf::ProTargetDataCfg r;
            r.ID = j.value("ID", 0);
            if (!j.contains("ResourceName")) continue;
            r.ResourceName = j["ResourceName"].get<std::string>();
            r.Life = j.value("Life", 0);
            r.PosX = j.value("PosX", 0.0f), r.PosY = j.value("PosY", 0.0f), r.PosZ = j.value("PosZ", 0.0f);
            r.Attrib = j.value("Attrib", 0);
            r.Scale = j.value("Scale", 1.0f);
            r.DieRule = j.value("DieRule", 0);
            records[r.ID] = r;
            if (r.ID >= 1001 && r.ID < 1200 && !j.contains("Child") && !j.contains("CtrlAniFileName"))
                plain.push_back(r.ID);
        }
        for (int i = 0; i < kTargets && !plain.empty(); ++i) ids.push_back(plain[i % plain.size()]);
    }
};

Round& TheRound() {
    static Round r;
    return r;
}

// Both sides end each round as a match does: one frame stepped with the round standing (its targets' first
// updates), then everything the round made destroyed and a frame stepped to let it go, untimed.
constexpr float kFrame = 1.0f / 60;

std::vector<engine::GameObject*> Roots() {
    std::vector<engine::GameObject*> out;
    engine::detail::VisitLiveObjects([&](engine::GameObject& g) {
        if (!g.transform().parent()) out.push_back(&g);
        return false;
    });
    return out;
}

// Destroys every root object made since `before` and steps the frame that frees them.
void ClearRound(const std::vector<engine::GameObject*>& before) {
    for (engine::GameObject* g : Roots())
        if (std::find(before.begin(), before.end(), g) == before.end()) engine::Destroy(g);
    engine::Application::Step(kFrame);
}

void TargetRound_Subject(benchmark::State& state) {
    Round& round = TheRound();
    const std::vector<engine::GameObject*> before = Roots();
    const int times = bench::Slowed("TargetRound");
    for (auto _ : state) {
        for (int t = 0; t < times; ++t) {
            auto* root = engine::GameObject::Create("TargetGroup");
            TargetSources s;
            s.record = [&round](int id) -> const Zt::Protobuf::ProTargetDataCfg* {
                auto it = round.records.find(id);
                return it == round.records.end() ? nullptr : &it->second;
            };
            s.targetRoot = [root] { return &root->transform(); };
            s.curRound = [] { return 1; };
            TargetManager mgr(s);
            for (int id : round.ids) mgr.LoadTree(nullptr, round.records.at(id), nullptr, 1, "");
            if (static_cast<int>(mgr.GetRoundTargets(1).size()) != kTargets) {
                state.SkipWithError("the round did not build its 40 targets");
                return;
            }
            engine::Application::Step(kFrame);
            benchmark::DoNotOptimize(mgr.targets.data());
            state.PauseTiming();
            mgr = TargetManager();
            ClearRound(before);
            state.ResumeTiming();
        }
    }
}

void TargetRound_Baseline(benchmark::State& state) {
    Round& round = TheRound();
    std::vector<const engine::Blueprint*> blueprints;
    for (int id : round.ids)
        blueprints.push_back(engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/" +
                                                                        *round.records.at(id).ResourceName));
    const std::vector<engine::GameObject*> before = Roots();
    for (auto _ : state) {
        auto* root = engine::GameObject::Create("TargetGroup");
        for (std::size_t i = 0; i < blueprints.size(); ++i) {
            const auto& r = round.records.at(round.ids[i]);
            engine::GameObject* g = engine::Instantiate(blueprints[i], &root->transform());
            g->transform().setLocalPosition({r.PosX, r.PosY, r.PosZ});
            g->transform().setLocalScale({r.Scale, r.Scale, r.Scale});
            benchmark::DoNotOptimize(g);
        }
        engine::Application::Step(kFrame);
        state.PauseTiming();
        ClearRound(before);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(TargetRound_Subject)->Name("TargetRound/subject");
BENCHMARK(TargetRound_Baseline)->Name("TargetRound/baseline");
SKARNWELL_RATIO_TARGET("TargetRound", 1.85);
