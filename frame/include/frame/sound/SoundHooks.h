// What the sound service needs from subsystems the frame does not link: the sound table of the
// configuration, the player's sound switch and mute state, and the field loader. The start-up code fills
// them; the defaults keep a switch in memory and know no sounds.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Zt::Sound {

// One row of the sound table: the clip's name in the folder "Sound" and its playing volume.
struct SoundRecord {
    std::string name;
    float vol = 1;
};

struct SoundHooks {
    // Sound number to its row; nothing for a number the table lacks.
    using SoundTable = std::function<std::optional<SoundRecord>(int number)>;
    static void SetSoundTable(SoundTable table);
    static std::optional<SoundRecord> FindSound(int number);

    // The stored sound-on switch (the global configuration of the save manager).
    static void SetSoundSwitch(std::function<bool()> get, std::function<void(bool)> set);
    static bool IsSoundOn();
    static void SetSoundOn(bool on);

    // The match proxy's mute type; by default derived from the switch: ALL when off, None when on.
    static void SetMuteSource(std::function<int()> mute);
    static int MuteState();

    // The match proxy's phase of the background music: true while it is None.
    static void SetBGPhase(std::function<bool()> isNone, std::function<void()> resetToNone);
    static bool BGPhaseIsNone();
    static void ResetBGPhase();

    // Drops the static-object manager's loaded field.
    static void SetFieldRelease(std::function<void()> release);
    static void ReleaseField();

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace Zt::Sound
