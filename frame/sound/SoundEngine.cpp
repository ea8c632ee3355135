/*
 * Owns a fixed set of audio sources, addressed by channel number, and plays clips on them. In a
 * mask, bit i stands for channel i. Parallel arrays hold one linear volume fade per channel: the
 * SetVolume overloads write them and Update applies them to the playing sources. The play methods
 * set the volume, start the clip and return the channel used, or -1 when no channel fits.
 */
#include "frame/sound/SoundEngine.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Zt::Sound {

namespace {
// Stands in for a fade length of zero, so the division in Update stays defined and the target is
// reached on the next later frame.
constexpr float kNoFade = 0.00001f;
// Mask 6 is binary 110: channels 1 and 2 are in it, channel 0 is not.
bool InMask(int mask, int channel) {
    return (mask >> channel) & 1;
}
}  // namespace

void SoundEngine::OnAwake() {
    for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        auto* s = gameObject().AddComponent<engine::AudioSource>();
        s->setPlayOnAwake(false);
        sources[i] = s;
        // Equal ends give a flat volume of 1, whatever t works out to in Update.
        oldVolume[i] = newVolume[i] = 1;
        transitionStart[i] = 0;
        transitionTime[i] = kNoFade;
    }
    // Under the boot object the channels survive scene loads.
    if (auto* global = engine::GameObject::FindWithTag("Global"))
        transform().SetParent(&global->transform(), false);
    if (auto* camObj = engine::GameObject::FindWithTag("MainCamera")) {
        cam = &camObj->transform();
        transform().setPosition(camObj->transform().position());
    }
    // The camera found above may go with its scene, so it is looked up again after each load and
    // is null when the new scene has none.
    sceneLoaded_ += engine::SceneManager::sceneLoaded().Add([this](engine::Scene, engine::LoadSceneMode) {
        auto* camObj = engine::GameObject::FindWithTag("MainCamera");
        cam = camObj ? &camObj->transform() : nullptr;
    });
}

void SoundEngine::OnDestroy() {
    // The handler captures this, so it must be cut before the object goes away.
    sceneLoaded_.DisconnectAll();
}

void SoundEngine::Update() {
    const float now = engine::Time::time();
    for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        engine::AudioSource* s = sources[i].get();
        if (!s || !s->isPlaying()) continue;
        // For a fade from 1 to 0 over 2 seconds, t is 0.5 after one second and the volume 0.5. The
        // cap at 1 holds the volume at its target afterwards.
        float t = std::min(1.0f, (now - transitionStart[i]) / transitionTime[i]);
        float v = oldVolume[i] + (newVolume[i] - oldVolume[i]) * t;
        s->setVolume(v);
        // A finished fade to silence stops the source, which frees the channel for firstFree.
        // Testing the target alone would cut the sound off on the first frame of the fade.
        if (newVolume[i] <= 0 && v <= 0) s->Stop();
    }
}

engine::AudioSource* SoundEngine::source(int channel) const {
    return channel >= 0 && channel < AUDIO_SOURCE_MAX_COUNT ? sources[channel].get() : nullptr;
}

void SoundEngine::SetVolume(int channel, float volume) {
    engine::AudioSource* s = source(channel);
    if (!s) return;
    // Setting both ends cancels a running fade. Otherwise the next Update would write the faded
    // value over this one.
    oldVolume[channel] = newVolume[channel] = volume;
    s->setVolume(volume);
}

void SoundEngine::SetVolume(int channel, float volume, float time) {
    engine::AudioSource* s = source(channel);
    if (!s) return;
    // Starts from the source's present volume, so a fade that interrupts another one doesn't jump.
    oldVolume[channel] = s->volume();
    newVolume[channel] = volume;
    transitionStart[channel] = engine::Time::time();
    transitionTime[channel] = time > 0 ? time : kNoFade;
}

void SoundEngine::SetVolume(engine::AudioClip* clip, float volume) {
    // One clip can sit on several channels, and all of them get the volume. An idle source that
    // still holds the clip matches too.
    for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i)
        if (sources[i] && sources[i]->clip() == clip) SetVolume(i, volume);
}

void SoundEngine::SetVolume(engine::AudioClip* clip, float volume, float time) {
    for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i)
        if (sources[i] && sources[i]->clip() == clip) SetVolume(i, volume, time);
}

// Gives the lowest idle channel in the mask, or -1 when they are all busy.
int SoundEngine::firstFree(int mask) const {
    for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i)
        if (InMask(mask, i) && sources[i] && !sources[i]->isPlaying()) return i;
    return -1;
}

// The channel must be in range and hold a live source. This is not tested here; the play methods
// establish it before the call.
void SoundEngine::start(int channel, engine::AudioClip* clip, bool loop) {
    engine::AudioSource* s = sources[channel].get();
    s->Stop();
    s->setClip(clip);
    s->setLoop(loop);
    s->Play();
}

int SoundEngine::PlayClip(engine::AudioClip* clip, bool loop) {
    // 0xFF admits channels 0 to 7.
    int ch = firstFree(0xFF);
    if (ch < 0) return -1;
    SetVolume(ch, 1);
    start(ch, clip, loop);
    return ch;
}

int SoundEngine::PlayClip(engine::AudioClip* clip, bool loop, float time) {
    int ch = firstFree(0xFF);
    if (ch < 0) return -1;
    SetVolume(ch, 1, time);
    start(ch, clip, loop);
    return ch;
}

int SoundEngine::PlayClip(engine::AudioClip* clip, int mask, bool loop, float volume) {
    int ch = firstFree(mask);
    if (ch < 0) return -1;
    SetVolume(ch, volume);
    start(ch, clip, loop);
    return ch;
}

// Takes the lowest channel in the mask even when it is busy, and cuts off what was playing there.
int SoundEngine::PlayClipForce(engine::AudioClip* clip, int mask, bool loop, float volume) {
    for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        if (!InMask(mask, i) || !sources[i]) continue;
        SetVolume(i, volume);
        start(i, clip, loop);
        return i;
    }
    return -1;
}

bool SoundEngine::IsPlaying(const std::string& name, int mask) const {
    for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i)
        if (InMask(mask, i) && sources[i] && sources[i]->clip() && sources[i]->clip()->name() == name)
            return sources[i]->isPlaying();
    return false;
}

void SoundEngine::StopClip(engine::AudioClip* clip) {
    if (!clip) return;
    for (auto& s : sources)
        if (s && s->isPlaying() && s->clip() == clip) s->Stop();
}

void SoundEngine::Stop(const std::string& name) {
    for (auto& s : sources)
        if (s && s->isPlaying() && s->clip() && s->clip()->name() == name) s->Stop();
}

void SoundEngine::StopChannel(int channel) {
    // An out-of-range channel comes back as null and is ignored.
    if (engine::AudioSource* s = source(channel)) s->Stop();
}

// Here the mask names the channels to spare, the reverse of its role in the play methods: mask 1
// stops everything but channel 0.
void SoundEngine::StopAllExcept(int mask) {
    for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i)
        if (!InMask(mask, i) && sources[i]) sources[i]->Stop();
}

}  // namespace Zt::Sound
