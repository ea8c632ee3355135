/*
 * Turns a time in seconds into clock text, a bar value and a colour, with a warning near the end.
 */
#include "match/GameCountDown.h"

#include <fmt/format.h>

#include <cmath>

void GameCountDown::OnCountDown(float t, float progress) {
    // Both casts drop the fraction: 95.7 seconds give 01:35.
    int minute = static_cast<int>(t / 60);
    int second = static_cast<int>(std::fmod(t, 60.0f));
    if (t > 0 && t <= 5 && isWarning) {
        // Cleared before the callback, so the warning does not repeat on later ticks.
        isWarning = false;
        if (onWarning) onWarning();
    }
    text = fmt::format("{:02}:{:02}", minute, second);
    bar = progress;
    fill = progress >= 0.66f ? Fill::Blue : progress >= 0.33f ? Fill::Yellow : Fill::Red;
}
