#include "services/PlayReports.h"

#include <cmath>

#include "engine/Application.h"
#include "services/AdjuestHelper.h"
#include "services/RangersAppLog.h"

namespace tarnix {

namespace {
// The level run under way: what its end reports, and the game time of its start (the app log's duration is
// whole seconds of play).
struct Running {
    bool on = false;
    std::string type, name;
    int id = 0;
    double at = 0;
};
Running& Run() {
    static Running run;
    return run;
}
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Game, [] { Run() = {}; });
    return true;
}();

int Seconds(double from) {
    return static_cast<int>(std::floor(engine::Time::timeAsDouble() - from));
}
}  // namespace

void PlayReports::LevelStarted(const std::string& type, int levelId, const std::string& name) {
    Run() = {true, type, name, levelId, engine::Time::timeAsDouble()};
    AdjuestHelper::Instance()->LogLevelStart(levelId);
    RangersAppLog::LogStartPlay(type, levelId, name);
}

void PlayReports::LevelEnded(const std::string& type, int levelId, const std::string& name, bool won,
                             int score, int kills) {
    // A run already left from the pause panel has had its end.
    if (!Run().on) return;
    Run().on = false;
    AdjuestHelper::Instance()->LogLevelEnd(levelId, won ? WON : LOST);
    RangersAppLog::LogEndPlay(type, levelId, name, won ? "win" : "lose", score, Seconds(Run().at), kills,
                              won ? "true" : "false");
}

void PlayReports::LevelLeft() {
    if (!Run().on) return;
    Run().on = false;
    const Running& r = Run();
    AdjuestHelper::Instance()->LogLevelEnd(r.id, LEFT);
    RangersAppLog::LogEndPlay(r.type, r.id, r.name, "quit", 0, Seconds(r.at), 0, "false");
}

void PlayReports::GuideStep(int step, const std::string& name) {
    RangersAppLog::LogGuide(step, name);
}

}  // namespace tarnix
