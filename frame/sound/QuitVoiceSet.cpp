#include "frame/sound/QuitVoiceSet.h"

#include "frame/sound/SoundController.h"

void QuitVoiceSet::Start() {
    btnSoundOff = [this] { SoundSwitch(); };
    soundeff = SoundController::IsSoundOn() ? soundOn : soundOff;
}

void QuitVoiceSet::Init(int muteType) {
    if (muteType == 3)
        soundeff = soundOff;
    else if (muteType != 1 && muteType != 2)
        soundeff = soundOn;
}

void QuitVoiceSet::SoundSwitch() {
    SoundController::setIsSoundOn(!SoundController::IsSoundOn());
    soundeff = SoundController::IsSoundOn() ? soundOn : soundOff;
}
