#include "services/PlayReports.h"

#include <cmath>

#include "engine/Application.h"
#include "services/AdjuestHelper.h"
#include "services/RangersAppLog.h"

namespace tarnix {

namespace {
// Game time of the running level's start; the app log's duration is whole seconds of play.
double& StartedAt() {
    static double at = 0;
    return at;
}
}  // namespace

void PlayReports::LevelStarted(const std::string& type, int levelId, const std::string& name) {
    StartedAt() = engine::Time::timeAsDouble();
    AdjuestHelper::Instance()->LogLevelStart(levelId);
    RangersAppLog::LogStartPlay(type, levelId, name);
}

void PlayReports::LevelEnded(const std::string& type, int levelId, const std::string& name, bool won,
                             int score, int kills) {
    int duration = static_cast<int>(std::floor(engine::Time::timeAsDouble() - StartedAt()));
    AdjuestHelper::Instance()->LogLevelEnd(levelId, won ? 1 : 0);
    RangersAppLog::LogEndPlay(type, levelId, name, won ? "win" : "lose", score, duration, kills,
                              won ? "true" : "false");
}

void PlayReports::GuideStep(int step, const std::string& name) {
    RangersAppLog::LogGuide(step, name);
}

}  // namespace tarnix
