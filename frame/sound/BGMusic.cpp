/*
 * Keeps the background music in step with game state. A mute change stops the music or starts it
 * again for the current scene; a level change picks the music of the target scene. Both handlers
 * check the state in the parameter first and then read its std::any payload, and they act through
 * the SoundManager.
 */
#include "frame/sound/BGMusic.h"

#include <cstdint>
#include <map>
#include <string>

#include "frame/fsm/GamePlayFSM.h"
#include "frame/fsm/LevelChanged.h"
#include "frame/sound/MuteType.h"
#include "frame/sound/SoundHooks.h"
#include "frame/sound/SoundManager.h"

namespace {
using Zt::FSM::GameState;
using Zt::Sound::SoundManager;

int MuteOf(const std::any& obj) {
    int v = 0;
    // any_cast matches exact types only, and its pointer form gives null instead of throwing. A
    // payload of another type, such as long, leaves v at 0.
    if (auto* s = std::any_cast<std::int16_t>(&obj))
        v = *s;
    else if (auto* i = std::any_cast<int>(&obj))
        v = *i;
    else if (auto* m = std::any_cast<Zt::Sound::MuteType>(&obj))
        v = static_cast<int>(*m);
    return static_cast<int>(Zt::Sound::ToMuteType(v));
}

// The shooting scenes and their field music; 0 for none.
const std::map<std::string, int>& FieldMusic() {
    static const std::map<std::string, int> m = {{"Bake_Military", 4},
                                                 {"Bake_Harbour", 1},
                                                 {"Bake_Garage", 2},
                                                 {"Bake_OutFactory_Daylight", 163},
                                                 {"Bake_OutFactory_night", 163},
                                                 {"Bake_Factory_Drop", 0},
                                                 {"Bake_Military2", 0}};
    return m;
}
}  // namespace

void BGMusic::OnLogin(Zt::FSM::StateParam<GameState>&) {}

void BGMusic::OnMuteChanged(Zt::FSM::StateParam<GameState>& param) {
    if (param.NowGameState != GameState::MuteChanged) return;
    if (Zt::Sound::MuteTypeCls::check(MuteOf(param.obj), static_cast<int>(Zt::Sound::MuteType::BG))) {
        SoundManager::Instance()->Stop(0);
        return;
    }
    // No longer muted, so music starts again for the scenes named here. The 4 is the number
    // FieldMusic gives "Bake_Military"; change both together.
    const std::string& scene = Zt::FSM::GamePlayFSM::Instance().CurScene();
    if (scene == "Game" || scene == "Splash")
        SoundManager::Instance()->PlayBGM(3, true);
    else if (scene == "Bake_Military")
        SoundManager::Instance()->PlayBGM(4, true);
}

void BGMusic::OnLevelChanged(Zt::FSM::StateParam<GameState>& param) {
    if (param.NowGameState != GameState::LevelChanged) return;
    auto* change = std::any_cast<Zt::FSM::LevelChanged>(&param.obj);
    if (!change) return;
    const std::string& target = change->targetLevel;
    if (target == "Game" || target == "Rec") {
        Zt::Sound::SoundHooks::ReleaseField();
        // The phase must be read before ResetBGPhase clears it. "Rec" starts music 3 in any phase,
        // "Game" only when there is none.
        if (Zt::Sound::SoundHooks::BGPhaseIsNone() || target == "Rec")
            SoundManager::Instance()->PlayBGM(3, true);
        Zt::Sound::SoundHooks::ResetBGPhase();
    }
    auto it = FieldMusic().find(target);
    // A 0 entry acts like a missing one: "Bake_Garage" starts music 2, "Bake_Factory_Drop" starts
    // nothing and leaves what is playing.
    if (it != FieldMusic().end() && it->second != 0) SoundManager::Instance()->PlayBGM(it->second, true);
}
