#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "targets/HaemalStrandInfo.h"

// Makes a target's life bar from its blueprint and passes every hit on.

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
