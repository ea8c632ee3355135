#include "frame/sound/SoundHooks.h"

namespace Zt::Sound {

namespace {
struct Hooks {
    SoundHooks::SoundTable table;
    std::function<bool()> getOn;
    std::function<void(bool)> setOn;
    std::function<int()> mute;
    std::function<bool()> phaseIsNone;
    std::function<void()> phaseReset;
    std::function<void()> releaseField;
    bool soundOn = true;  // used while no switch is installed
};
Hooks& H() {
    static Hooks h;
    return h;
}
}  // namespace

void SoundHooks::SetSoundTable(SoundTable table) {
    H().table = std::move(table);
}
std::optional<SoundRecord> SoundHooks::FindSound(int number) {
    return H().table ? H().table(number) : std::nullopt;
}

void SoundHooks::SetSoundSwitch(std::function<bool()> get, std::function<void(bool)> set) {
    H().getOn = std::move(get);
    H().setOn = std::move(set);
}
bool SoundHooks::IsSoundOn() {
    return H().getOn ? H().getOn() : H().soundOn;
}
void SoundHooks::SetSoundOn(bool on) {
    if (H().setOn)
        H().setOn(on);
    else
        H().soundOn = on;
}

void SoundHooks::SetMuteSource(std::function<int()> mute) {
    H().mute = std::move(mute);
}
int SoundHooks::MuteState() {
    if (H().mute) return H().mute();
    return IsSoundOn() ? 0 : 3;
}

void SoundHooks::SetBGPhase(std::function<bool()> isNone, std::function<void()> resetToNone) {
    H().phaseIsNone = std::move(isNone);
    H().phaseReset = std::move(resetToNone);
}
bool SoundHooks::BGPhaseIsNone() {
    return H().phaseIsNone ? H().phaseIsNone() : true;
}
void SoundHooks::ResetBGPhase() {
    if (H().phaseReset) H().phaseReset();
}

void SoundHooks::SetFieldRelease(std::function<void()> release) {
    H().releaseField = std::move(release);
}
void SoundHooks::ReleaseField() {
    if (H().releaseField) H().releaseField();
}

void SoundHooks::Reset() {
    H() = Hooks{};
}

}  // namespace Zt::Sound
