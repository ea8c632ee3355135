// A busy battle frame: 50 monsters walking between their points with hit HP bars sliding, 20 damage texts
// rising, 10 explosive objects going off in turn and the battle view's machine-gun cycle (fire gate, reload,
// refill, waves), against the engine doing the same walking, quad and tween work by hand over the same number
// of objects. Each run reports the frame time's p50 and p99.9 in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Ratio.h"
#include "battle/BattleComponentTypes.h"
#include "battle/BattleHooks.h"
#include "battle/BoomController.h"
#include "battle/EnemyController.h"
#include "battle/FloatDamageText.h"
#include "battle/HpManager.h"
#include "battle/MeshItem.h"
#include "battle/PracticeShootView.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/rendering/Mesh.h"
#include "frame/ObjectPools.h"
#include "shooting/PlayerInfo.h"
#include "shooting/ShootData.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetObject.h"

namespace {

constexpr int kTexts = 20, kBooms = 10;
constexpr float kFrame = 1.0f / 60;

void Report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    auto at = [&ms](double q) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))];
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99.9_ms"] = at(0.999);
}

template <class F>
void Frames(benchmark::State& state, F&& perFrame) {
    std::vector<double> ms;
    ms.reserve(1 << 16);
    int frame = 0;
    const long allocsBefore = bench::Allocations();
    for (auto _ : state) {
        perFrame(frame++);
        auto t0 = std::chrono::steady_clock::now();
        engine::Application::Step(kFrame);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    // The frames' own allocations (the timing's list was reserved before).
    state.counters["allocs_per_frame"] =
        frame > 0 ? static_cast<double>(bench::Allocations() - allocsBefore) / frame : 0;
    Report(state, ms);
}

struct Battle {
    const int kMonsters;
    std::vector<TargetObject> monsters;
    std::vector<tarnix::UI::HpManager*> bars;
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<engine::GameObject*> texts;
    const engine::Blueprint* textBlueprint = nullptr;
    std::vector<BoomController*> booms;
    PlayerInfo player;
    PracticeShootView* view = nullptr;
    std::shared_ptr<ShootData> shot =
        ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, 0);

    explicit Battle(int count) : kMonsters(count), monsters(static_cast<std::size_t>(count)) {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_BENCH_CONTENT);
        BattleHooks::Get().playerTargetPos = [] { return engine::Vector3{0, 1.5f, 0}; };
        auto* barBp = engine::Resources::Load<engine::Blueprint>("UnPack/HpSlider");
        auto* textBp = engine::Resources::Load<engine::Blueprint>("UnPack/DamageText");
        auto* boomBp = engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/Boom_Barrel");
        for (int i = 0; i < kMonsters; ++i) {
            TargetObject& m = monsters[static_cast<std::size_t>(i)];
            m.gameObject = engine::GameObject::Create("Monster");
            m.gameObject->transform().setPosition(
                {static_cast<float>(i % 10) - 5, 0, 15 + static_cast<float>(i / 10)});
            auto* agent = m.gameObject->AddComponent<engine::NavMeshAgent>();
            agents.push_back(agent);
            m.gameObject->AddComponent<engine::BoxCollider>();
            auto* walker = m.gameObject->AddComponent<EnemyController>();
            auto* anchor = engine::GameObject::Create("HpBarPos");
            anchor->transform().SetParent(&m.gameObject->transform(), false);
            anchor->transform().setLocalPosition({0, 2.4f, 0});
            walker->hpBarPos = &anchor->transform();
            m.MaxLife = 1000;
            m.setLife(1000);
            auto* bar = engine::Instantiate(barBp)->GetComponent<tarnix::UI::HpManager>();
            bar->Init(&m);
            bars.push_back(bar);
        }
        // The battle takes its damage texts from the pool and a risen text goes back to it: the pool starts
        // with as many as rise at once.
        textBlueprint = textBp;
        for (int i = 0; i < kTexts; ++i) texts.push_back(tarnix::ObjectPools::GetObject(textBp));
        for (auto* t : texts) tarnix::ObjectPools::Destroy(t);
        for (int i = 0; i < kBooms; ++i)
            booms.push_back(
                dynamic_cast<BoomController*>(engine::Instantiate(boomBp)->GetComponent<AnimationPlayer>()));
        player.currClipCapcity = 30;
        player.bulletsInClip = 30;
        player.maxRoundIndex = 3;
        view = engine::GameObject::Create("ShootRoot")->AddComponent<PracticeShootView>();
        view->world.player = [this] { return &player; };
        view->world.targets = [] { return nullptr; };
        view->world.arm = [] { return nullptr; };
        view->world.matchEnd = [] {};
        view->world.canOfferRevive = [] { return false; };
        view->world.log = [](const std::string&) {};
        view->mChangeRoundTime = 2;
        engine::Application::StepFrames(2, kFrame);
    }

    void Frame(int frame) {
        // Each monster walks between two points, turning at each end.
        for (int i = 0; i < kMonsters; ++i) {
            auto* a = agents[static_cast<std::size_t>(i)];
            if (frame % 120 == i % 120) {
                engine::Vector3 p = a->transform().position();
                a->SetDestination({-p.x, 0, p.z});
            }
        }
        // The machine gun: a shot every 6 frames closes the fire gate and costs a round; a hit every frame.
        if (frame % 6 == 0) {
            --player.bulletsInClip;
            ++player.curArrow;
            view->OnCheckFireAnimUpdate();
        }
        TargetObject& hit = monsters[static_cast<std::size_t>(frame % kMonsters)];
        hit.setLife(hit.Life() > 10 ? hit.Life() - 7 : 1000);
        bars[static_cast<std::size_t>(frame % kMonsters)]->OnAttacked(hit.Life());
        // A damage text starts every 3 frames, so about 20 rise at once.
        if (frame % 3 == 0) {
            auto sr = ShootResult::GetData(0, {}, {}, 0, 0, frame % 9 == 0 ? 1 : 2, nullptr, 7, false);
            engine::GameObject* t = tarnix::ObjectPools::GetObject(textBlueprint);
            t->transform().setLocalScale({1, 1, 1});
            t->GetComponent<FloatDamageText>()->Init(*sr, *shot, &hit);
        }
        // An explosive goes off every 30 frames (its effect, not its area: no wave is running).
        if (frame % 30 == 0) booms[static_cast<std::size_t>((frame / 30) % kBooms)]->PlayEffect();
    }
};

// The engine doing the same work by hand: the same agents walking, the same quads whose edge moves, the same
// rising value tweens, over the same number of objects.
struct Bare {
    const int kMonsters;
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    std::vector<engine::GameObject*> texts;
    explicit Bare(int count) : kMonsters(count) {
        for (int i = 0; i < kMonsters; ++i) {
            auto* m = engine::GameObject::Create("Monster");
            m->transform().setPosition({static_cast<float>(i % 10) - 5, 0, 15 + static_cast<float>(i / 10)});
            agents.push_back(m->AddComponent<engine::NavMeshAgent>());
            m->AddComponent<engine::BoxCollider>();
            engine::GameObject::Create("HpBarPos")->transform().SetParent(&m->transform(), false);
            auto* bar = engine::GameObject::Create("HpSlider");
            for (int k = 0; k < 3; ++k) {
                auto* q = engine::GameObject::Create("bar");
                q->transform().SetParent(&bar->transform(), false);
                meshes.push_back(std::make_shared<engine::Mesh>("bar"));
                meshes.back()->setVertices({{-1, -0.1f, 0}, {-1, 0.1f, 0}, {1, 0.1f, 0}, {1, -0.1f, 0}});
            }
        }
        for (int i = 0; i < kTexts + kBooms; ++i) {
            auto* t = engine::GameObject::Create("Text");
            for (int k = 0; k < 2; ++k)
                engine::GameObject::Create("child")->transform().SetParent(&t->transform(), false);
            texts.push_back(t);
        }
        engine::GameObject::Create("ShootRoot");
        engine::Application::StepFrames(2, kFrame);
    }
    void Frame(int frame) {
        for (int i = 0; i < kMonsters; ++i) {
            auto* a = agents[static_cast<std::size_t>(i)];
            if (frame % 120 == i % 120) {
                engine::Vector3 p = a->transform().position();
                a->SetDestination({-p.x, 0, p.z});
            }
        }
        // The two moving bars of the monster hit this frame.
        for (int k = 0; k < 2; ++k) {
            auto& m = *meshes[static_cast<std::size_t>((frame % kMonsters) * 3 + k)];
            float x = static_cast<float>(frame % 100) / 50 - 1;
            m.setVertices({{-1, -0.1f, 0}, {-1, 0.1f, 0}, {x, 0.1f, 0}, {x, -0.1f, 0}});
        }
        if (frame % 3 == 0) {
            engine::Ref<engine::GameObject> t(texts[static_cast<std::size_t>((frame / 3) % kTexts)]);
            engine::Tweens::Float(0, 1, 0.8f, [t](float v) {
                if (t) t->transform().setPosition({v, 5 * v, 5 * v});
            }).SetTarget(t.get());
            engine::Tweens::Scale(t->transform(), 0.1f, 0.8f);
        }
    }
};

void BattleFrame_Subject(benchmark::State& state) {
    engine::Application::Reset();
    {
        Battle b(static_cast<int>(state.range(0)));
        Frames(state, [&b](int f) { b.Frame(f); });
    }
    BattleHooks::Get().playerTargetPos = nullptr;
    engine::Application::Reset();
}

void BattleFrame_Baseline(benchmark::State& state) {
    engine::Application::Reset();
    {
        Bare b(static_cast<int>(state.range(0)));
        Frames(state, [&b](int f) { b.Frame(f); });
    }
    engine::Application::Reset();
}

}  // namespace

// 50 monsters as in a busy room, 800 to show what grows with their number.
BENCHMARK(BattleFrame_Subject)->Name("BattleFrame/subject")->Arg(50)->Arg(800)->Iterations(6000);
BENCHMARK(BattleFrame_Baseline)->Name("BattleFrame/baseline")->Arg(50)->Arg(800)->Iterations(6000);
SKARNWELL_RATIO_TARGET("BattleFrame", 1.8);
