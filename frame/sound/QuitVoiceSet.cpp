/*
 * Drives a sound toggle: a click flips the switch behind SoundController, and the picture is then
 * redrawn from the switch.
 */
#include "frame/sound/QuitVoiceSet.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "frame/sound/SoundController.h"

void QuitVoiceSet::Start() {
    if (btnSoundOff) {
        engine::Ref<QuitVoiceSet> self(this);
        // The listener tests its reference first, so a click that comes after the component is
        // gone does nothing.
        listeners_ += btnSoundOff->onClick.AddListener([self] {
            if (self) self->SoundSwitch();
        });
    }
    Show(SoundController::IsSoundOn());
}

void QuitVoiceSet::Show(bool on) {
    showsOn_ = on;
    if (soundeff) soundeff->setSprite(on ? soundOn.get() : soundOff.get());
}

void QuitVoiceSet::Init(int muteType) {
    // Changes the picture, not the switch: 3 shows off, 1 and 2 leave it as it is, and other
    // values such as 0 show on.
    if (muteType == 3)
        Show(false);
    else if (muteType != 1 && muteType != 2)
        Show(true);
}

void QuitVoiceSet::SoundSwitch() {
    SoundController::setIsSoundOn(!SoundController::IsSoundOn());
    // Read back, because an installed hook decides what the switch now says.
    Show(SoundController::IsSoundOn());
    engine::Debug::Log(SoundController::IsSoundOn() ? "quit: sound on" : "quit: sound off");
}

ENGINE_COMPONENT_TYPES(QuitVoiceSet) {
    engine::ComponentTypes::Define<QuitVoiceSet>("QuitVoiceSet")
        .Base<engine::Component>()
        .Field("soundeff", &QuitVoiceSet::soundeff)
        .Field("btnSoundOff", &QuitVoiceSet::btnSoundOff)
        .Field("soundOn", &QuitVoiceSet::soundOn)
        .Field("soundOff", &QuitVoiceSet::soundOff);
}
