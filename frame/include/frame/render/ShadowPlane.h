// A flat shadow laid on the ground under an object and kept under it.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics.h"

class ShadowPlane : public engine::Component {
  public:
    engine::RaycastHit m_rayhit;
    engine::Ref<engine::GameObject> m_obShadow;
    engine::Ref<engine::Transform> m_obTransform;

    // Finds the ground below and lays the shadow on it; nothing without ground or without the blueprint.
    void Initialize();

    // A placed shadow lays itself on its first frame.
    void Start() override { Initialize(); }
    void LateUpdate() override;
};
