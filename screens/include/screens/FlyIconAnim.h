// The coin burst that flies icons to a counter.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace screens {

// One icon's flight state: its object and image, the points of its path, and separate completion
// flags and speeds for the down and up legs, so icons of one burst can be at different stages.
struct FlyIconData {
    engine::Ref<engine::GameObject> data;
    engine::Vector3 endPos, startPos, downPos;
    bool flyDownComplete = false, flyUpComplete = false;
    engine::Ref<engine::Image> mImage;
    float flyTime = 0;
    float speedDown = 0, speedUp = 0;
};

class FlyIconAnim : public engine::Component {
  public:
    float Count = 10;
    engine::Ref<engine::GameObject> ImgClone;
    engine::Ref<engine::Transform> posStart, posEnd;
    bool IsUpdate = false, isInit = false, isArrived = false;
    std::vector<FlyIconData> DataList;
    float offsetX = 0.08f, offsetY = 0.1f, downPosX = 0.01f, downPosY = 0.01f;
    float speedDownRatio = 1, speedUpRatio = 1.2f, alphaSpeed = 1.5f;
    float curTime = 0;
    // Both callbacks start empty, and calling an empty std::function throws, so test them before
    // the call.
    std::function<void()> ItemCall;
    std::function<void()> Complete;

    void Play();
    void OnReset();
    void Update() override;

  private:
    bool AllArrived() const;
};

}  // namespace screens
