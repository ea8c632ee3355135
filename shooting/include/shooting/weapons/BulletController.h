// The visible part of a gun shot: the bullet riding on the projectile with its flying effect, tail and hit
// effect per weapon.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "shooting/ShootData.h"

namespace tarnix {

class BulletController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> commonFlyingEffect;
    std::vector<engine::Ref<engine::GameObject>> specTailingEffects, specHitEffects;
    std::map<int, engine::Ref<engine::GameObject>> specTailingEffectDic, specHitEffectDic;
    std::shared_ptr<ShootData> currShootData;

    void Awake() override;
    void OnFire(std::shared_ptr<ShootData> data);
    void OnMiss();
    void OnDone();
    void ShowSpecHitEffect(const ShootData& data);
    void OnReuse();
    void HideSpecEffects();
};

}  // namespace tarnix
