// The merge mode's pool of effect and widget copies by name: a copy is free again once it is inactive.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "frame/MergeWeaponLiveSingleton.h"

namespace MergeWeapon {

class ObjectPool : public LiveSingleton<ObjectPool> {
  public:
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> cache;
    int i = 0;

    // Reuses the first free copy of the key, else makes one at the position; active in both cases.
    engine::GameObject* CreateObject(const std::string& key, engine::Blueprint* templ,
                                     engine::Vector3 position, engine::Quaternion rotation);
    // Reuses or makes a copy and takes it back after `life` seconds; the caller activates it.
    engine::GameObject* CreateObject(const std::string& key, engine::Blueprint* templ, float life);
    // As above with a parent for a new copy; no timed return for a life of 0.
    engine::GameObject* CreateObject(const std::string& key, engine::Blueprint* templ,
                                     engine::Transform* parent, float life);
    void CollectObject(engine::GameObject* go, float delay);
    void CollectObject(engine::GameObject* go);
    void Clear(const std::string& key);
    void ClearAll();

  private:
    engine::GameObject* FindFree(const std::string& key);
};

}  // namespace MergeWeapon
