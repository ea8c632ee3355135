// The hooks of the battle mode.
#include "GameHookWiring.h"
#include "Wiring.h"
#include "frame/sound/SoundManager.h"

namespace host {

void AddBattleHooks(Services& s) {
    // Sound effects of the game's sound manager, played once at full volume; the sound switch is the game's.
    using Zt::Sound::SoundManager;
    s.game.battle.playSound = [](const std::string& name) {
        if (name.empty()) return;
        // The battle names its sounds by clip, outside the sound table.
        RegisterHeadlessClip(name);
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
