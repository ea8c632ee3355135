// The level record event handed to the native recorder at a match's end.
#pragma once

#include <string>

namespace Zt::Record {

struct RedRecordData {
    int level = 0, levelState = 0, moves = 0, score = 0, star = 0, curLevelSkill = 0, skillLv = 0;
    std::string screenInfo;
    int screenInfoLevel = 0, fps = 0, levelType = 0;
};

class RedRecorder {
  public:
    // Builds the event and passes it to the native bridge; the answer of the bridge is returned.
    static std::string LevelInfoEvent(int level, int status, int arrow, int score, int star, int fps,
                                      const std::string& record);
    static RedRecordData Make(int level, int status, int arrow, int score, int star, int fps,
                              const std::string& record);
};

}  // namespace Zt::Record
