/*
 * Reads and writes the audio settings through the load and save hooks, and uses one in-process
 * copy for whichever hook is empty.
 */
#include "frame/sound/ComAudioSettings.h"

#include "engine/Application.h"
#include "frame/FrameHooks.h"

namespace {
ComAudioSettings& Memory() {
    static ComAudioSettings s;
    return s;
}
// A frame reset puts the in-process copy back to its defaults.
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Frame, [] { Memory() = ComAudioSettings{}; });
    return true;
}();
}  // namespace

ComAudioSettings ComAudioSettings::Get() {
    const auto& h = FrameHooks::Get().sound;
    return h.loadMergeAudio ? h.loadMergeAudio() : Memory();
}
void ComAudioSettings::Put(const ComAudioSettings& s) {
    const auto& h = FrameHooks::Get().sound;
    if (h.saveMergeAudio)
        h.saveMergeAudio(s);
    else
        Memory() = s;
}
