// The HP strand: the segmented life bar above a target with several lives. The target's controller makes the
// bar from its blueprint and passes every hit on; the bar loses one segment per hit.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/ui/RectTransform.h"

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

class RoleHaemalStrandCtrl : public engine::Component {
  public:
    static constexpr const char* path = "UnPack/HaemalStrand";

    engine::Ref<engine::Transform> hPTrans;
    engine::Ref<HaemalStrandInfo> haemalStrandInfo;
    engine::Ref<engine::Transform> haemalStrandPos;
    engine::Ref<engine::Transform> bonePoint;
    // The transform of the camera the bar faces.
    engine::Ref<engine::Transform> mCamera;

    void Init(int life);
    void OnBeingHit(int hp) {
        if (haemalStrandInfo) haemalStrandInfo->OnBeingHit(hp);
    }
    void Update() override;
};
