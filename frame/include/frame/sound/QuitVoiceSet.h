// The sound button of the quit dialog: flips the stored sound switch and shows its icon.
// Headless: the icon is the name of the picture shown, the button a click action.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "frame/sound/MuteType.h"

class QuitVoiceSet : public engine::Component {
  public:
    void Start() override;

    void Init(int muteType);
    void SoundSwitch();

    // Set by the game view; held here.
    std::function<Zt::Sound::MuteType()> SwitchBGM;
    std::function<Zt::Sound::MuteType()> SwitchSound;
    std::function<void()> OnSwitchSound;

    std::string soundeff;               // the picture the icon shows
    std::function<void()> btnSoundOff;  // what a press of the button runs
    std::string soundOn = "soundOn", soundOff = "soundOff";
};
