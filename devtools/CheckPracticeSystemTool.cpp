/*
 * Plays effect blueprints one after another and notes those that pull the frame rate down to
 * RequestFps or below. Awake and Update feed the frame counter, while BeginEffectTest collects the
 * names and starts two coroutines. These share mEffectName: the loader sets it before spawning,
 * and the logger files its samples under it.
 */
#include "devtools/CheckPracticeSystemTool.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "frame/scene/MorlenUtils.h"

namespace fs = std::filesystem;

void CheckPracticeSystemTool::Awake() {
    counter_.Begin(engine::Time::realtimeSinceStartup());
}
void CheckPracticeSystemTool::Update() {
    counter_.Step(engine::Time::realtimeSinceStartup());
}

void CheckPracticeSystemTool::BeginEffectTest() {
    GetAllFiles();
    // The loader goes first because the logger ends as soon as it finds mEffectName empty.
    StartCoroutine(LoadEffectAsync());
    StartCoroutine(LogEffectInfo());
}

void CheckPracticeSystemTool::GetAllFiles() {
    fs::path folder = fs::path(engine::Application::dataPath()) / "Resources" / "Blueprints" / "Effect";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    // The error_code overloads keep file system errors from throwing; an error ends the walk with
    // the names found so far.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        // A .meta file would give the same name as its asset. The size test keeps the unsigned
        // subtraction from wrapping on short names.
        if (name.size() >= 5 && name.compare(name.size() - 5, 5, ".meta") == 0) continue;
        // Cuts at the first dot, so fire.v2.prefab becomes fire. A name that starts with a dot
        // becomes empty, and the loader skips it.
        mEffectNames.push_back(name.substr(0, name.find('.')));
    }
}

void CheckPracticeSystemTool::AddRenderInfo() {
    mSlowEffects.push_back(RenderInfo{});
}

std::vector<std::string> CheckPracticeSystemTool::LogRenderInfo() {
    std::vector<std::string> lines;
    for (const auto& r : mSlowEffects) {
        std::string line = fmt::format(
            "被测试blueprint：{} 最低fps：{} 总dc数：{} Batchs：{} SetPassCalls：{} 三角形：{} 顶点数：{} "
            "蒙皮信息：{} 动画信息：{} 静态合批：{} 静态合批dc数：{} 动态合批：{} 动态合批dc数：{} ",
            r.blueprintName, r.fps, r.totalDC, r.batches, r.spc, r.t, r.v, r.skinMeshs, r.anims, r.sbs,
            r.sbsDC, r.dbs, r.dbsDC);
        engine::Debug::Log(line);
        lines.push_back(std::move(line));
    }
    return lines;
}

engine::Routine CheckPracticeSystemTool::LoadEffectAsync() {
    // Walks a copy, because the coroutine suspends between effects and a change to mEffectNames
    // would invalidate the iteration.
    for (const auto& name : std::vector<std::string>(mEffectNames)) {
        if (name.empty()) continue;
        mEffectName = fmt::format("Blueprints/Effect/{}", name);
        for (int i = 0; i < EffectCount; ++i) {
            engine::Vector3 at{static_cast<float>(engine::Random::Range(-5, 5)),
                               static_cast<float>(engine::Random::Range(5, 10)),
                               static_cast<float>(engine::Random::Range(30, 50))};
            morlen::Utils::PlayEffectWithName(mEffectName, at, EffectPeriodTime);
        }
        co_yield engine::WaitForSeconds{6.0f};
    }
    mEffectName.clear();
    co_yield nullptr;
}

engine::Routine CheckPracticeSystemTool::LogEffectInfo() {
    checking_ = true;
    float start = engine::Time::realtimeSinceStartup();
    float last = start;
    for (;;) {
        int fps = counter_.m_CurrentFps;
        if (fps <= 0 || mEffectName.empty() || last - start > 6000.0f) {
            LogRenderInfo();
            co_yield nullptr;
            checking_ = false;
            co_return;
        }
        last = engine::Time::realtimeSinceStartup();
        if (fps <= RequestFps) {
            engine::Debug::Log(fmt::format("LogEffectInfo m_CurrentFps={}", fps));
            // The dictionary holds the lowest reading per effect, and a record is added only for a
            // first slow reading or a new low: 28, 25, 27 add two.
            auto it = mSlowEffectIndexDict.find(mEffectName);
            if (it == mSlowEffectIndexDict.end()) {
                mSlowEffectIndexDict[mEffectName] = fps;
                AddRenderInfo();
            } else if (fps < it->second) {
                it->second = fps;
                AddRenderInfo();
            }
        }
        co_yield engine::WaitForSeconds{0.01f};
    }
}
