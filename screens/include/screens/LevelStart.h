// The one way every screen starts a level: the re-entry guard, the match parameters, the fade of the music
// layer and the field load.
#pragma once

namespace screens {

// The battle stage after the highest level reached, capped at the number of stages.
int NextBattleStage();
// Starts a target-mode level with the current hand. False when a start is already under way.
bool StartTargetLevel(int levelId);
// Starts a battle stage with the right hand. False when a start is already under way.
bool StartBattleStage(int stageId);

}  // namespace screens
