// Asset bundles: named assets loaded together from one ".ab" file.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Object.h"

namespace engine {

class AssetBundle : public Object {
  public:
    explicit AssetBundle(std::string name) : Object(std::move(name)) {}

    // Null when the file cannot be read as a bundle (an error is logged then).
    static AssetBundle* LoadFromFile(const std::string& path);
    // The reader of the ".ab" file format, installed by the module that owns the format.
    static void InstallFileReader(AssetBundle* (*reader)(const std::string& path));
    // A bundle made from assets in memory (tests and tools).
    static AssetBundle* FromAssets(std::string name, std::map<std::string, std::shared_ptr<Object>> assets);

    Object* LoadAsset(const std::string& name) const;
    template <class T>
    T* LoadAsset(const std::string& name) const {
        return dynamic_cast<T*>(LoadAsset(name));
    }
    bool Contains(const std::string& name) const { return assets_.count(name) > 0; }
    std::vector<std::string> GetAllAssetNames() const;
    // The scenes a bundle carries, as the paths it was built from ("Assets/Scenes/Bake_Garage.scene").
    const std::vector<std::string>& GetAllScenePaths() const { return scenePaths_; }
    void setScenePaths(std::vector<std::string> paths) { scenePaths_ = std::move(paths); }
    // Unloads the bundle; with `unloadAllLoadedObjects` the assets taken from it die too.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return unloaded_; }

    std::map<std::string, std::shared_ptr<Object>>& assets() { return assets_; }

  private:
    std::map<std::string, std::shared_ptr<Object>> assets_;
    std::vector<std::string> scenePaths_;
    bool unloaded_ = false;
};

// The request of an asynchronous bundle load.
class AssetBundleCreateRequest : public AsyncOperation {
  public:
    AssetBundle* assetBundle() const { return bundle_.get(); }
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);

  private:
    Ref<AssetBundle> bundle_;
};

}  // namespace engine
