// The sound button of the quit dialog: flips the stored sound switch and shows its icon.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "frame/sound/MuteType.h"

class QuitVoiceSet : public engine::Component {
  public:
    void Start() override;

    void Init(int muteType);
    void SoundSwitch();
    // Whether the icon shows the "sound on" picture.
    bool ShowsOn() const { return showsOn_; }

    // Set by the game view; held here.
    std::function<Zt::Sound::MuteType()> SwitchBGM;
    std::function<Zt::Sound::MuteType()> SwitchSound;
    std::function<void()> OnSwitchSound;

    engine::Ref<engine::Image> soundeff;  // the icon
    engine::Ref<engine::Button> btnSoundOff;
    engine::Ref<engine::Sprite> soundOn, soundOff;

  private:
    void Show(bool on);
    bool showsOn_ = true;
    engine::Connections listeners_;  // the button's listener, gone with the dialog
};
