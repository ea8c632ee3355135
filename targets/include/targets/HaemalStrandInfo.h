#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/ui/RectTransform.h"

// The HP strand: the segmented life bar above a target with several lives; it loses one segment per hit.

class HaemalStrandInfo : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> mContentBG;
    engine::Ref<engine::RectTransform> itemRect;
    int currHP = 0;
    // Each segment's first child carries the fill image.
    std::vector<engine::Ref<engine::Transform>> mTrans;
    float spacing = 16;
    std::string goFX;
    engine::Ref<engine::Transform> shield;
    engine::Ref<engine::Animation> ani;

    void OnInit(int life);
    void OnInitHaemalStrand(int count);
    // Empties segment hp - 1; the last one also plays the break effect and hides the bar.
    void OnBeingHit(int hp);
    bool shown() const { return gameObject().activeSelf(); }

    // The break effect's copy, for the bar's owner to find; null before the last segment empties.
    engine::Ref<engine::GameObject> fxCopy;
};
