/*
 * Gives animation events their entry points for sound: two take a sound's name, one takes a number
 * and one needs no argument.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"

// The animation-event relay for sounds.
class AnimatSoundEvent : public engine::Component {
  public:
    std::vector<engine::Ref<engine::AudioClip>> soundClips;
    void AnimSoundEvt(const std::string& soundName);
    void PlaySound(int sound);
    void PlayFillBulletSound();
    void PlayReloadCrossBow(const std::string& soundName);
};
