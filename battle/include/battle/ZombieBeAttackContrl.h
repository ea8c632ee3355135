// The zombies' own hits: their limb counting, yells and death.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "targets/AnimationPlayer.h"

namespace engine {
class GameObject;
}  // namespace engine

class ZombieBeAttackContrl : public AnimationPlayer {
  public:
    enum class ColliderTag {
        Head = 0,
        ArmLeft = 1,
        ArmRight = 2,
        Chest = 3,
        LegLeft = 4,
        LegRight = 5,
        Max = 6
    };
    static constexpr float kDeathDelay = 0.8f;
    static constexpr float kKnockOffForce = 1000;

    std::vector<std::string> splashSounds;
    std::string explodeSound, attackedSound;
    // The yells, one drawn at a time.
    std::vector<std::string> mAudioClips;
    std::string zombieYell;
    engine::Ref<engine::GameObject> deathFx;
    std::map<ColliderTag, int> beAttackedCount;
    float timer = 0;
    float timeLimit = 5;

    int legAttackLimit() const;
    int armAttackLimit() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;

  private:
    void Yell();
    void CountHit(ShootResult& result);
    // Plays the named sound only when sound is on and it is not playing already.
    static void PlayByRule(const std::string& name);
};
