// A cache of asset bundles and of the assets loaded from them, kept until clearAll.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/AssetBundle.h"

class CachedManager {
  public:
    // The resource loader's bundle-only load; the loader installs its own at start-up. The default opens
    // the persistent folder's name + ".ab"; installing an empty loader brings it back.
    using BundleLoader = std::function<engine::AssetBundle*(const std::string& assetFile)>;
    static void InstallBundleLoader(BundleLoader loader);

    CachedManager() = default;
    virtual ~CachedManager() = default;

    // Remembers a missing bundle or asset as missing until clearAll.
    engine::Object* loadAsset(const std::string& asset_file, const std::string& asset_name);
    // Unloads the bundles, keeping the assets already taken from them.
    void clearAll();

  protected:
    std::map<std::string, engine::Ref<engine::AssetBundle>> cachedAb;
    std::map<std::string, engine::Ref<engine::Object>> cachedObj;

  private:
    static BundleLoader& Loader();
};
