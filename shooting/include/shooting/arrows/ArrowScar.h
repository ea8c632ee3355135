#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class ArrowObject;

// The scar each arrow carries to the spot it hits.

class ArrowScar : public engine::Component {
  public:
    engine::Ref<engine::GameObject> arrowScar, bulletDecal;
    engine::Ref<engine::Transform> trans;

    void Start() override;
    void addParent(ArrowObject* arrow);
    void showScar(engine::Vector3 position, engine::Vector3 normal, int weaponId);
};
