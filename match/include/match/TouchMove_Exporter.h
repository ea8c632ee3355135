// The sampling of one touch's moves for a match record.
#pragma once

#include <vector>

#include "config/records/HostProtobuf.h"
#include "config/records/ProVec2.h"

namespace Zt::Record {

using Zt::Protobuf::ProVec2;

// The moves of one touch: every tenth aim and every twentieth screen point.
class TouchMove_Exporter {
  public:
    static constexpr int FrameInverval = 10;
    static constexpr int FrameScreen = 20;
    void Reset();
    void Sample(const ProVec2& r, const ProVec2& pr);
    void SampleScreen(const ProVec2& p);
    std::vector<ProVec2> moveR, movePR, screenMove;

  private:
    short curIndex = 0, curSMIndex = 0;
};

}  // namespace Zt::Record
