/*
 * Relays animation events to the sound manager, either by clip name from the component's own list
 * or by numeric sound id. Both routes do nothing while sound is switched off.
 */
#include "shooting/effects/AnimatSoundEvent.h"

#include "frame/sound/MuteType.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundEnum.h"
#include "frame/sound/SoundManager.h"

void AnimatSoundEvent::AnimSoundEvt(const std::string& soundName) {
    if (soundClips.empty() || !SoundController::IsSoundOn() || soundName.empty()) return;
    // The loop does not stop at a match, so two clips with the same name both play; empty entries
    // are skipped.
    for (auto& clip : soundClips)
        if (clip && clip->name() == soundName)
            Zt::Sound::SoundManager::Instance()->PlayClip(clip.get(), false,
                                                          static_cast<int>(Zt::Sound::MuteType::SoundEff));
}

void AnimatSoundEvent::PlaySound(int sound) {
    if (!SoundController::IsSoundOn()) return;
    Zt::Sound::SoundManager::Instance()->PlaySoundfx(sound, false);
}

void AnimatSoundEvent::PlayFillBulletSound() {
    PlaySound(static_cast<int>(Zt::Sound::SoundEnum::wep_insert_bul));
}

// The name argument is ignored, as the sound id is fixed.
void AnimatSoundEvent::PlayReloadCrossBow(const std::string& /*soundName*/) {
    PlaySound(static_cast<int>(Zt::Sound::SoundEnum::Crossbow_PSE_Reload));
}
