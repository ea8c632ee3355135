// Attribution events: level start and end, play time, and the player's test group.
#pragma once

#include <cstdint>
#include <string>

#include "frame/MorlenSingleton.h"

namespace tarnix {

class AdjuestHelper : public morlen::MorlenSingleton<AdjuestHelper> {
  public:
    static inline const std::string EVT_LEVEL_START = "x4r7hn";
    static inline const std::string EVT_LEVEL_END = "pubvca";
    static inline const std::string EVT_GAME_DURATION = "qowmzt";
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
