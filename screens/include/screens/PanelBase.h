#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace screens {

class PanelBase : public engine::Component {
  public:
    engine::Color color_Green{0.20784314f, 0.7882353f, 0.34901962f, 1};
    engine::Color color_Grey{0.5882353f, 0.5882353f, 0.5882353f, 1};
    engine::Color color_Orange{1, 0.7607843f, 0, 1};

    // Hides the merge screen's weapon model while the panel is in front.
    virtual void OnEnter();
    virtual void OnPause() {}
    virtual void OnResume() {}
    // Shows the weapon model again and gives the ad service its chance of an interstitial.
    virtual void OnExit();

    void ToBig();
    void ToSmall();
};

}  // namespace screens
