#pragma once

#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/PanelManager.h"

namespace MergeWeapon {

class SettingPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Close, btn_Sound, btn_Music;
    engine::Ref<engine::Text> sound_Status, music_Status;
    // The knob and the track of each switch.
    engine::Ref<engine::Image> pointSound, btnSoundFill, pointMusic, btnMusicFill;
    static constexpr engine::Color32 Color_Green{58, 224, 128, 255};
    static constexpr engine::Color32 Color_Grey{126, 153, 171, 255};
    // The knob's distance from the middle, either way.
    static constexpr float KnobX = 48;
    // The background music that comes back when sound is switched on.
    static constexpr int SwitchOnMusic = 3;
    int soundIndex = 1, musicIndex = 1;
    bool isSoundMove = false, isMusicMove = false;
    void Start() override;
    void SetInitPos();
    void ClickSound();
    void ClickMusic();
    void Close();

  private:
    static void Look(engine::Image* knob, engine::Image* track, engine::Text* status, bool on);
    engine::Connections listeners_;
};

}  // namespace MergeWeapon
