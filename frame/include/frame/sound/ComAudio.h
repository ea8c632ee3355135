// The merge mode's audio player: clips by AudioType, pooled effect sources, one music source.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/audio/AudioSource.h"
#include "frame/sound/AudioType.h"

// Plays the merge mode's sounds by AudioType, with effects spread over a list of sources and music
// kept on a single one. Callers reach the component through a static reference shared by the whole
// program, which starts out unset, so Instance() has to be tested for null before use.
class ComAudio : public engine::Component {
  public:
    static ComAudio* Instance() { return instance.get(); }

    void Awake() override;

    void PlaySound(AudioType type);
    // Plays whatever the sound switch says; `speed` is not used.
    void PlaySound(AudioType type, float speed);
    void ChangeBgm(AudioType type);
    void ChangeBgm(AudioType type, bool loop);
    void ChangeEffectVolume(float volume);
    void ChangeBgmVolume(float volume);
    void MuteEffect(bool mute);
    void MuteBgm(bool mute);
    void ReduceBGM();
    void AddBGM();
    void AudioPlay(AudioType type, bool loop, float time);
    void StopMusicPlay();
    engine::AudioClip* SetDic(AudioType type);

    engine::AudioSource* bgmSource() const { return bgm.get(); }
    // This is the live list, not a copy: an iterator held across a call that adds a source may
    // become invalid.
    const std::vector<engine::Ref<engine::AudioSource>>& effectSources() const { return effects; }
    engine::AudioSource* lastSource() const { return m_source.get(); }

  private:
    engine::AudioSource* playEffect(AudioType type);
    // The loop flag comes by pointer so that null can mean no choice was given, as in the
    // one-argument ChangeBgm, which is distinct from an explicit false.
    void startBgm(AudioType type, const bool* loop);

    inline static engine::Ref<ComAudio> instance;
    std::map<AudioType, engine::Ref<engine::AudioClip>> clipDic;
    engine::Ref<engine::Blueprint> effectClip, bgmClip;
    engine::Ref<engine::AudioSource> bgm;
    std::vector<engine::Ref<engine::AudioSource>> effects;
    AudioType m_AudioType = AudioType::Click;
    engine::Ref<engine::AudioSource> m_source;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;  // kept for the scene; nothing reads it
    engine::Tween AudioTween;
    float AudioPlayTime = 0;
};
