// The hooks of the battle mode.
#include <memory>

#include "GameHookWiring.h"
#include "Wiring.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "frame/sound/SoundLoader.h"
#include "frame/sound/SoundManager.h"

namespace host {

namespace {

// The battle names its sounds by clip, outside the sound table. The headless host has no audio files: a
// named sound gets a short headless clip when it is first played, as the table's effects get theirs.
void HeadlessClip(const std::string& name) {
    const std::string path = std::string(Zt::Sound::SoundLoader::SoundFolder) + "/" + name;
    if (!engine::Resources::Exists(path))
        engine::Resources::Register(path, std::make_shared<engine::AudioClip>(name, 1.5f));
}

}  // namespace

void AddBattleHooks(Services& s) {
    // Sound effects of the game's sound manager, played once at full volume; the sound switch is the game's.
    using Zt::Sound::SoundManager;
    s.game.battle.playSound = [](const std::string& name) {
        if (name.empty()) return;
        HeadlessClip(name);
        SoundManager::Instance()->Play(name, SoundManager::AUDIO_FX_MUSK, false, 1);
    };
    s.game.battle.stopSound = [](const std::string& name) {
        SoundManager::Instance()->Stop(name, SoundManager::AUDIO_FX_MUSK);
    };
    s.game.battle.isSoundPlaying = [](const std::string& name) {
        return SoundManager::Instance()->IsPlaying(name, SoundManager::AUDIO_FX_MUSK);
    };
}

}  // namespace host
