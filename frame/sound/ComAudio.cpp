/*
 * Plays effects and one background track on pooled objects made from two blueprints that Awake
 * loads. Clips are loaded on first use and kept by type. Volume and mute live in ComAudioSettings;
 * the setters store the new value there and then apply it to the sources already held in effects
 * and bgm. AudioPlay repeats an effect through a timer that StopMusicPlay ends.
 */
#include "frame/sound/ComAudio.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "frame/FrameHooks.h"
#include "frame/Game.h"
#include "frame/sound/ComAudioSettings.h"
#include "frame/sound/SoundHooks.h"

namespace {

// First inactive object of the key, else a new one under the parent; taken back after `time` seconds.
engine::GameObject* LocalPool(const std::string& key, engine::Blueprint* blueprint, engine::Transform* parent,
                              float time) {
    static std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> pools;
    auto& list = pools[key];
    // Drops destroyed objects first, so the loop below can use each entry without a null test.
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& g) { return !g; });
    engine::GameObject* obj = nullptr;
    for (auto& g : list)
        if (!g->activeSelf()) {
            obj = g.get();
            break;
        }
    if (!obj) {
        if (!blueprint) return nullptr;
        obj = engine::Instantiate(blueprint, parent);
        list.push_back(obj);
    }
    // A time of 0 means the object is not taken back. With 10, a sound at second 0 and one at
    // second 4 use two objects, and one at second 12 can reuse the first. The caller must switch
    // the returned object on.
    if (time != 0) {
        engine::Ref<engine::GameObject> ref(obj);
        tarnix::Game::DelayedCall(
            [ref] {
                if (ref) ref->SetActive(false);
            },
            time);
    }
    return obj;
}

engine::GameObject* Pooled(const std::string& key, engine::Blueprint* blueprint, engine::Transform* parent,
                           float time) {
    const auto& pool = FrameHooks::Get().sound.mergePool;
    return pool ? pool(key, blueprint, parent, time) : LocalPool(key, blueprint, parent, time);
}

}  // namespace

void ComAudio::Awake() {
    instance = this;
    effects.clear();
    effectClip = engine::Resources::Load<engine::Blueprint>("Sound/EffectClip");
    bgmClip = engine::Resources::Load<engine::Blueprint>("Sound/BgmClip");
}

engine::AudioClip* ComAudio::SetDic(AudioType type) {
    auto it = clipDic.find(type);
    // A failed load is stored too, so a missing clip is looked up only once.
    if (it == clipDic.end())
        it = clipDic.emplace(type, engine::Resources::Load<engine::AudioClip>("Audio/" + AudioTypeName(type)))
                 .first;
    return it->second.get();
}

engine::AudioSource* ComAudio::playEffect(AudioType type) {
    engine::GameObject* obj = Pooled(AudioTypeName(type), effectClip.get(), &transform(), 10);
    if (!obj) return nullptr;
    obj->SetActive(true);
    auto* src = obj->GetComponent<engine::AudioSource>();
    if (!src) return nullptr;
    // A reused object still has the values of its last sound, so pitch, clip and volume are set
    // each time.
    src->setPitch(1);
    src->setClip(SetDic(type));
    src->setVolume(ComAudioSettings::Get().EffectVolume);
    if (src->clip()) src->Play();  // a missing clip plays silence
    effects.push_back(src);
    return src;
}

void ComAudio::PlaySound(AudioType type) {
    // Needs both the general sound switch and the effect setting. If playEffect fails, m_source
    // becomes null.
    if (!Zt::Sound::SoundHooks::IsSoundOn() || ComAudioSettings::Get().MuteEffect) return;
    engine::AudioSource* src = playEffect(type);
    m_AudioType = type;
    m_source = src;
}

// Tests only the effect setting, ignores the speed, and leaves m_AudioType and m_source as they
// are.
void ComAudio::PlaySound(AudioType type, float /*speed*/) {
    if (ComAudioSettings::Get().MuteEffect) return;
    playEffect(type);
}

// The source is fetched once, with time 0 so that it is not taken back; later calls only swap its
// clip. A null loop keeps the source's present loop setting. While muted nothing changes.
void ComAudio::startBgm(AudioType type, const bool* loop) {
    if (ComAudioSettings::Get().MuteBgm) return;
    if (!bgm) {
        engine::GameObject* obj = Pooled(AudioTypeName(type), bgmClip.get(), &transform(), 0);
        if (!obj) return;
        obj->SetActive(true);
        bgm = obj->GetComponent<engine::AudioSource>();
        if (!bgm) return;
    }
    bgm->setClip(SetDic(type));
    bgm->setVolume(ComAudioSettings::Get().BgmVolume);
    if (loop) bgm->setLoop(*loop);
    if (bgm->clip()) bgm->Play();
}

void ComAudio::ChangeBgm(AudioType type) {
    startBgm(type, nullptr);
}
void ComAudio::ChangeBgm(AudioType type, bool loop) {
    startBgm(type, &loop);
}

void ComAudio::ChangeEffectVolume(float volume) {
    // This is a copy, so the new volume counts for later sounds only after Put.
    auto s = ComAudioSettings::Get();
    s.EffectVolume = volume;
    ComAudioSettings::Put(s);
    for (auto& e : effects)
        if (e) e->setVolume(volume);
}

void ComAudio::ChangeBgmVolume(float volume) {
    auto s = ComAudioSettings::Get();
    s.BgmVolume = volume;
    ComAudioSettings::Put(s);
    if (bgm) bgm->setVolume(volume);
}

void ComAudio::MuteEffect(bool mute) {
    auto s = ComAudioSettings::Get();
    s.MuteEffect = mute;
    ComAudioSettings::Put(s);
    // Muting sets the volume to 0 but keeps the stored EffectVolume, so unmuting brings it back:
    // 0.6, then 0, then 0.6.
    for (auto& e : effects)
        if (e) e->setVolume(mute ? 0 : s.EffectVolume);
}

void ComAudio::MuteBgm(bool mute) {
    auto s = ComAudioSettings::Get();
    s.MuteBgm = mute;
    ComAudioSettings::Put(s);
    if (bgm) bgm->setVolume(mute ? 0 : s.BgmVolume);
}

// Silences the track without touching the settings, which is how AddBGM can restore the volume.
void ComAudio::ReduceBGM() {
    if (bgm) bgm->setVolume(0);
}

void ComAudio::AddBGM() {
    if (bgm) bgm->setVolume(ComAudioSettings::Get().BgmVolume);
}

void ComAudio::AudioPlay(AudioType type, bool loop, float time) {
    // The old timer goes first, so at most one repeat runs, and a call without loop also ends an
    // earlier repeat. With loop and time 2 the sound starts at seconds 0, 2, 4 and so on.
    AudioTween.Kill();
    PlaySound(type);
    if (!loop) return;
    AudioPlayTime = time;
    AudioTween = engine::Tweens::Timer(time).SetTarget(this).OnComplete(
        [this, type, loop, time] { AudioPlay(type, loop, time); });
}

// Ends the repeats only; a sound already started plays on.
void ComAudio::StopMusicPlay() {
    AudioTween.Kill();
}

ENGINE_COMPONENT_TYPES(ComAudio) {
    engine::ComponentTypes::Define<ComAudio>("ComAudio").Base<engine::Component>();
}
