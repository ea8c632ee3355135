/*
 * Lets animation events start sounds: the constructor ties event names to methods that call the
 * SoundManager.
 */
#include "frame/sound/AudioPlayer.h"

#include "engine/ComponentTypes.h"
#include "frame/sound/SoundManager.h"

namespace {
constexpr int kSoundEff = static_cast<int>(Zt::Sound::MuteType::SoundEff);
}

AudioPlayer::AudioPlayer() {
    // The handlers capture this, so they must not run after the player is gone. The two effect
    // handlers take the sound name from the event's string parameter.
    AddEventHandler("PlaySoundfxOnce",
                    [this](const engine::AnimationEvent& e) { PlaySoundfxOnce(e.stringParameter); });
    AddEventHandler("PlaySoundfxLoop",
                    [this](const engine::AnimationEvent& e) { PlaySoundfxLoop(e.stringParameter); });
    AddEventHandler("PlayBGM", [this](const engine::AnimationEvent&) { PlayBGM(); });
}

void AudioPlayer::PlaySoundfxOnce(const std::string& name) {
    Zt::Sound::SoundManager::Instance()->Play(name, kSoundEff, false, 1);
}
void AudioPlayer::PlaySoundfxLoop(const std::string& name) {
    Zt::Sound::SoundManager::Instance()->Play(name, kSoundEff, true, 1);
}
// Uses the same number as BGMusic and HostUtils::JumpToScene.
void AudioPlayer::PlayBGM() {
    Zt::Sound::SoundManager::Instance()->PlayBGM(3, true);
}

ENGINE_COMPONENT_TYPES(AudioPlayer) {
    engine::ComponentTypes::Define<AudioPlayer>("AudioPlayer").Base<engine::Component>();
}
