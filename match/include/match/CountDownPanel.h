// The stamina display that follows the stamina controller.
#pragma once

#include <string>

#include "economy/PhysicalContrl.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

// Shows the stamina value and its countdown as two texts, fed through OnVauleChanged, which
// receives the number, a countdown already formatted as a string and a flag.
class CountDownPanel : public engine::Component {
  public:
    engine::Ref<PhysicalContrl> mPhyVauleCtrl;
    engine::Ref<engine::Text> physicalvalVaule, countDownText;
    engine::Ref<engine::GameObject> countDownBg;

    void Start() override;
    void OnDestroy() override;
    void OnVauleChanged(int value, const std::string& countdown, bool enable);
};
