// The loading overlay over a scene change: shown on "loading" "in", a bar that eases towards the reported
// "loadpro" progress with a three-digit percentage, hidden on "loading" "out". At 100 % it lets a held
// battle room scene become active.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace screens {

class LoadingView : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goPoint;
    engine::Ref<engine::Image> progressImg;
    bool isUpdate = true;
    float curProgress = 0;
    float loadingSpeed = 1;
    float fromValue = 0, toValue = 0;
    float timeTakenDuringLerp = 0.5f;
    float _timeStartedLerping = 0;
    bool isLerping = false;
    engine::Ref<engine::Image> number_percentile, number_tenths, number_theunit;
    // Children 0 to 9 carry the pictures of the digits 0 to 9.
    engine::Ref<engine::Transform> numberPoint;

    void showLoadingView(bool mute, const std::string& type);
    void reportProgress(float v);
    void SetProgress(float v);
    void SetPercentageNumber(int value);
    void OnReset();
    void setMute(bool) {}

    void FixedUpdate() override { SetProgress(curProgress); }

  private:
    engine::Sprite* Digit(int n) const;
};

}  // namespace screens
