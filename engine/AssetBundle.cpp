/*
 * Keeps bundles of named objects and hands out raw pointers to them. FromAssets puts each new
 * bundle in a process-wide list that owns it. LoadFromFile passes the path to an installed reader
 * and logs an error until InstallFileReader has run. The async request wraps the same call in an
 * operation that AsyncOperations finishes on a later advance.
 */
#include "engine/AssetBundle.h"

#include <list>

#include "engine/Debug.h"

namespace engine {

namespace {
// Loaded bundles live until they are unloaded or the process ends.
std::list<std::unique_ptr<AssetBundle>>& Loaded() {
    static std::list<std::unique_ptr<AssetBundle>> l;
    return l;
}
// Reading the ".ab" file format is installed by the resource module that owns it.
AssetBundle* (*&FileReader())(const std::string&) {
    static AssetBundle* (*reader)(const std::string&) = nullptr;
    return reader;
}
}  // namespace

AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
    if (FileReader()) return FileReader()(path);
    Debug::LogError("Unable to open archive file: " + path);
    return nullptr;
}

void AssetBundle::InstallFileReader(AssetBundle* (*reader)(const std::string&)) {
    FileReader() = reader;
}

AssetBundle* AssetBundle::FromAssets(std::string name,
                                     std::map<std::string, std::shared_ptr<Object>> assets) {
    auto b = std::make_unique<AssetBundle>(std::move(name));
    b->assets_ = std::move(assets);
    AssetBundle* raw = b.get();
    Loaded().push_back(std::move(b));
    return raw;
}

Object* AssetBundle::LoadAsset(const std::string& name) const {
    if (unloaded_) return nullptr;
    auto it = assets_.find(name);
    return it == assets_.end() || !it->second->IsAlive() ? nullptr : it->second.get();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : assets_) out.push_back(k);
    return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    unloaded_ = true;
    // With false the map keeps its shared pointers, so objects already handed out stay alive
    // although LoadAsset now returns null.
    if (unloadAllLoadedObjects) assets_.clear();
    MarkDestroyed();
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::LoadFromFileAsync(
    const std::string& path) {
    auto req = std::make_shared<AssetBundleCreateRequest>();
    AssetBundleCreateRequest* raw = req.get();
    // The lambda holds a raw pointer because the request stores the lambda: a shared pointer there
    // would keep the request alive through itself. The pending list owns the request until it has
    // finished.
    AsyncOperations::Add(req, 1,
                         [raw, path] { raw->bundle_ = Ref<AssetBundle>(AssetBundle::LoadFromFile(path)); });
    return req;
}

}  // namespace engine
