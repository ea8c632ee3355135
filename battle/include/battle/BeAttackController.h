// What happens when a battle monster is shot: the hit reaction, the bomb in its hand, the death with its
// kill count, drops, spawned leftovers and break-up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "targets/AnimationPlayer.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BeAttackController : public AnimationPlayer {
  public:
    static constexpr const char* woodBreakSound = "enemy_explosion_01";
    static constexpr float kCrushDelay = 2;

    engine::Ref<engine::GameObject> partsOuterRoot, partsInnerRoot;
    // [0] the gift sound, [1] the appearance sound; any one breaks.
    std::vector<std::string> splashSounds;
    float defaultExplosionForce = 300;
    engine::Ref<engine::GameObject> deathFx;
    bool hasBeenBoomKilled = false;
    bool useBreakEffect = false;
    std::map<engine::Transform*, engine::Vector3> mOrigPositions;
    std::map<engine::Transform*, engine::Quaternion> mOrigRotations;
    float woodScale = 1;

    void Start() override;
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;

    // The bomb the monster carries goes off: with `killCarrier` the carrier dies of it first.
    bool CheckBoomInHand(ShootData* data, int bombId, bool killCarrier);
    int GetDropID(const tarnix::data::MonsterData& row) const;
    void DisplayDropItem(int itemId);
    void DisplayTarget(int bombId);
    engine::GameObject* DisplayUnTarget(const std::string& name, engine::Vector3 position);
    void DestroyChildShield(int wave);
    // A heal of the monster's skills changes nothing more here.
    void TreatmentMyself(int /*amount*/) {}

  private:
    void DeathByType(const tarnix::data::MonsterData& row, ShootResult* result, ShootData* data);
    float DeadEvent(const tarnix::data::MonsterData& row);
    void BreakUp();
    engine::Vector3 ModelPosition() const;
};
