// The battle's head-shot counter: a marker with "x{n}" that comes with each head shot and leaves five seconds
// after the last one.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"

class PlayerInfo;

class HeadShotCtrl : public engine::Component {
  public:
    engine::Ref<engine::Text> headShotCount;
    engine::Ref<engine::Animation> mAni;
    engine::Ref<engine::GameObject> point;
    float timer = 5, curTime = 0;
    bool isShow = false;

    // Counts the player's head shot and shows it.
    void OnHeadShot(PlayerInfo& player);
    void Update() override;
    void OnDestroy() override;

  private:
    void Show(int count);
    engine::Tween text_;
};
