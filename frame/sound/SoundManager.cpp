/*
 * Plays and stops sounds by table number, name or clip. A play request passes the mute check,
 * takes its name and volume from the sound table where a number is given, gets its clip from
 * SoundLoader and starts it through SoundEngine. Music is forced onto the BGM mask and replaces
 * what runs there, while effects need an idle channel and are dropped if there is none. The
 * methods that play at once return the channel, or -1 when nothing was started.
 */
#include "frame/sound/SoundManager.h"

#include "engine/Debug.h"
#include "frame/sound/SoundEngine.h"
#include "frame/sound/SoundHooks.h"
#include "frame/sound/SoundLoader.h"

namespace Zt::Sound {

namespace {
constexpr int kNoCache = 1, kCache = 2;
constexpr int kAll = static_cast<int>(MuteType::ALL), kBG = static_cast<int>(MuteType::BG),
              kEff = static_cast<int>(MuteType::SoundEff);

std::optional<SoundRecord> Record(int number) {
    auto rec = SoundHooks::FindSound(number);
    if (!rec) engine::Debug::LogWarning("No sound " + std::to_string(number) + " in the sound table");
    return rec;
}
}  // namespace

SoundManager::SoundManager() : loader(SoundLoader::Instance()) {}

SoundEngine* SoundManager::engine() const {
    return SoundEngine::Instance();
}

// Read afresh for each request, so a changed mute state counts from the next call on.
int SoundManager::muteType() {
    return static_cast<int>(ToMuteType(SoundHooks::MuteState()));
}

void SoundManager::PlayBGM(int number, bool loop) {
    if (MuteTypeCls::check(muteType(), kAll)) return;
    auto rec = Record(number);
    if (!rec) return;
    // Copied out, because rec is gone by the time the clip arrives.
    float vol = rec->vol;
    loader->LoadAsync(rec->name, kNoCache, [this, loop, vol](engine::AudioClip* clip, const std::string&) {
        // SoundLoader skips the callback when a load fails, so clip is not null here.
        engine()->PlayClipForce(clip, AUDIO_BGM_MUSK, loop, vol);
    });
}

int SoundManager::PlaySoundfx(int number, bool loop) {
    if (MuteTypeCls::check(muteType(), kAll)) return -1;
    auto rec = Record(number);
    if (!rec) return -1;
    // Loaded synchronously, because the channel number has to be returned from this same call.
    engine::AudioClip* clip = loader->Load(rec->name, kCache);
    return clip ? engine()->PlayClip(clip, AUDIO_FX_MUSK, loop, rec->vol) : -1;
}

int SoundManager::PlaySoundfx(SoundEnum sound, bool loop) {
    // None returns before the table lookup, so it logs no warning about a missing number.
    return sound == SoundEnum::None ? -1 : PlaySoundfx(static_cast<int>(sound), loop);
}

int SoundManager::FadeInSound(SoundEnum sound, bool loop, float fade) {
    return sound == SoundEnum::None ? -1 : FadeInSoundFx(static_cast<int>(sound), loop, fade);
}

int SoundManager::FadeInSoundFx(int number, bool loop, float fade) {
    if (MuteTypeCls::check(muteType(), kEff)) return -1;
    auto rec = Record(number);
    if (!rec) return -1;
    engine::AudioClip* clip = loader->Load(rec->name, kCache);
    // This overload fades toward full volume and picks from channels 0 to 7. Neither the table's
    // volume nor the effects mask plays a part.
    return clip ? engine()->PlayClip(clip, loop, fade) : -1;
}

void SoundManager::FadeOutSound(int channel, float fade) {
    if (MuteTypeCls::check(muteType(), kEff)) return;
    // The -1 from a failed FadeInSound can be passed in as it is.
    if (channel < 0 || channel >= SoundEngine::AUDIO_SOURCE_MAX_COUNT) return;
    // SoundEngine::Update stops the channel once the volume has reached 0.
    engine()->SetVolume(channel, 0.0f, fade);
}

void SoundManager::Play(const std::string& name, int mask, bool loop, float volume) {
    if (MuteTypeCls::check(muteType(), mask)) return;
    loader->LoadAsync(name, kNoCache,
                      [this, mask, loop, volume](engine::AudioClip* clip, const std::string&) {
                          // Effects are tested first, so a mask that passes both checks plays as
                          // an effect. One that passes neither plays nothing.
                          if (MuteTypeCls::check(mask, kEff))
                              engine()->PlayClip(clip, AUDIO_FX_MUSK, loop, volume);
                          else if (MuteTypeCls::check(mask, kBG))
                              engine()->PlayClipForce(clip, AUDIO_BGM_MUSK, loop, volume);
                      });
}

int SoundManager::PlayClip(engine::AudioClip* clip, bool loop, int flag) {
    if (MuteTypeCls::check(muteType(), flag) || !clip) return -1;
    return engine()->PlayClip(clip, loop);
}

bool SoundManager::IsPlaying(const std::string& name, int /*mask*/) const {
    // The caller's mask has no influence: the effect channels are the ones searched.
    return engine()->IsPlaying(name, AUDIO_FX_MUSK);
}

void SoundManager::Stop(const std::string& name, int mask) {
    if (MuteTypeCls::check(muteType(), mask)) return;
    engine()->Stop(name);
}

void SoundManager::StopClip(const std::string& name, int mask) {
    if (MuteTypeCls::check(muteType(), mask)) return;
    // The engine matches clips by pointer, so the name is first turned into a clip. The stop
    // therefore happens when the load is done, not during this call.
    loader->LoadAsync(name, kNoCache,
                      [this](engine::AudioClip* clip, const std::string&) { engine()->StopClip(clip); });
}

void SoundManager::Stop(int channel) {
    // Accepts the -1 that a play method returns when nothing was started.
    if (channel < 0) return;
    engine()->StopChannel(channel);
}

void SoundManager::StopAll() {
    // StopAllExcept spares the BGM mask, so channel 0 is stopped by a call of its own.
    engine()->StopChannel(0);
    engine()->StopAllExcept(AUDIO_BGM_MUSK);
}

// Loads the clip to learn its length, whatever the mute state, and gives 0 when the record or the
// clip is missing.
float SoundManager::getSoundTime(int number) {
    auto rec = Record(number);
    if (!rec) return 0;
    engine::AudioClip* clip = loader->Load(rec->name, kCache);
    return clip ? clip->length() : 0;
}

}  // namespace Zt::Sound
