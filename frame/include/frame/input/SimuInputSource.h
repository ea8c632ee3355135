// The touch source a replay plays in place of the finger. The replay derives its source from this; the drag
// processor only holds it so that the match flow can drop it when a replay ends.
#pragma once

namespace Zt::Util {

class SimuInputSource {
  public:
    virtual ~SimuInputSource() = default;
};

}  // namespace Zt::Util
