// How a load finds and keeps what it loads: flags combined by or. Kept in the frame, whose scene helpers,
// boot and splash load through the resource loader of the configuration layer.
#pragma once

namespace Zt::Loader {

enum ResCacheMode : int {
    No_Cache = 1,       // neither look up nor (for Load) store in the name cache
    Cache = 2,          // stepwise loads store their result in the name cache
    Blueprint = 4,      // the built-in resource store
    AssetBundle = 8,    // the ".ab" file of that name
    SceneAdditive = 16  // scene loads add the scene to the open ones
};

// The mode of most loads (panels, materials, effects): from the built-in store, not cached.
inline constexpr int NoCacheBlueprint = No_Cache | Blueprint;

struct ResCacheModeExt {
    static bool IsSet(int flag, int tocheck) { return (flag & tocheck) == tocheck; }
};

}  // namespace Zt::Loader
