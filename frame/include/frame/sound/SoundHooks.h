// What the sound service needs from subsystems the frame does not link: the sound table of the
// configuration, the player's sound switch and mute state, and the field loader. The start-up code fills
// them in FrameHooks; without them a switch is kept in memory and no sound is known.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/sound/ComAudioSettings.h"

namespace engine {
class Blueprint;
class GameObject;
class Transform;
}  // namespace engine

namespace Zt::Sound {

// One row of the sound table: the clip's name in the folder "Sound" and its playing volume.
struct SoundRecord {
    std::string name;
    float vol = 1;
};

struct SoundHooks {
    // Sound number to its row; nothing for a number the table lacks.
    using SoundTable = std::function<std::optional<SoundRecord>(int number)>;
    SoundTable soundTable;
    // The stored sound-on switch (the global configuration of the save manager).
    std::function<bool()> isSoundOn;
    std::function<void(bool)> setSoundOn;
    // The match proxy's mute type; without it derived from the switch: ALL when off, None when on.
    std::function<int()> muteState;
    // The match proxy's phase of the background music: true while it is None.
    std::function<bool()> bgPhaseIsNone;
    std::function<void()> resetBGPhase;
    // Drops the static-object manager's loaded field.
    std::function<void()> releaseField;
    // The merge mode's audio settings in its save record; without them they live in memory.
    std::function<ComAudioSettings()> loadMergeAudio;
    std::function<void(const ComAudioSettings&)> saveMergeAudio;
    // The merge mode's pool: (key, blueprint, parent, seconds until taken back; 0 keeps it) -> an object,
    // not activated. Without it the merge audio pools its own sources.
    using MergePool =
        std::function<engine::GameObject*(const std::string&, engine::Blueprint*, engine::Transform*, float)>;
    MergePool mergePool;

    // What the sound service asks, through the installed hooks (FrameHooks::Get().sound).
    static std::optional<SoundRecord> FindSound(int number);
    static bool IsSoundOn();
    static void SetSoundOn(bool on);
    static int MuteState();
    static bool BGPhaseIsNone();
    static void ResetBGPhase();
    static void ReleaseField();
};

}  // namespace Zt::Sound
