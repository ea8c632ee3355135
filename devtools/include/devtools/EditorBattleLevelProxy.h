// Plays a challenge level straight from edited records: once the configuration is loaded it puts the two
// records into the data service's tables in place of the loaded ones, prepares the player and the match
// parameters and starts the level's field load.
#pragma once

#include <memory>

#include "config/records/ProChallengeData.h"
#include "config/records/ProFieldDataCfg.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace tarnix {

class EditorBattleLevelProxy : public engine::Component {
  public:
    std::shared_ptr<Zt::Protobuf::ProChallengeData> challengeCfg;
    std::shared_ptr<Zt::Protobuf::ProFieldDataCfg> fieldCfg;
    int targetChallengeId = 0, targetRoundFactorGroupId = 0, targetFieldShapeId = 0;

    void Start() override;
    // What the routine reached: the loader checks its records and says why it stops.
    // Started: the field loader runs; LoaderEnded: it has ended (the match is up, or the loader went back
    // to the main screen).
    enum class Outcome { Waiting, MissingRecord, MissingShape, Started, LoaderEnded };
    Outcome outcome() const { return outcome_; }

  private:
    engine::Routine AutoBattleLevel();
    Outcome outcome_ = Outcome::Waiting;
};

}  // namespace tarnix
