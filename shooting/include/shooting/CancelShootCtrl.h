// The cancel-shot control of the match screen: its texts, and a tip shown while the pointer is on it.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

class CancelShootCtrl : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::Text> cancelAndroid, cancelIOS, cancelTipsTxt;
    engine::Ref<engine::GameObject> cancelTips;

    void Start() override;
    // Press and enter both show the tip, so a press that follows an enter just leaves it on.
    void OnPointerDown(engine::PointerEventData&) override { ShowTips(true); }
    void OnPointerEnter(engine::PointerEventData&) override { ShowTips(true); }
    // Releasing hides the tip even while the pointer is still over the control; the next press or
    // enter brings it back.
    void OnPointerUp(engine::PointerEventData&) override { ShowTips(false); }
    void OnPointerExit(engine::PointerEventData&) override { ShowTips(false); }

  private:
    // Without an assigned tip object, the pointer events have no effect.
    void ShowTips(bool on) {
        if (cancelTips) cancelTips->SetActive(on);
    }
};
