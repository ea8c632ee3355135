// An ejected shell case: taken from the object pool, thrown out of the ejection port, handed back half a
// second later with a casing sound.
#pragma once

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

    static void SpawnFromWeapon(engine::Transform* shellOuter, const engine::Blueprint* shellObj,
                                bool isDisorderly);
    void Awake() override;
    void Configure(engine::Vector3 outForce);
    void AddTorque(float value);
    void RemoveShell();
    void ReturnObjToPool();
};
