// One pack of the coin-pack screen.
#pragma once

#include "economy/PackItemBase.h"

namespace economy {

class IapUIItemController : public PackItemBase {
  public:
    void Start() override { Wire(); }

  protected:
    bool Gift() const override { return false; }
    bool Recorded() const override;
    void AfterSuccess() override;
};

}  // namespace economy
