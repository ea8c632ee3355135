/*
 * Holds the bullet that shot messages are relayed to, along with a list of name and number pairs
 * that belongs to this one component.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "shooting/weapons/BulletController.h"

// Relays the shot messages to the bullet.

class ArcheryAdapter : public engine::Component {
  public:
    engine::Ref<tarnix::BulletController> currBullet;
    static inline const std::string BULLET_NAME = "Bullet1_3";

    void Start() override;
    void OnDestroy() override;
    // As a routine this can span several frames, so currBullet may still be empty once the call
    // has returned.
    engine::Routine LoadBullet(engine::Transform* humanTf);

  private:
    std::vector<std::pair<std::string, int>> listeners_;
};
