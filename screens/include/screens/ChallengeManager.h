#pragma once

#include <map>
#include <memory>

#include "GamePredata.pb.h"
#include "config/records/ProChallengeData.h"
#include "screens/EnterViewPanel.h"

namespace screens {

// The challenge records sorted into the target levels and the practice (battle) ones, by real level id.
class ChallengeManager {
  public:
    static ChallengeManager& instance();
    std::map<int, EnterViewPanel::Record> commonChallengeData, practiceChallengeData;
    std::shared_ptr<const tarnix::data::GamePredata> levels;

    void InitChallengeData();
    int GetRealID(const Zt::Protobuf::ProChallengeData& challengeData) const;
    int GetGameType(int level) const;
};

}  // namespace screens
