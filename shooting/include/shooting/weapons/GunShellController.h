// An ejected shell case: taken from the object pool, thrown out of the ejection port, handed back half a
// second later with a casing sound.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/physics/Rigidbody.h"

class GunShellController : public engine::Component {
  public:
    float lifetime = 2;
    static inline float shelloutForce = 25;
    engine::Ref<engine::Rigidbody> shellRigi;
    engine::Ref<engine::Transform> shellTrans;
    // The casing sound: whether it is playing, and play it after a delay. The sound manager's by default.
    static inline std::function<bool()> casingPlaying;
    static inline std::function<void(float delay)> playCasing;

    static void SpawnFromWeapon(engine::Transform* shellOuter, const engine::Blueprint* shellObj,
                                bool isDisorderly);
    void Awake() override;
    void Configure(engine::Vector3 outForce);
    void AddTorque(float value);
    void RemoveShell();
    void ReturnObjToPool();
};
