// The small three-mesh health bar over each battle monster once it has been hit.
#pragma once

#include <functional>
#include <string>

#include "GamePredata.pb.h"
#include "battle/IMonsterHpBar.h"
#include "battle/MeshItem.h"
#include "engine/Component.h"
#include "engine/Math.h"

class TargetObject;
class EnemyController;

namespace tarnix::UI {

// The hit handlers find it under the monster as its IMonsterHpBar.
class HpManager : public engine::Component, public IMonsterHpBar {
  public:
    MeshItem* hpTop = nullptr;
    MeshItem* hpMiddle = nullptr;
    MeshItem* hpbottom = nullptr;
    bool isDie = false;
    int originalLife = 0;
    bool isAttacked = false;
    engine::Vector3 playerPos;
    TargetObject* targetObject = nullptr;
    float minlimitDistance = 13;
    float maxlimitDistance = 25;
    // Tells the bar shown, its fill and its end; may stay empty.
    std::function<void(const std::string&)> line;

    void Init(TargetObject* target);
    void OnAttacked(int life) override;
    void OnDie() override;
    // The bar's answer to a skill starting (start) or ending with its life-bar state.
    void OnLaunchSkill(bool start, tarnix::data::LifeBarState type);
    void SetBarState(tarnix::data::LifeBarState type);
    void Update() override { UpdateHpScale(); }
    void UpdateHpScale();

  private:
    EnemyController* Walker() const;
    std::string Id() const;
};

}  // namespace tarnix::UI
