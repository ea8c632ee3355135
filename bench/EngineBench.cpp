// The engine's frame against plain loops over the same work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Ratio.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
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
    const int times = bench::Slowed("ComponentUpdate");
    for (auto _ : state)
        for (int t = 0; t < times; ++t) engine::Application::Step(0.016f);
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
// 1.49x to 1.59x on seven loaded runs. Both loops make one indirect call per component; the engine's pass
// also reads 32-byte entries and their runnable flag, reloads its list after each call (a call may add to
// it) and fetches ahead: the same loop written by hand over such entries costs what the pass costs. A pass
// twice as slow misses.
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

// ---------------------------------------------------------------- destroying objects with routines

// Destroys `n` objects, each with a component running two routines and alive for a frame, `perFrame` of
// them in each frame.
void DestroyWithRoutines(benchmark::State& state, int n, int perFrame) {
    engine::Application::Reset();
    int counter = 0;
    std::vector<engine::GameObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        for (int i = 0; i < n; ++i) {
            auto* g = engine::GameObject::Create("enemy");
            auto* h = g->AddComponent<Host>();
            h->StartCoroutine(Forever(counter));
            h->StartCoroutine(Forever(counter));
            objects.push_back(g);
        }
        engine::Application::Step(0.016f);  // they have lived a frame: started, listed, routines resumed
        state.ResumeTiming();
        for (int first = 0; first < n; first += perFrame) {
            for (int i = first; i < std::min(n, first + perFrame); ++i)
                engine::DestroyImmediate(objects[static_cast<std::size_t>(i)]);
            engine::Application::Step(0.016f);  // the end of the frame frees them
        }
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * n);
    engine::Application::Reset();
}
void DestroyWithRoutines(benchmark::State& state, int n) {
    DestroyWithRoutines(state, n, n);
}

// What freeing the same objects costs without any engine: per object its name, its transform and its
// component with their liveness records, the two routine frames and their scheduling records.
struct PlainObject {
    std::string name;
    std::shared_ptr<int> life = std::make_shared<int>(1);
    std::unique_ptr<engine::Vector3> transform = std::make_unique<engine::Vector3>();
    std::shared_ptr<int> transformLife = std::make_shared<int>(1);
    std::unique_ptr<Host> component;
    std::shared_ptr<int> componentLife = std::make_shared<int>(1);
    std::shared_ptr<engine::Routine> routines[2];
};

void FreeDirectly(benchmark::State& state, int n) {
    int counter = 0;
    std::vector<std::unique_ptr<PlainObject>> objects;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i) {
            auto o = std::make_unique<PlainObject>();
            o->name = "enemy";
            o->component = std::make_unique<Host>();
            for (auto& r : o->routines) {
                r = std::make_shared<engine::Routine>(Forever(counter));
                r->MoveNext();
                r->MoveNext();
            }
            objects.push_back(std::move(o));
        }
        state.ResumeTiming();
        objects.clear();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * n);
}

void DestroyWithRoutines_subject(benchmark::State& state) {
    DestroyWithRoutines(state, static_cast<int>(state.range(0)));
}
void DestroyWithRoutines_baseline(benchmark::State& state) {
    FreeDirectly(state, static_cast<int>(state.range(0)));
}
BENCHMARK(DestroyWithRoutines_subject)
    ->Name("DestroyWithRoutines/subject")
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(DestroyWithRoutines_baseline)
    ->Name("DestroyWithRoutines/baseline")
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMicrosecond);
SKARNWELL_RATIO_TARGET("DestroyWithRoutines", 2.8);

// Linear: 1,600 destroyed in one frame cost at most 5/4 of four frames of 400 each (so 1,600 at once at most
// five times 400), with the same 1,600 objects alive beforehand, so that both sides see the same caches.
void DestroyScaling_subject(benchmark::State& state) {
    DestroyWithRoutines(state, 1600, 1600);
}
void DestroyScaling_baseline(benchmark::State& state) {
    DestroyWithRoutines(state, 1600, 400);
}
BENCHMARK(DestroyScaling_subject)->Name("DestroyScaling/subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(DestroyScaling_baseline)->Name("DestroyScaling/baseline")->Unit(benchmark::kMicrosecond);
SKARNWELL_RATIO_TARGET("DestroyScaling", 1.15);

// The same without the common objects: 1,600 against 400 alone, printed for scale (the step from L2 to L3
// sizes shows here, on the plain loop as well).
void DestroyCount_subject(benchmark::State& state) {
    DestroyWithRoutines(state, 1600);
}
void DestroyCount_baseline(benchmark::State& state) {
    DestroyWithRoutines(state, 400);
}
BENCHMARK(DestroyCount_subject)->Name("DestroyCount/subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(DestroyCount_baseline)->Name("DestroyCount/baseline")->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- a frame with a spawn and a destroy

// Both sides first age the same world by the same churn, so their objects lie in memory alike; then the
// subject goes on spawning and destroying one object a frame, the baseline only runs the frame.
void SpawnDestroyFrame(benchmark::State& state, bool churn) {
    engine::Application::Reset();
    std::deque<engine::GameObject*> spawned;
    auto respawn = [&spawned] {
        auto* g = engine::GameObject::Create("spawn");
        g->AddComponent<Spinner>();
        spawned.push_back(g);
        engine::Destroy(spawned.front());
        spawned.pop_front();
    };
    for (int i = 0; i < kObjects; ++i) {
        auto* g = engine::GameObject::Create("o");
        g->AddComponent<Spinner>();
        spawned.push_back(g);
    }
    engine::Application::Step(0.016f);
    for (int i = 0; i < 2 * kObjects; ++i) {
        respawn();
        engine::Application::Step(0.016f);
    }
    for (auto _ : state) {
        if (churn) respawn();
        engine::Application::Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    engine::Application::Reset();
}
void SpawnDestroyFrame_subject(benchmark::State& state) {
    SpawnDestroyFrame(state, true);
}
void SpawnDestroyFrame_baseline(benchmark::State& state) {
    SpawnDestroyFrame(state, false);
}
BENCHMARK(SpawnDestroyFrame_subject)->Name("SpawnDestroyFrame/subject");
BENCHMARK(SpawnDestroyFrame_baseline)->Name("SpawnDestroyFrame/baseline");
SKARNWELL_RATIO_TARGET("SpawnDestroyFrame", 1.5);

// ---------------------------------------------------------------- broadcasts

// A broadcast to N listeners through the messenger...
void Broadcast_subject(benchmark::State& state) {
    engine::Application::Reset();
    const std::string channel = "ENEMY_HIT";
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        engine::Messenger::AddListener(channel, [&sum](int v) { sum += v; });
    for (auto _ : state) engine::Messenger::Broadcast(channel, 3);
    benchmark::DoNotOptimize(sum);
    engine::Application::Reset();
}
// ...against finding the same listeners by the channel's name and calling each directly.
void Broadcast_baseline(benchmark::State& state) {
    const std::string channel = "ENEMY_HIT";
    long sum = 0;
    std::unordered_map<std::string, std::vector<std::function<void(int)>>> table;
    for (int i = 0; i < state.range(0); ++i) table[channel].emplace_back([&sum](int v) { sum += v; });
    table["OTHER"].emplace_back([](int) {});
    for (auto _ : state) {
        auto it = table.find(channel);
        for (auto& fn : it->second) fn(3);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(Broadcast_subject)->Name("Broadcast/subject")->Arg(1)->Arg(64);
BENCHMARK(Broadcast_baseline)->Name("Broadcast/baseline")->Arg(1)->Arg(64);
SKARNWELL_RATIO_TARGET("Broadcast", 2.0);
// Sixty-four listeners cost the messenger's per-listener checks (removed, signature) that the table lacks:
// measured 4.1x to 5.6x on a loaded machine.
SKARNWELL_RATIO_TARGET("Broadcast/64", 6.0);

// ---------------------------------------------------------------- routines waiting on nodes

// A node of a routine list, as a game scheduler keeps them; the engine itself waits one frame on it.
struct Node {
    bool finished = false;
};

engine::Routine WaitOnNode(std::shared_ptr<Node> node, int& counter) {
    for (;;) {
        ++counter;
        co_yield node;
    }
}

void NodeWait(benchmark::State& state, bool node) {
    engine::Application::Reset();
    int counter = 0;
    auto shared = std::make_shared<Node>();
    auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
    for (int i = 0; i < kObjects; ++i)
        host->StartCoroutine(node ? WaitOnNode(shared, counter) : Forever(counter));
    for (auto _ : state) engine::Application::Step(0.016f);
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * kObjects);
    engine::Application::Reset();
}
void NodeWait_subject(benchmark::State& state) {
    NodeWait(state, true);
}
void NodeWait_baseline(benchmark::State& state) {
    NodeWait(state, false);
}
BENCHMARK(NodeWait_subject)->Name("NodeWait/subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(NodeWait_baseline)->Name("NodeWait/baseline")->Unit(benchmark::kMicrosecond);
SKARNWELL_RATIO_TARGET("NodeWait", 1.4);

}  // namespace
