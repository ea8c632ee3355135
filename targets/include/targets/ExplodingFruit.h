#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "targets/AnimationPlayer.h"

// A fruit that bursts once when shot: the whole shape hides, its prepared pieces fly apart with a random
// spread, a splash sound and a splash effect play. A fruit held by a figure can also fall down whole.
class ExplodingFruit : public AnimationPlayer {
  public:
    float defaultExplosionForce = 300;
    // The after-burst call; it does nothing.
    float destroyAfterSeconds = 4;
    engine::Ref<engine::GameObject> splashEffect;
    engine::Ref<engine::AudioSource> AwakeSound;
    engine::Ref<engine::Collider> extra_simple_c;
    // Set on the blueprint: what lets go when the figure holding the fruit falls.
    std::vector<engine::Ref<engine::Collider>> ExtraCollider;
    engine::Ref<engine::Rigidbody> ExtraBody;
    engine::Ref<engine::Transform> goldCollison;

    // Found at creation.
    engine::Ref<engine::Transform> partsOuterRoot, partsInnerRoot, partsCommonRootTransform;
    std::vector<engine::Ref<engine::AudioSource>> splashSounds;
    struct Part {
        engine::Ref<engine::Transform> part;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    std::vector<Part> parts;
    bool hasExploded = false;
    int bursts = 0;
    // The force each part was given by the last burst, in the order of the parts.
    std::vector<engine::Vector3> thrown;

    void Awake() override;
    void Start() override;
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;
    // Nothing when it has burst already. Without a force the default strength pushes along the spread alone.
    void Explode(std::optional<engine::Vector3> force = std::nullopt);
    // Falls from the figure that held it: its extra colliders on, its body let go under gravity.
    void FallDown();
    // Whole again: the pieces back in place and hidden.
    void Reset();
    void Deactivate() {}

  protected:
    void FindParts();
    // The burst's own steps: what goes off, the splash, and what follows.
    virtual void HideWhole();
    virtual void Splash();
    virtual void AfterBurst();
    void PlaySplashSound(bool stopAwake);
};
