// A target that breaks apart physically instead of playing a death: a hanging target that falls and breaks
// into chunks when shot or when it lands.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Collision.h"
#include "targets/AnimationPlayer.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

class DropDownTarget : public AnimationPlayer, public engine::CollisionReceiver {
  public:
    std::vector<engine::Ref<engine::GameObject>> Chunks, HidingObjs;
    engine::Ref<engine::Transform> damageTextTrans;
    float ExplosionForce = 200;
    float ChunksRotation = 20;
    float displayTime = 8;
    // The breaking sound: the target's own audio source, at a pitch drawn when the target is made.
    engine::Ref<engine::AudioSource> mAudioSource;
    bool mIsOnGround = false;
    std::string dropDownSound;
    float dropForce = 500;
    float dropMass = 1;
    float brokenMass = 0.8f;

    void Awake() override;
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OpenRigiAndDropDown();
    // Shatters the target at the point (when it carries a shatter tool), cut toward its own position.
    void Shatter(engine::Vector3 point);
    // The player's mute type, or none for an undefined value.
    static int muteType();

  private:
    void Break();
    static bool EffectsMuted();
};
