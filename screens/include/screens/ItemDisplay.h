// A single 3D item turning without pause: the shown item of a display (the selected gun, or any item by the
// Set3DItem event), and the item a killed monster dropped, which grows, spins, then flies to the player and
// gives its buff.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "targets/IDropItem.h"
#include "targets/TargetManager.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace screens {

class DisplayManager : public engine::Component {
  public:
    std::vector<engine::GameObject*> DisplayShowList;
    engine::GameObject* go = nullptr;
    engine::Tween tween;

    void Start() override;
    void OnDestroy() override;
    void ShowItem(int id);

  private:
    void Spin();
    engine::Connections listeners_;
};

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
