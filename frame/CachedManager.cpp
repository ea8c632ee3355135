/*
 * Serves assets by bundle file and asset name, keeping opened bundles and looked-up assets in two
 * caches so that a repeated request skips the loader. The loader is one replaceable function for
 * the whole process.
 */
#include "frame/CachedManager.h"

#include "engine/Application.h"

namespace {
engine::AssetBundle* LoadFromPersistentRoot(const std::string& assetFile) {
    return engine::AssetBundle::LoadFromFile(engine::Application::persistentDataPath() + "/" + assetFile +
                                             ".ab");
}
}  // namespace

CachedManager::BundleLoader& CachedManager::Loader() {
    static BundleLoader loader = LoadFromPersistentRoot;
    return loader;
}

void CachedManager::InstallBundleLoader(BundleLoader loader) {
    // An empty loader brings the default one back.
    Loader() = loader ? std::move(loader) : BundleLoader(LoadFromPersistentRoot);
}

engine::Object* CachedManager::loadAsset(const std::string& asset_file, const std::string& asset_name) {
    const std::string key = asset_file + "/" + asset_name;
    if (auto hit = cachedObj.find(key); hit != cachedObj.end()) return hit->second.get();
    auto ab = cachedAb.find(asset_file);
    // A null bundle is stored too, so a failed load is not tried again before clearAll.
    if (ab == cachedAb.end()) ab = cachedAb.emplace(asset_file, Loader()(asset_file)).first;
    if (!ab->second) return nullptr;
    engine::Object* asset = ab->second->LoadAsset(asset_name);
    cachedObj[key] = asset;
    return asset;
}

void CachedManager::clearAll() {
    // The null entries left by failed loads have nothing to unload.
    for (auto& [file, bundle] : cachedAb)
        if (bundle) bundle->Unload(false);
    cachedAb.clear();
    cachedObj.clear();
}
