// The zombies of the factory field: each walks a route of the field node by node, attacks in a loop at its
// end, and plays clips and sounds drawn at random for its walk, hits and death.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "targets/AnimationPlayer.h"

class FactoryPlugin;
namespace engine {
class Animation;
class GameObject;
}  // namespace engine

class Zombie : public AnimationPlayer {
  public:
    static constexpr std::array<const char*, 5> WalkAniNames{"Walk_1", "Walk_2", "Walk_3", "Walk_4",
                                                             "Walk_5"};
    static constexpr std::array<const char*, 2> HitAniNames{"Getting_shot_1", "Getting_shot_2"};
    static constexpr std::array<const char*, 2> DeathAniNames{"Dead_1_Falling_front", "Dead_2_Falling_Back"};
    static constexpr std::array<const char*, 3> AttackAniNames{"Attack_1", "Attack_2", "Attack_3"};
    static constexpr const char* IdleAniName = "idle_1";
    static constexpr std::array<const char*, 3> WalkSounds{"SE_ZOMBIE_WALK1", "SE_ZOMBIE_WALK2",
                                                           "SE_ZOMBIE_WALK3"};
    static constexpr std::array<const char*, 5> AttackSounds{"SE_ZOMBIE_ATTACK02", "SE_ZOMBIE_ATTACK03",
                                                             "SE_ZOMBIE_ATTACK04", "SE_ZOMBIE_ATTACK05",
                                                             "SE_ZOMBIE_ATTACK06"};
    static constexpr std::array<const char*, 5> HitSounds{
        "SE_ZOMBIE_HIT01", "SE_ZOMBIE_HIT02", "SE_ZOMBIE_HIT03", "SE_ZOMBIE_HIT04", "SE_ZOMBIE_HIT05"};
    static constexpr std::array<const char*, 3> DeathSounds{"SE_ZOMBIE_DEATH01", "SE_ZOMBIE_DEATH02",
                                                            "SE_ZOMBIE_DEATH03"};
    static constexpr float kMoveSecondsPerUnit = 0.5f;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kWalkVolume = 0.7f;

    // The clips in use; drawn when a zombie is made, shared by all.
    static inline std::string WalkAniName = "Walk_1", HitAniName = "Getting_shot_1",
                              DeathAniName = "Dead_1_Falling_front";

    engine::Ref<engine::Animation> ctrlAni;
    FactoryPlugin* mField = nullptr;
    bool isFirstMove = true;
    std::vector<engine::Ref<engine::GameObject>> route;
    bool hasRoute = false;
    int routeNodeIdx = 0;
    // Every sound the zombie played, with its volume, for the transcript.
    std::vector<std::pair<std::string, float>> played;

    void Awake() override;
    bool StopAnimation() override;
    bool PauseAnimation() override;
    float idle() override;
    float reaction() override { return 0; }
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;

    void ChooseRoute();
    void moveToPlayer();
    void walk();
    void attack();

  private:
    bool attacking_ = false;
    float ClipLength(const std::string& name) const;
    void Sound(const std::string& name, float volume);
    void WalkSoundLoop();
};
