// A decal sprite that fades through a colour gradient over its life, then switches its object off so
// that its pool can enable it again.
#pragma once

#include "engine/Component.h"
#include "engine/rendering/Gradient.h"
#include "engine/rendering/SpriteRenderer.h"

class FxParticleDecalCtrl : public engine::Component {
  public:
    engine::Gradient Color;
    float TimeMultiplier = 10.0f;  // the life in seconds
    bool canUpdate = false;
    float startTime = 0.0f;
    engine::Color oldColor = engine::Color(1, 1, 1, 1);
    engine::Ref<engine::SpriteRenderer> spriteRender;

    void OnEnable() override;
    void Update() override;
};
