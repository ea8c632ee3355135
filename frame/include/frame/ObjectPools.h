// Pools of copies of blueprints, keyed by the blueprint. Copies handed back are kept inactive under the
// pool's own scene object and handed out again, most recently returned first.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace tarnix {

struct PreloadedBlueprint {
    engine::Ref<engine::Blueprint> m_Blueprint;
    int m_Count = 0;
};

class ObjectPools : public engine::Component {
  public:
    static ObjectPools* Instance();

    static engine::GameObject* GetObject(const engine::Blueprint* blueprint);
    static engine::GameObject* GetObject(const engine::Blueprint* blueprint, engine::Vector3 position,
                                         engine::Quaternion rotation);
    // A copy under `parent` (the scene root when null) at the given local position and rotation.
    static engine::GameObject* GetObject(const engine::Blueprint* blueprint, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent);
    // Hands a copy back. One the pool did not hand out is refused with an error and left as it is.
    static void Destroy(engine::GameObject* obj);

    void InitPreloadObj();

    void OnEnable() override;
    void OnDisable() override;

    // Set on the scene object when the pool is placed in a scene; may be missing.
    std::optional<std::vector<PreloadedBlueprint>> m_PreloadedBlueprints;

  private:
    engine::GameObject* TakePooled(int blueprintId, engine::Transform* parent);
    static void SceneUnloaded();

    inline static engine::Ref<ObjectPools> s_Instance;
    inline static bool s_Initialized = false;
    // Made when the pool is disabled and kept by the class: it must still run once the pool is gone.
    inline static engine::Connection s_sceneUnloaded;

    std::map<int, std::vector<engine::Ref<engine::GameObject>>> m_SceneObjectPool;
    std::map<int, int> m_InstantID2BlueprintIDDict;
};

}  // namespace tarnix
