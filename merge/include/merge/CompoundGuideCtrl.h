#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Sequence.h"
#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"

class CompoundGuideCtrl : public engine::Component {
  public:
    static inline const std::string PressClip = "MTutorialPanelFigerAni";
    engine::Ref<engine::Animation> mAnimation;
    engine::Ref<engine::GameObject> fingerTrans;
    engine::Ref<engine::GameObject> startTrans, endTrans;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    bool showing = false;
    void Awake() override;
    void StartGuide();
    void EndGuide();
    bool CheckCompoundEnbale();
    // The hand presses, slides from start to end in a second, fades out and waits a second, again and again.
    void FIngerMove(engine::Vector3 from, engine::Vector3 to);

  private:
    void PlayPress();
    engine::Sequence quence;
    engine::Connections listeners_;
};
