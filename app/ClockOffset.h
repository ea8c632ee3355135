// The host's clock offset: the game's clock runs this many seconds ahead of (or, negative, behind) the real
// one, so that a run can come back "later" to the same saved state (offline income, day changes).
#pragma once

#include <optional>
#include <string>

namespace host {

// Parses "--clock-offset" values: whole seconds, optionally with a unit suffix s, m, h or d ("90m", "-2d").
std::optional<long long> ParseClockOffset(const std::string& text);
// Moves the frame's clock by the offset; 0 puts the real clock back.
void ApplyClockOffset(long long seconds);
// From now on the frame's clock (with the offset) advances with the game's unscaled time, as the host tells
// it after each frame, not with the wall clock: a headless run's minutes then pass as minutes for the game
// (the spacing of interstitials, waits on the server clock). Undone by ApplyClockOffset.
void FollowGameTime(long long offsetSeconds);
void GameClockFrameDone();

}  // namespace host
