#include "config/loader/ResLoaderMgr.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>

#include "config/ConfigHooks.h"
#include "config/ConfigRoot.h"
#include "config/loader/AbReader.h"
#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "frame/CachedManager.h"
#include "frame/RoutineProvider.h"
#include "frame/scene/HostUtils.h"

namespace Zt::Loader {

namespace {

const ResLoaderMgr::SceneJump& Jump() {
    return Zt::Data::ConfigHooks::Get().sceneJump;
}

// Bundle names come from tables and manifests: keep them inside the persistent root.
bool IsSafeBundleName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find('\\') != std::string::npos)
        return false;
    if (name.size() > 1 && name[1] == ':') return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

std::string NullLine(const char* kind, const std::string& name, const std::string& asset) {
    return std::string(kind) + "(" + name + "," + asset + ") load result is null";
}

// An asset load from an open bundle that completes in a later frame.
struct PendingAsset {
    std::shared_ptr<engine::AsyncOperation> op;
    std::shared_ptr<engine::Ref<engine::Object>> asset;
};
PendingAsset LoadAssetAsync(engine::Ref<engine::AssetBundle> bundle, std::string name) {
    auto asset = std::make_shared<engine::Ref<engine::Object>>();
    auto op = engine::AsyncOperation::Start(1, [bundle, name, asset] {
        if (bundle) *asset = bundle->LoadAsset(name);
    });
    return {std::move(op), std::move(asset)};
}

std::vector<engine::Object*> AllAssets(engine::AssetBundle* bundle) {
    std::vector<engine::Object*> out;
    for (const auto& n : bundle->GetAllAssetNames()) out.push_back(bundle->LoadAsset(n));
    return out;
}

}  // namespace

ResLoaderMgr::ResLoaderMgr() {
    AbReader::Install();
    CachedManager::InstallBundleLoader([](const std::string& file) { return Instance()->loadOnlyAb(file); });
}

bool ResLoaderMgr::loadFlag(int mode) {
    return ResCacheModeExt::IsSet(mode, AssetBundle) && !ResCacheModeExt::IsSet(mode, Blueprint);
}

std::string ResLoaderMgr::getAssetName(const std::string& path) {
    return HostUtils::getAssetName(path);
}

std::string ResLoaderMgr::getBasePath(const std::string& file_name) const {
    return Zt::Data::ConfigRoot::PersistRootPath() + "/" + file_name + AB_Ext;
}

void ResLoaderMgr::jumpToScene(const std::string& from, const std::string& to) {
    if (Jump()) {
        Jump()(from, to);
        return;
    }
    HostUtils::JumpToScene(from, to);
}

engine::AssetBundle* ResLoaderMgr::openBundleOf(const std::string& file_name) const {
    auto it = assetCache.find(file_name);
    return it == assetCache.end() ? nullptr : it->second.get();
}

bool ResLoaderMgr::IsBundleOpen(const std::string& file_name) const {
    return openBundleOf(file_name) != nullptr;
}

engine::AssetBundle* ResLoaderMgr::openBundleFile(const std::string& file_name) {
    if (!IsSafeBundleName(file_name)) {
        engine::Debug::LogError("Bundle name leaves the persistent root: " + file_name);
        return nullptr;
    }
    return engine::AssetBundle::LoadFromFile(getBasePath(file_name));
}

engine::Object* ResLoaderMgr::loadFromSource(const std::string& file_name, const std::string& asset_name,
                                             int mode) {
    if (!loadFlag(mode)) return engine::Resources::Load(file_name);
    // An open bundle is reused: opening it again would leak the first.
    engine::AssetBundle* bundle = openBundleOf(file_name);
    if (!bundle) {
        bundle = openBundleFile(file_name);
        if (!bundle) return nullptr;
        assetCache[file_name] = bundle;
    }
    return bundle->LoadAsset(getAssetName(asset_name.empty() ? file_name : asset_name));
}

engine::Object* ResLoaderMgr::Load(const std::string& file_name, const std::string& asset_name, int mode) {
    if (ResCacheModeExt::IsSet(mode, No_Cache)) return loadFromSource(file_name, asset_name, mode);
    if (auto hit = cache.find(file_name); hit != cache.end()) return hit->second.get();
    engine::Object* obj = loadFromSource(file_name, asset_name, mode);
    cache[file_name] = obj;
    return obj;
}

engine::RoutineHandle ResLoaderMgr::LoadAsync(const std::string& name, const std::string& asset_name,
                                              int mode, Progress progress, JobDone jobdone) {
    auto* runner = RoutineProvider::Instance();
    if (loadFlag(mode))
        return runner->StartCoroutine(
            AsyncAb(name, asset_name, mode, std::move(progress), std::move(jobdone)));
    return runner->StartCoroutine(AsyncRes(name, asset_name, mode, std::move(progress), std::move(jobdone)));
}

engine::Routine ResLoaderMgr::AsyncRes(std::string file_name, std::string asset_name, int mode,
                                       Progress progress, JobDone jobdone) {
    engine::Ref<engine::Object> obj;
    auto hit = cache.find(file_name);
    if (!ResCacheModeExt::IsSet(mode, No_Cache) && hit != cache.end()) {
        obj = hit->second;
    } else {
        auto request = engine::Resources::LoadAsync(file_name);
        while (true) {
            if (request->isDone()) {
                co_yield request;
                break;
            }
            SafeInvoke(progress, request->progress());
            co_yield nullptr;
        }
        obj = request->asset();
        if (ResCacheModeExt::IsSet(mode, Cache)) cache[file_name] = obj;
    }
    if (!jobdone) co_return;
    // A missing resource still completes, so that no caller waits for ever.
    if (!obj) engine::Debug::LogError(NullLine("res", file_name, asset_name));
    jobdone(obj.get(), file_name, asset_name);
}

engine::Routine ResLoaderMgr::AsyncAb(std::string name, std::string asset_name, int mode, Progress progress,
                                      JobDone jobdone) {
    const std::string used = asset_name.empty() ? name : asset_name;
    auto hit = cache.find(name);
    if (!ResCacheModeExt::IsSet(mode, No_Cache) && hit != cache.end()) {
        if (!jobdone) co_return;
        if (!hit->second) engine::Debug::LogError(NullLine("ab", name, asset_name));
        jobdone(hit->second.get(), name, used);
        co_return;
    }

    engine::Ref<engine::AssetBundle> bundle = openBundleOf(name);
    const bool reused = static_cast<bool>(bundle);
    if (!reused && IsSafeBundleName(name)) {
        auto request = engine::AssetBundleCreateRequest::LoadFromFileAsync(getBasePath(name));
        while (!request->isDone()) {
            SafeInvoke(progress, 0.5f * request->progress());
            co_yield nullptr;
        }
        bundle = request->assetBundle();
    } else if (!reused) {
        engine::Debug::LogError("Bundle name leaves the persistent root: " + name);
    }
    if (!bundle) {
        if (jobdone) jobdone(nullptr, name, asset_name);
        co_return;
    }

    PendingAsset pending = LoadAssetAsync(bundle, getAssetName(used));
    while (true) {
        SafeInvoke(progress, 0.5f + 0.5f * pending.op->progress());
        co_yield nullptr;
        if (pending.op->isDone()) break;
    }
    engine::Ref<engine::Object> asset = *pending.asset;
    if (ResCacheModeExt::IsSet(mode, Cache)) cache[name] = asset;
    if (jobdone) {
        if (!asset) engine::Debug::LogError(NullLine("ab", name, asset_name));
        jobdone(asset.get(), name, used);
    }
    if (!reused && bundle) bundle->Unload(false);
}

std::vector<engine::Object*> ResLoaderMgr::LoadAssets(
    const std::string& file_name, const std::optional<std::vector<std::string>>& asset_names) {
    engine::AssetBundle* bundle = openBundleOf(file_name);
    const bool reused = bundle != nullptr;
    if (!reused) bundle = openBundleFile(file_name);
    if (!bundle) return {};
    std::vector<engine::Object*> out;
    if (asset_names) {
        for (const auto& n : *asset_names) out.push_back(bundle->LoadAsset(n));
    } else {
        out = AllAssets(bundle);
    }
    if (!reused) bundle->Unload(false);
    return out;
}

engine::RoutineHandle ResLoaderMgr::LoadAssetsAsync(
    const std::string& file_name, const std::optional<std::vector<std::string>>& asset_names,
    AssetsDone jobdone) {
    auto* runner = RoutineProvider::Instance();
    if (asset_names) return runner->StartCoroutine(loadMoreAb(file_name, *asset_names, std::move(jobdone)));
    return runner->StartCoroutine(loadAll(file_name, std::move(jobdone)));
}

engine::Routine ResLoaderMgr::loadSingleAseet(engine::Ref<engine::AssetBundle> bundle, std::string asset_name,
                                              std::shared_ptr<std::vector<engine::Object*>> more,
                                              std::size_t i) {
    PendingAsset pending = LoadAssetAsync(bundle, asset_name);
    co_yield pending.op;
    (*more)[i] = pending.asset->get();
}

engine::Routine ResLoaderMgr::loadMoreAb(std::string file_name, std::vector<std::string> asset_names,
                                         AssetsDone jobdone) {
    engine::Ref<engine::AssetBundle> bundle = openBundleOf(file_name);
    const bool reused = static_cast<bool>(bundle);
    if (!reused && IsSafeBundleName(file_name)) {
        auto request = engine::AssetBundleCreateRequest::LoadFromFileAsync(getBasePath(file_name));
        co_yield request;
        bundle = request->assetBundle();
    } else if (!reused) {
        engine::Debug::LogError("Bundle name leaves the persistent root: " + file_name);
    }
    // Each load has its own result array: loads running at once must not fill each other's.
    auto more = std::make_shared<std::vector<engine::Object*>>(asset_names.size(), nullptr);
    if (bundle) {
        for (std::size_t i = 0; i < asset_names.size(); ++i)
            co_yield loadSingleAseet(bundle, asset_names[i], more, i);
    }
    if (jobdone) jobdone(*more, getAssetName(file_name));
    if (!reused && bundle) bundle->Unload(false);
}

engine::Routine ResLoaderMgr::loadAll(std::string file_name, AssetsDone jobdone) {
    engine::Ref<engine::AssetBundle> bundle = openBundleOf(file_name);
    if (!bundle && IsSafeBundleName(file_name)) {
        auto request = engine::AssetBundleCreateRequest::LoadFromFileAsync(getBasePath(file_name));
        co_yield request;
        bundle = request->assetBundle();
        // It stays open: keep it where the next load finds it and UnLoad closes it.
        if (bundle) assetCache[file_name] = bundle;
    } else if (!bundle) {
        engine::Debug::LogError("Bundle name leaves the persistent root: " + file_name);
    }
    std::vector<engine::Object*> all;
    if (bundle) {
        auto result = std::make_shared<std::vector<engine::Object*>>();
        auto op = engine::AsyncOperation::Start(1, [bundle, result] {
            if (bundle) *result = AllAssets(bundle.get());
        });
        co_yield op;
        all = *result;
    }
    if (jobdone) jobdone(all, file_name);
}

engine::AssetBundle* ResLoaderMgr::loadOnlyAb(const std::string& asset_file_name) {
    return openBundleFile(asset_file_name);
}

void ResLoaderMgr::UnLoad(const std::string& file_name) {
    auto it = assetCache.find(file_name);
    if (it == assetCache.end()) return;
    if (it->second) it->second->Unload(false);
    assetCache.erase(it);
}

void ResLoaderMgr::AddCache(engine::Object* t, const std::string& name) {
    cache.emplace(name, t);
}
void ResLoaderMgr::FreeCache(const std::string& name) {
    cache.erase(name);
}
void ResLoaderMgr::FreeAll() {
    cache.clear();
}

void ResLoaderMgr::LoadScene(const std::string& name, int mode) {
    if (!loadFlag(mode)) {
        engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Single);
        return;
    }
    engine::AssetBundle* bundle = openBundleOf(name);
    if (!bundle) {
        bundle = openBundleFile(name);
        if (bundle) assetCache[name] = bundle;  // stays open, as after a scene load
    }
    if (!bundle || bundle->GetAllScenePaths().empty()) return;
    engine::SceneManager::LoadScene(std::filesystem::path(bundle->GetAllScenePaths().front()).stem().string(),
                                    engine::LoadSceneMode::Single);
}

void ResLoaderMgr::LoadSceneAsync(const std::string& name, int mode, SceneProgress progress,
                                  SceneDone jobdone) {
    auto* runner = RoutineProvider::Instance();
    if (loadFlag(mode))
        runner->StartCoroutine(SceneAbAsync(name, mode, std::move(progress), std::move(jobdone)));
    else
        runner->StartCoroutine(SceneAsync(name, mode, std::move(progress), std::move(jobdone)));
}

engine::Routine ResLoaderMgr::SceneAsync(std::string name, int mode, SceneProgress progress,
                                         SceneDone jobdone) {
    const std::string from = engine::SceneManager::GetActiveScene().name();
    auto op = engine::SceneManager::LoadSceneAsync(name, ResCacheModeExt::IsSet(mode, SceneAdditive)
                                                             ? engine::LoadSceneMode::Additive
                                                             : engine::LoadSceneMode::Single);
    if (!progress) {
        co_yield op;
    } else {
        while (!op->isDone()) {
            progress(name, op->progress());
            co_yield nullptr;
        }
    }
    // A failed load still completes, as a bundle without scenes does: the caller finds no new scene.
    if (!op->error().empty())
        engine::Debug::LogError(fmt::format("scene({0}) load failed: {1}", name, op->error()));
    else
        jumpToScene(from, name);
    SafeInvoke(jobdone, name);
}

engine::Routine ResLoaderMgr::SceneAbAsync(std::string name, int mode, SceneProgress progress,
                                           SceneDone jobdone) {
    engine::Ref<engine::AssetBundle> bundle = openBundleOf(name);
    const bool reused = static_cast<bool>(bundle);
    if (!reused && IsSafeBundleName(name)) {
        auto request = engine::AssetBundleCreateRequest::LoadFromFileAsync(getBasePath(name));
        if (!progress) {
            co_yield request;
        } else {
            while (!request->isDone()) {
                progress(name, 0.5f * request->progress());
                co_yield nullptr;
            }
        }
        bundle = request->assetBundle();
    } else if (!reused) {
        engine::Debug::LogError("Bundle name leaves the persistent root: " + name);
    }
    if (!bundle || bundle->GetAllScenePaths().empty()) {
        // A bundle without scenes stays open: keep it where UnLoad finds it.
        if (bundle && !reused) assetCache[name] = bundle;
        SafeInvoke(jobdone, name);
        co_return;
    }
    const std::string scene = std::filesystem::path(bundle->GetAllScenePaths().front()).stem().string();
    auto op = engine::SceneManager::LoadSceneAsync(scene, ResCacheModeExt::IsSet(mode, SceneAdditive)
                                                              ? engine::LoadSceneMode::Additive
                                                              : engine::LoadSceneMode::Single);
    if (!progress) {
        co_yield op;
    } else {
        while (!op->isDone()) {
            progress(name, 0.5f + 0.5f * op->progress());
            co_yield nullptr;
        }
    }
    if (!op->error().empty())
        engine::Debug::LogError(fmt::format("scene({0}) load failed: {1}", name, op->error()));
    SafeInvoke(jobdone, name);
    if (!reused) bundle->Unload(false);
}

}  // namespace Zt::Loader
