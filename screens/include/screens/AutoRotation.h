// The item a killed monster dropped, turning without pause: it grows, spins, then flies to the player and
// gives its buff.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "targets/IDropItem.h"
#include "targets/TargetManager.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace screens {

class AutoRotation : public engine::Component, public IDropItem {
  public:
    int mAutoRotationSpeed = 100;
    float mHideTime = 5;
    float mHideDletaTime = 0;
    bool mBeginUpdate = false;
    std::string mDisplayEffectName = "diaoluo_wupin";
    float mScale = 1;
    float mScaleTime = 2;
    int mItemID = 0;
    engine::GameObject* mEffect = nullptr;
    engine::Vector3 mdest;
    TargetManager* mTargetMgr = nullptr;
    engine::Canvas* mCanvas = nullptr;
    engine::Vector3 mPos;

    void InitData(int itemId, float scale, engine::Canvas* canvas, engine::Vector3 dest, TargetManager* mgr,
                  engine::Vector3 pos);
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void PickUp() override;

  private:
    bool pickedUp = false;
};

}  // namespace screens
