// The one loader of resources by path: the built-in store or ".ab" bundles under the persistent root,
// blocking or stepwise (routines on the RoutineProvider), with a name cache and a cache of open bundles.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Routine.h"
#include "frame/Singleton.h"
#include "frame/loader/ResCacheMode.h"

namespace Zt::Loader {

class ResLoaderMgr : public Singleton<ResLoaderMgr> {
  public:
    static constexpr const char* AB_Ext = ".ab";
    static constexpr engine::ResetStage resetStage = engine::ResetStage::Config;

    using Progress = std::function<void(float)>;
    // (object, name, asset name); the object is null when nothing was found.
    using JobDone = std::function<void(engine::Object*, const std::string&, const std::string&)>;
    using AssetsDone = std::function<void(const std::vector<engine::Object*>&, const std::string&)>;
    using SceneProgress = std::function<void(const std::string&, float)>;
    using SceneDone = std::function<void(const std::string&)>;
    // What runs after a scene load: (scene left, scene entered).
    using SceneJump = std::function<void(const std::string&, const std::string&)>;

    ResLoaderMgr();

    engine::Object* Load(const std::string& file_name, const std::string& asset_name = "",
                         int mode = NoCacheBlueprint);
    template <class T>
    T* Load(const std::string& file_name, const std::string& asset_name = "", int mode = NoCacheBlueprint) {
        return dynamic_cast<T*>(Load(file_name, asset_name, mode));
    }
    engine::RoutineHandle LoadAsync(const std::string& name, const std::string& asset_name, int mode,
                                    Progress progress, JobDone jobdone);
    // Without names: every asset of the bundle. Empty when the bundle cannot be opened.
    std::vector<engine::Object*> LoadAssets(const std::string& file_name,
                                            const std::optional<std::vector<std::string>>& asset_names);
    engine::RoutineHandle LoadAssetsAsync(const std::string& file_name,
                                          const std::optional<std::vector<std::string>>& asset_names,
                                          AssetsDone jobdone);
    // Opened fresh, kept nowhere: the caller closes it.
    engine::AssetBundle* loadOnlyAb(const std::string& asset_file_name);
    void UnLoad(const std::string& file_name);

    void AddCache(engine::Object* t, const std::string& name);
    void FreeCache(const std::string& name);
    void FreeAll();
    bool IsCached(const std::string& name) const { return cache.count(name) > 0; }
    bool IsBundleOpen(const std::string& file_name) const;

    void LoadScene(const std::string& name, int mode);
    void LoadSceneAsync(const std::string& name, int mode, SceneProgress progress, SceneDone jobdone);

    std::string getBasePath(const std::string& file_name) const;
    static bool loadFlag(int mode);
    static std::string getAssetName(const std::string& path);
    // After a scene load: ConfigHooks::sceneJump when installed; without it title music 3 plays when going
    // from a scene other than "Splash" to "Game".

    template <class A, class T>
    static void SafeInvoke(const A& act, T&& t) {
        if (act) act(std::forward<T>(t));
    }

  private:
    // An open bundle of that file that this loader keeps, or null.
    engine::AssetBundle* openBundleOf(const std::string& file_name) const;
    // The bundle file, unless its name would leave the persistent root.
    engine::AssetBundle* openBundleFile(const std::string& file_name);
    engine::Object* loadFromSource(const std::string& file_name, const std::string& asset_name, int mode);

    engine::Routine AsyncRes(std::string file_name, std::string asset_name, int mode, Progress progress,
                             JobDone jobdone);
    engine::Routine AsyncAb(std::string name, std::string asset_name, int mode, Progress progress,
                            JobDone jobdone);
    engine::Routine loadMoreAb(std::string file_name, std::vector<std::string> asset_names,
                               AssetsDone jobdone);
    engine::Routine loadSingleAseet(engine::Ref<engine::AssetBundle> bundle, std::string asset_name,
                                    std::shared_ptr<std::vector<engine::Object*>> more, std::size_t i);
    engine::Routine loadAll(std::string file_name, AssetsDone jobdone);
    engine::Routine SceneAsync(std::string name, int mode, SceneProgress progress, SceneDone jobdone);
    engine::Routine SceneAbAsync(std::string name, int mode, SceneProgress progress, SceneDone jobdone);
    static void jumpToScene(const std::string& from, const std::string& to);

    std::map<std::string, engine::Ref<engine::Object>> cache;
    std::map<std::string, engine::Ref<engine::AssetBundle>> assetCache;
};

}  // namespace Zt::Loader
