/*
 * A one-call interface; the virtual destructor allows deletion through an IInit pointer.
 */
#pragma once

namespace Zt::FSM {

class IInit {
  public:
    virtual ~IInit() = default;
    virtual void OnInitOk() = 0;
};

}  // namespace Zt::FSM
