// The hit and death of an explosive battle object: a shot that does not kill it shows nothing; its death
// throws the model's pieces, plays the blast effect and damages the other living targets of its wave on a
// rectangle of ground around it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "targets/AnimationPlayer.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
namespace tarnix::data {
class MonsterData;
}

class BoomController : public AnimationPlayer {
  public:
    engine::GameObject* partsOuterRoot = nullptr;
    engine::GameObject* partsInnerRoot = nullptr;
    std::vector<engine::AudioSource*> splashSounds;
    // Local pose of each loose piece when the component was made, in child order.
    std::vector<std::pair<engine::Transform*, engine::Vector3>> mOrigPositions;
    std::vector<std::pair<engine::Transform*, engine::Quaternion>> mOrigRotations;
    float defaultExplosionForce = 300;
    bool mHasExploded = false;
    engine::GameObject* effectBlueprint = nullptr;
    engine::Transform* effectAttach = nullptr;
    // Told when the object goes off, after the target's blast sign (when it has one).
    std::function<void()> blastTipExplode;

    void Awake() override;
    float hit(ShootResult* result, ShootData* data, int life) override;
    // Seconds before the target hides its model.
    float death(ShootResult* result, ShootData* data) override;
    void Explode(std::optional<engine::Vector3> force = std::nullopt);
    void PlayEffect();

    // The damage of the blast set off by a shot of `shotBaseDamage`.
    static int BlastDamage(const tarnix::data::MonsterData& row, float shotBaseDamage);
    // The ground rectangle of a blast of radius r around the model: 2r across x, 3r along z, its centre 0.45r
    // toward positive z.
    static std::array<engine::Vector3, 4> BlastArea(engine::Vector3 model, float r);
    // Effects made so far.
    int effectsPlayed = 0;
};
