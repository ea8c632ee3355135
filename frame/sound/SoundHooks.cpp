/*
 * Passes sound queries and commands on to the installed hooks, with a fallback for each hook that
 * is empty. The hooks are looked up on every call, so one installed later takes effect at once.
 */
#include "frame/sound/SoundHooks.h"

#include <atomic>

#include "engine/Application.h"
#include "frame/FrameHooks.h"

namespace Zt::Sound {

namespace {
const SoundHooks& H() {
    return FrameHooks::Get().sound;
}
// The switch while no stored one is installed; a fresh run starts with sound on.
std::atomic<bool>& KeptSwitch() {
    static std::atomic<bool> on{true};
    return on;
}
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Frame, [] { KeptSwitch() = true; });
    return true;
}();
}  // namespace

// A missing table looks the same to the caller as an unknown number: both give nullopt.
std::optional<SoundRecord> SoundHooks::FindSound(int number) {
    return H().soundTable ? H().soundTable(number) : std::nullopt;
}

bool SoundHooks::IsSoundOn() {
    return H().isSoundOn ? H().isSoundOn() : KeptSwitch().load();
}
void SoundHooks::SetSoundOn(bool on) {
    if (H().setSoundOn)
        H().setSoundOn(on);
    else
        KeptSwitch() = on;
}

int SoundHooks::MuteState() {
    if (H().muteState) return H().muteState();
    // Without a hook the state follows the switch: 0 while sound is on, 3 while it is off.
    return IsSoundOn() ? 0 : 3;
}

bool SoundHooks::BGPhaseIsNone() {
    return H().bgPhaseIsNone ? H().bgPhaseIsNone() : true;
}
// With no hook installed, this and ReleaseField do nothing.
void SoundHooks::ResetBGPhase() {
    if (H().resetBGPhase) H().resetBGPhase();
}

void SoundHooks::ReleaseField() {
    if (H().releaseField) H().releaseField();
}

}  // namespace Zt::Sound
