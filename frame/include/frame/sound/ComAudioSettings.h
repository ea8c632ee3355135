// The merge mode's audio settings, kept in its save record; each write stores the record at once.
// Until the save record is connected they live in memory.
#pragma once

#include <functional>

struct ComAudioSettings {
    bool MuteBgm = false;
    bool MuteEffect = false;
    float BgmVolume = 1;
    float EffectVolume = 1;

    using Load = std::function<ComAudioSettings()>;
    using Save = std::function<void(const ComAudioSettings&)>;
    static void SetStore(Load load, Save save);
    static ComAudioSettings Get();
    static void Put(const ComAudioSettings& s);
    static void Reset();
};
