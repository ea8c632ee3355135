// The one way every screen starts a level: the re-entry guard, the match parameters, the fade of the music
// layer and the field load.
#pragma once

namespace screens {

// Lets one level start run until the next match view has loaded.
class PrventMultipleCall {
  public:
    enum class RunningStatus { NotEntry = 0, Running = 1 };
    // True when a start is already under way (the caller gives up); otherwise marks one and gives false.
    static bool entry();
    static void reset() { _status = RunningStatus::NotEntry; }
    static bool running() { return _status == RunningStatus::Running; }

  private:
    static inline RunningStatus _status = RunningStatus::NotEntry;
};

// The battle stage after the highest level reached, capped at the number of stages.
int NextBattleStage();
// Starts a target-mode level with the current hand. False when a start is already under way.
bool StartTargetLevel(int levelId);
// Starts a battle stage with the right hand. False when a start is already under way.
bool StartBattleStage(int stageId);

}  // namespace screens
