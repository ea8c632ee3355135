#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/ui/Button.h"

namespace screens {

// A hint overlay: "GuideStart" plays, then the close button grows in and "GuideAnimation" plays. What shows
// it is scene content.
// The overlay's own clips start its intro: an event "PlayAni" on a clip of its animation calls PlayAni.
class NewGuidance : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static constexpr float CloseGrow = 0.2f;
    NewGuidance();
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Animation> ani;

    void Start() override;
    void PlayAni();
    void Close();

  private:
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

}  // namespace screens
