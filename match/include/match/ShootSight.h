// Where the finger aims on a touch screen: a point one unit before the match's eye along the ray through the
// finger, seen in the eye's view when the finger landed. The shooter's shots and aim tests leave from it.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/rendering/Camera.h"

class Shooter;

class ShootSight {
  public:
    ShootSight() = default;
    ShootSight(const ShootSight&) = delete;
    ShootSight& operator=(const ShootSight&) = delete;
    ~ShootSight();

    // Makes the sight and makes it the shooter's scope point (and its aim controller's); the ray point (the
    // centre of a pellet spray) lies ahead of it on the same ray.
    void Bind(Shooter& shooter, engine::Camera* eye);
    // The sight under a screen point; `fresh`: the finger lands now, in the eye's view of this moment.
    void Place(engine::Vector2 screen, bool fresh);
    engine::Vector3 position() const;

  private:
    engine::Ref<engine::GameObject> node_, rayPoint_;
    engine::Ref<engine::Camera> eye_, view_;
};
