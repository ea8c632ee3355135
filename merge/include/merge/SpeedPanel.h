#pragma once

#include <string>

#include "engine/Connection.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/PanelManager.h"

// Sells speed-up time for the board: 60 seconds for 3 diamonds or one watched ad; the bar shows the time left
// against 30 minutes.
class SpeedPanel : public screens::PanelBase {
  public:
    static constexpr int Price = 3;
    static constexpr float GrantSeconds = 60;
    static constexpr float FullBarSeconds = 1800;
    engine::Ref<engine::Button> btn_Close, btn_Diamond, btn_Ad;
    engine::Ref<engine::Slider> Slider_Time;
    engine::Ref<engine::Text> text_ShowTime;
    bool adLoading = false;
    void Start() override;
    void OnEnter() override;
    // Buys 60 s for 3 diamonds; nothing happens with 2 or fewer.
    void Diamond();
    void OnClickAd();
    void OnAdPlayComplete();
    void Close();
    // "mm:ss" of the whole seconds left; minutes are not capped at an hour.
    static std::string TimeText(float secondsLeft);

  private:
    void Grant();
    void Show();
    void RestartDisplay();
    engine::Routine waitToShow();
    engine::RoutineHandle display_;
    engine::Connections listeners_;
};
