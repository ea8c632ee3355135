// A frame with 20 arrows in flight, each moving along its shot and checking its next hit, against the bare
// engine frame of the same scene with the arrows standing still.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Ratio.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "shooting/PlayerInfo.h"
#include "shooting/ShootData.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "shooting/arrows/ArrowObject.h"
#include "targets/TargetManager.h"

using namespace engine;

namespace {

constexpr int kArrows = 20;

struct Flights {
    TargetManager targets;
    std::shared_ptr<tarnix::DesignData> design = tarnix::DesignData::FromRoot({});
    tarnix::data::GamePredata& root = design->root();
    std::vector<ArrowObject*> arrows;

    explicit Flights(bool fly) {
        Application::Reset();
        TargetManager::SetInstance(&targets);
        (*root.mutable_weapons())[1].set_id(1);
        tarnix::DataHooks::Get().designData = [this] { return design; };
        ShootingHooks::Get().weaponInUse = [] { return 1; };
        Shooter::ClearCurWeapon();
        for (int i = 0; i < kArrows; ++i) {
            GameObject* g = GameObject::Create("Arrow");
            GameObject::Create("bone_jiantou", &g->transform())->transform().setLocalPosition({0, 0, 1});
            auto* a = g->AddComponent<ArrowObject>();
            arrows.push_back(a);
            if (!fly) continue;
            // A long flight so that every arrow is still on its way while the frames are timed.
            auto shot =
                ShootData::GetData({float(i), 0, 0}, {float(i), 0, 1e6f}, {float(i), 0, 1e6f},
                                   {float(i), 0, 5e5f}, 1e6f, EnvMaterials::wood, HitObjectType::Wall, 0);
            shot->listResults.push_back(
                ShootResult::GetData(0, {}, {float(i), 0, 9e5f}, 9e5f, -1, 0, nullptr, 0, false));
            a->Shoot(shot, &targets, 1, nullptr);
        }
    }
    ~Flights() {
        TargetManager::SetInstance(nullptr);
        tarnix::DataHooks::Get().designData = nullptr;
        Shooter::ClearCurWeapon();
        Application::Reset();
    }
};

void FrameWithArrows(benchmark::State& state, bool fly) {
    Flights f(fly);
    for (auto _ : state) Application::Step(1.0f / 60.0f);
    state.counters["flying"] = static_cast<double>(fly ? kArrows : 0);
}

void BM_ArrowFlightFrame_Subject(benchmark::State& state) {
    FrameWithArrows(state, true);
}
void BM_ArrowFlightFrame_Baseline(benchmark::State& state) {
    FrameWithArrows(state, false);
}

}  // namespace

BENCHMARK(BM_ArrowFlightFrame_Subject)->Name("ArrowFlightFrame/subject");
BENCHMARK(BM_ArrowFlightFrame_Baseline)->Name("ArrowFlightFrame/baseline");
// The bare frame of twenty idle objects is a few tens of nanoseconds; each flight adds about a tenth of a
// microsecond (a routine step, a move and a look-at), so the ratio is large while the frame stays cheap.
SKARNWELL_RATIO_TARGET("ArrowFlightFrame", 15.0);
