#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/SpriteRenderer.h"
#include "shooting/Shooter.h"

// The crosshair model of bows and single-shot guns; it takes the bow phases as its states.

class CrosshairObject : public engine::Component {
  public:
    engine::Ref<engine::Animation> m_anim;
    Bow_Anim mCurStatus = Bow_Anim::intro;
    // The sprite renderers that draw the cross hair.
    std::vector<engine::Ref<engine::SpriteRenderer>> list;

    void Awake() override;
    void PlayAnim(Bow_Anim status);
};
