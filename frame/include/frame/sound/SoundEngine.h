// The bank of eight audio channels and their volume fades. Channel 0 carries the music; a mask selects
// channels, bit n for channel n.
#pragma once

#include <array>
#include <string>

#include "engine/Connection.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "frame/LiveSingleton.h"

namespace Zt::Sound {

// Plays clips on a fixed bank of sources and keeps, for each channel, the numbers a timed volume
// change needs between frames. Callers address a channel by index, by clip or by name. A play call
// can yield -1, which must be checked before it is used as a channel number, since it is no valid
// array index.
class SoundEngine : public LiveSingleton<SoundEngine> {
  public:
    static constexpr int AUDIO_SOURCE_MAX_COUNT = 8;

    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

    void SetVolume(int channel, float volume);
    void SetVolume(int channel, float volume, float time);
    void SetVolume(engine::AudioClip* clip, float volume);
    void SetVolume(engine::AudioClip* clip, float volume, float time);

    // Each returns the channel used, or -1.
    int PlayClip(engine::AudioClip* clip, bool loop);
    int PlayClip(engine::AudioClip* clip, bool loop, float time);
    int PlayClip(engine::AudioClip* clip, int mask, bool loop, float volume);
    int PlayClipForce(engine::AudioClip* clip, int mask, bool loop, float volume);

    bool IsPlaying(const std::string& name, int mask) const;
    void StopClip(engine::AudioClip* clip);
    void Stop(const std::string& name);
    void StopChannel(int channel);
    void StopAllExcept(int mask);

    engine::AudioSource* source(int channel) const;
    engine::Transform* camera() const { return cam.get(); }

  private:
    // Bit n admits channel n: mask 6, binary 110, limits the choice to channels 1 and 2.
    int firstFree(int mask) const;
    void start(int channel, engine::AudioClip* clip, bool loop);

    std::array<engine::Ref<engine::AudioSource>, AUDIO_SOURCE_MAX_COUNT> sources;
    // Parallel arrays indexed like sources, so entry 3 of each belongs to channel 3. The braces
    // zero them; without these the floats would start indeterminate.
    std::array<float, AUDIO_SOURCE_MAX_COUNT> oldVolume{}, newVolume{}, transitionStart{}, transitionTime{};
    engine::Ref<engine::Transform> cam;
    engine::Connections sceneLoaded_;
};

}  // namespace Zt::Sound
