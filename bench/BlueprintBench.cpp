// Blueprint files: instantiating a parsed 300-object tree against building the same tree in code, and
// parsing every shipped file against the whole first-start road that parses them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Ratio.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/FrameComponentTypes.h"

#ifdef SKARNWELL_BENCH_HOST
#include "FrameLoop.h"
#include "Scenes.h"
#include "Wiring.h"
#include "engine/Scene.h"
#endif

namespace {

constexpr int kRows = 30;  // each row: a background, a label, a button with its picture, six cells
constexpr int kCellsPerRow = 6;

// 1 root + 30 rows x (1 row + 1 label + 1 button + 1 picture + 6 cells) = 301 objects.
std::string PanelFile() {
    std::string s = "name: Grid\nrect: { sizeDelta: [1080, 1920] }\ncomponents:\n  - Canvas:\nchildren:\n";
    for (int r = 0; r < kRows; ++r) {
        const std::string row = "Row" + std::to_string(r);
        s += "  - name: " + row + "\n    rect: { anchoredPosition3D: [0, " + std::to_string(-60 * r) +
             ", 0], sizeDelta: [1000, 56] }\n    components:\n      - Image: { color: [0.2, 0.2, 0.2, 1] }\n";
        s += "    children:\n";
        s += "      - name: Label\n        rect: { sizeDelta: [300, 50] }\n        components:\n"
             "          - Text: { text: \"Row\", fontSize: 24, raycastTarget: false }\n";
        s += "      - name: Btn\n        rect: { anchoredPosition3D: [400, 0, 0], sizeDelta: [120, 50] }\n"
             "        components:\n          - Image:\n          - Button: { targetGraphic: " +
             row +
             "/Btn }\n        children:\n          - name: Picture\n            rect: {}\n"
             "            components:\n              - Image: { raycastTarget: false, enabled: false }\n";
        for (int c = 0; c < kCellsPerRow; ++c)
            s += "      - name: Cell" + std::to_string(c) + "\n        rect: { anchoredPosition3D: [" +
                 std::to_string(-300 + 60 * c) +
                 ", 0, 0], sizeDelta: [50, 50] }\n        components:\n"
                 "          - Image: { fillAmount: 0.5 }\n";
    }
    return s;
}

engine::GameObject* Child(const std::string& name, engine::GameObject& parent, engine::Vector3 at,
                          engine::Vector2 size) {
    engine::GameObject* g = engine::GameObject::Create<engine::RectTransform>(name, &parent.transform());
    auto& rt = static_cast<engine::RectTransform&>(g->transform());
    rt.setSizeDelta(size);
    rt.setAnchoredPosition3D(at);
    return g;
}

// The same tree as PanelFile, in direct engine calls.
void BuildPanel(engine::GameObject& root) {
    using namespace engine;
    static_cast<RectTransform&>(root.UseTransform<RectTransform>()).setSizeDelta({1080, 1920});
    root.AddComponent<Canvas>();
    for (int r = 0; r < kRows; ++r) {
        GameObject* row = Child("Row" + std::to_string(r), root, {0, -60.0f * r, 0}, {1000, 56});
        row->AddComponent<Image>()->setColor({0.2f, 0.2f, 0.2f, 1});
        auto* text = Child("Label", *row, {}, {300, 50})->AddComponent<Text>();
        text->setText("Row");
        text->fontSize = 24;
        text->raycastTarget = false;
        GameObject* btn = Child("Btn", *row, {400, 0, 0}, {120, 50});
        auto* image = btn->AddComponent<Image>();
        btn->AddComponent<Button>()->setTargetGraphic(image);
        auto* picture = Child("Picture", *btn, {}, {100, 100})->AddComponent<Image>();
        picture->raycastTarget = false;
        picture->setEnabled(false);
        for (int c = 0; c < kCellsPerRow; ++c)
            Child("Cell" + std::to_string(c), *row, {-300.0f + 60 * c, 0, 0}, {50, 50})
                ->AddComponent<Image>()
                ->setFillAmount(0.5f);
    }
}

SKARNWELL_RATIO_TARGET("BlueprintInstantiate300", 1.85);

void BlueprintInstantiate300_subject(benchmark::State& state) {
    engine::Application::Reset();
    engine::Blueprint* bp = engine::Blueprints::Register("Bench/Grid", PanelFile(), "Grid.yaml");
    if (!bp) {
        state.SkipWithError("the generated blueprint does not parse");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* g = engine::Instantiate(bp);
        benchmark::DoNotOptimize(g);
        engine::DestroyImmediate(g);
    }
    engine::Resources::Unregister("Bench/Grid");
}
BENCHMARK(BlueprintInstantiate300_subject)
    ->Name("BlueprintInstantiate300/subject")
    ->Unit(benchmark::kMicrosecond);

void BlueprintInstantiate300_baseline(benchmark::State& state) {
    engine::Application::Reset();
    engine::Blueprint* bp = engine::Resources::RegisterBlueprint("Bench/GridCode", BuildPanel);
    for (auto _ : state) {
        engine::GameObject* g = engine::Instantiate(bp);
        benchmark::DoNotOptimize(g);
        engine::DestroyImmediate(g);
    }
    engine::Resources::Unregister("Bench/GridCode");
}
BENCHMARK(BlueprintInstantiate300_baseline)
    ->Name("BlueprintInstantiate300/baseline")
    ->Unit(benchmark::kMicrosecond);

#ifdef SKARNWELL_BENCH_HOST

// The share of the first start spent on the shipped blueprint and scene files as the host reads them: every
// file read, clips, controllers and scenes parsed, blueprints parsed at their first load (those the road
// loads are parsed inside the baseline). 0.18x to 0.20x on three quiet runs, with the sample data's sprite
// files and levels 8 to 14.
SKARNWELL_RATIO_TARGET("ShippedFilesParseOfFirstStart", 0.28);

void ShippedFilesParseOfFirstStart_subject(benchmark::State& state) {
    Zt::Framework::LinkComponentTypes();
    for (auto _ : state) {
        auto report =
            engine::Blueprints::LoadFolder(SKARNWELL_BENCH_BUILTIN, engine::Blueprints::Parsing::OnFirstLoad);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(ShippedFilesParseOfFirstStart_subject)
    ->Name("ShippedFilesParseOfFirstStart/subject")
    ->Unit(benchmark::kMillisecond);

// From an empty persistent folder to a login button that can be pressed: the archives unpacked, the
// tables loaded on the worker, the splash scene and its panels built.
void ShippedFilesParseOfFirstStart_baseline(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "skarnwell-bench-first-start";
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path persistent = root / std::to_string(run++);
        fs::remove_all(persistent);
        fs::create_directories(persistent);
        engine::Application::Reset();
        engine::Application::setPersistentDataPath(persistent.string());
        engine::Application::setStreamingAssetsPath(SKARNWELL_BENCH_BUILTIN);
        engine::Application::setTemporaryCachePath(persistent.string());
        state.ResumeTiming();

        host::Wiring wiring = host::Wiring::Install(host::BuildServices(nullptr));
        host::RegisterScenes();
        engine::SceneManager::LoadScene("Splash");
        bool ready = false;
        for (int frame = 0; frame < 20000 && !ready; ++frame) {
            engine::Application::Step(1.0f / 60);
            engine::GameObject* btn = engine::GameObject::Find("KpLoginPanel(Clone)/LoginBtn");
            auto* button = btn ? btn->GetComponent<engine::Button>() : nullptr;
            ready = button && button->IsInteractable();
            // The worker's table load takes real time; frames here take none, so each waits for it as the
            // host does.
            if (!ready) host::WaitForWorker();
        }

        state.PauseTiming();
        if (!ready) state.SkipWithError("the login never became pressable");
        engine::Application::Quit();
        engine::Application::Reset();
        wiring.Uninstall();
        state.ResumeTiming();
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(ShippedFilesParseOfFirstStart_baseline)
    ->Name("ShippedFilesParseOfFirstStart/baseline")
    ->Unit(benchmark::kMillisecond);

#endif

}  // namespace
