// Attribution events: level start and end, play time, and the player's test group.
#pragma once

#include <cstdint>
#include <string>

#include "frame/MorlenSingleton.h"
#include "services/ServiceSettings.h"

namespace tarnix {

class AdjuestHelper : public morlen::MorlenSingleton<AdjuestHelper> {
  public:
    // The defaults of the attribution settings (ServiceSettings), which the events use.
    static inline const std::string EVT_LEVEL_START = ServiceSettings{}.attributionLevelStart;
    static inline const std::string EVT_LEVEL_END = ServiceSettings{}.attributionLevelEnd;
    static inline const std::string EVT_GAME_DURATION = ServiceSettings{}.attributionGameDuration;
    static constexpr float MaxDuration = 60.0f;
    static inline const std::string GAME_DURATION_KEY = "PLAYING_DURATION";

    void LogLevelStart(int levelId);
    void LogLevelEnd(int levelId, int result);
    // Every later event carries the group as "abtesting"; a play-time event of 0 follows.
    void LogABTestingGroupId(int groupId);
    void OnAppFocus(bool focus);
    void LogGameDuration(float duration);
    void LogDuration(float duration);

    static std::string NewObjectId();
    static std::int64_t GetTimeStamp(int bflag);

    float _lastRecordTime = 0;
    float _levelStartTime = 0;
    std::string _levelGUID;
};

}  // namespace tarnix
