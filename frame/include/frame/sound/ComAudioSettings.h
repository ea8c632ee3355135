// The merge mode's audio settings, kept in its save record (the sound hooks); each write stores the record at
// once. Without the hooks they live in memory.
#pragma once

struct ComAudioSettings {
    bool MuteBgm = false;
    bool MuteEffect = false;
    float BgmVolume = 1;
    float EffectVolume = 1;

    static ComAudioSettings Get();
    static void Put(const ComAudioSettings& s);
};
