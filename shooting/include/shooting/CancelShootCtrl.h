// The cancel-shot control of the match screen: its texts, and a tip shown while the pointer is on it.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class CancelShootCtrl : public engine::Component {
  public:
    engine::Ref<engine::Text> cancelAndroid, cancelIOS, cancelTipsTxt;
    engine::Ref<engine::GameObject> cancelTips;

    void Start() override;
    void OnPointerDown() { ShowTips(true); }
    void OnPointerEnter() { ShowTips(true); }
    void OnPointerUp() { ShowTips(false); }
    void OnPointerExit() { ShowTips(false); }

  private:
    void ShowTips(bool on) {
        if (cancelTips) cancelTips->SetActive(on);
    }
};
