// The engine's frame against plain loops over the same work.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "Ratio.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

constexpr int kObjects = 1000;

// Component updates through the frame loop: the only per-frame work is the update pass.
void ComponentUpdate_subject(benchmark::State& state) {
    engine::Application::Reset();
    for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    engine::Application::Step(0.016f);  // Start
    for (auto _ : state) engine::Application::Step(0.016f);
    state.SetItemsProcessed(state.iterations() * kObjects);
    engine::Application::Reset();
}
BENCHMARK(ComponentUpdate_subject)->Name("ComponentUpdate/subject");

// A plain virtual-call loop over the same components.
void ComponentUpdate_baseline(benchmark::State& state) {
    engine::Application::Reset();
    std::vector<engine::Component*> objects;
    for (int i = 0; i < kObjects; ++i)
        objects.push_back(engine::GameObject::Create("o")->AddComponent<Spinner>());
    for (auto _ : state) {
        for (engine::Component* o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    engine::Application::Reset();
}
BENCHMARK(ComponentUpdate_baseline)->Name("ComponentUpdate/baseline");
SKARNWELL_RATIO_TARGET("ComponentUpdate", 2.0);

struct Host : engine::Component {};

engine::Routine Forever(int& counter) {
    for (;;) {
        ++counter;
        co_yield nullptr;
    }
}

// 1,000 routines waiting one frame each, resumed by the frame loop.
void RoutineResume_subject(benchmark::State& state) {
    engine::Application::Reset();
    int counter = 0;
    auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
    for (int i = 0; i < kObjects; ++i) host->StartCoroutine(Forever(counter));
    for (auto _ : state) engine::Application::Step(0.016f);
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * kObjects);
    engine::Application::Reset();
}
BENCHMARK(RoutineResume_subject)->Name("RoutineResume/subject");

// Raw resumes of the same coroutines, without any scheduling.
void RoutineResume_baseline(benchmark::State& state) {
    int counter = 0;
    std::vector<engine::Routine> routines;
    for (int i = 0; i < kObjects; ++i) routines.push_back(Forever(counter));
    for (auto _ : state) {
        for (auto& r : routines) r.MoveNext();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(RoutineResume_baseline)->Name("RoutineResume/baseline");
SKARNWELL_RATIO_TARGET("RoutineResume", 5.0);

}  // namespace
