// Null-safe helpers over the legacy clip player: pausing and resuming every state, playing with a fallback
// to the default clip, and showing a clip's first pose.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/animation/Animation.h"

class HostAnimUtility {
  public:
    // Saved speeds by state name, shared by all animations: pausing two animations with equally named states
    // keeps the later speed.
    static std::unordered_map<std::string, float>& Status();

    static void SetWrapMode(engine::Animation* animation, const std::string& name, engine::WrapMode mode);
    static void SetSpeed(engine::Animation* animation, const std::string& name, float speed);

    static void SafePause(engine::Animation* animation);
    // Saved speeds stay saved.
    static void SafeResume(engine::Animation* animation);
    // The time left (length - time) of the last state given its speed back; 0 when none was.
    static float SafeResumeWithRemain(engine::Animation* animation);

    // The named state, else the default clip; the length of what played, 0 when nothing could.
    static float SafePlay(engine::Animation* animation, const std::string& name);
    // Empty when there is no state.
    static std::string SafeFirst(engine::Animation* animation);
    static void SafeStop(engine::Animation* animation);

    // Shows the first pose and stops.
    static void Reset(engine::Animation* animation);
    static void Reset(engine::Animation* animation, const std::string& name);
    // Shows the first pose, then plays the state from its start.
    static void ResetPlay(engine::Animation* animation, const std::string& name);
};
