// Music and sound effects by sound number or clip name, honouring the player's mute state.
#pragma once

#include <string>

#include "frame/Singleton.h"
#include "frame/sound/MuteType.h"
#include "frame/sound/SoundEnum.h"

namespace engine {
class AudioClip;
}

namespace Zt::Sound {

class SoundEngine;
class SoundLoader;

class SoundManager : public Singleton<SoundManager> {
  public:
    static constexpr int AUDIO_BGM_MUSK = 1;
    static constexpr int AUDIO_FX_MUSK = 254;

    SoundManager();

    void PlayBGM(int number, bool loop);
    int PlaySoundfx(int number, bool loop);
    int PlaySoundfx(SoundEnum sound, bool loop);
    int FadeInSound(SoundEnum sound, bool loop, float fade);
    int FadeInSoundFx(int number, bool loop, float fade);
    void FadeOutSound(int channel, float fade);
    void Play(const std::string& name, int mask, bool loop, float volume);
    int PlayClip(engine::AudioClip* clip, bool loop, int flag);
    bool IsPlaying(const std::string& name, int mask) const;
    void Stop(const std::string& name, int mask);
    void StopClip(const std::string& name, int mask);
    void Stop(int channel);
    void StopAll();
    float getSoundTime(int number);

    SoundEngine* engine() const;

  private:
    // The match proxy's mute type when defined, else 0; read afresh on every call.
    static int muteType();

    SoundLoader* loader;
};

}  // namespace Zt::Sound
