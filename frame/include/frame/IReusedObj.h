#pragma once

namespace Zt::Util {

// An object that can be made ready for reuse.
class IReusedObj {
  public:
    virtual ~IReusedObj() = default;
    virtual void Reset() = 0;
};

}  // namespace Zt::Util
