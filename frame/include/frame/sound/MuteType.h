// Which sounds are silenced: music (channel 0), effects (channels 1 to 7), or both.
#pragma once

namespace Zt::Sound {

enum class MuteType : int { None = 0, BG = 1, SoundEff = 2, ALL = 3 };

struct MuteTypeCls {
    static bool check(int flags, int totest) { return (flags & totest) == totest; }
    static int set(int flags, int totest) { return flags | totest; }
    static int clear(int flags, int totest) { return flags & ~totest; }
};

// A defined mute type, or None for any other value.
inline MuteType ToMuteType(int v) {
    return v >= 0 && v <= 3 ? static_cast<MuteType>(v) : MuteType::None;
}

}  // namespace Zt::Sound
