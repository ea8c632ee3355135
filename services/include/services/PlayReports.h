// What a level run and the tutorial tell the analytics: the attribution service's level start and end and the
// app log's play records, reported together so that the match flow makes one call at each moment.
#pragma once

#include <string>

namespace tarnix {

class PlayReports {
  public:
    // A match set up: the attribution service's level start and the app log's play start.
    static void LevelStarted(const std::string& type, int levelId, const std::string& name);
    // The same match over; the duration is the game time since LevelStarted.
    static void LevelEnded(const std::string& type, int levelId, const std::string& name, bool won, int score,
                           int kills);
    // The attribution service's level results: won, lost, and left from the pause panel.
    static constexpr int WON = 1, LOST = 2, LEFT = 3;
    // The level under way left from the pause panel: its end with the result LEFT; nothing when no level
    // is under way. A later LevelEnded of the same run sends nothing.
    static void LevelLeft();
    // A step of the first-time guidance reached.
    static void GuideStep(int step, const std::string& name);
};

}  // namespace tarnix
