// A sound source. Nothing reaches a device: a played clip counts as playing for its length (divided by the
// pitch) in scaled game time, so time scale 0 holds it. Sources advance after the late updates.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    AudioClip* clip() const { return clip_.get(); }
    // Changing the clip stops the source.
    void setClip(AudioClip* c);
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    float volume() const { return volume_; }
    void setVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    float pitch() const { return pitch_; }
    void setPitch(float p) { pitch_ = p; }
    bool mute() const { return mute_; }
    void setMute(bool on) { mute_ = on; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    int priority() const { return priority_; }
    void setPriority(int p) { priority_ = p; }
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float b) { spatialBlend_ = b; }

    // Plays the clip from the start; without a clip, a log line and nothing plays.
    void Play();
    // Plays after `delay` seconds of game time; the source counts as playing while it waits.
    void PlayDelayed(float delay);
    // Plays a clip over whatever plays, without changing the source's clip.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    void setTime(float t);
    int playCount() const { return playCount_; }
    AudioClip* lastOneShot() const { return lastOneShot_.get(); }

    // Advances by `dt` seconds of game time: the frame loop calls it.
    void Advance(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Ref<AudioClip> clip_;
    bool loop_ = false, mute_ = false, playOnAwake_ = true;
    float volume_ = 1, pitch_ = 1, spatialBlend_ = 0;
    int priority_ = 128;
    bool playing_ = false, paused_ = false;
    float delay_ = 0, time_ = 0;
    int playCount_ = 0;
    std::vector<float> oneShots_;  // seconds left of each
    Ref<AudioClip> lastOneShot_;
};

}  // namespace engine
