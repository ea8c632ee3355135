// The hooks of the target-range match.
#include "GameHookWiring.h"
#include "Wiring.h"
#include "frame/sound/SoundManager.h"

namespace host {

void AddMatchHooks(Services& s) {
    s.game.match.playScoreSound = [](Zt::Sound::SoundEnum sound) {
        if (auto* sm = Zt::Sound::SoundManager::Instance()) sm->PlaySoundfx(sound, false);
    };
}

}  // namespace host
