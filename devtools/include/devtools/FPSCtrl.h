#pragma once

#include <string>

#include "devtools/HalfSecondCounter.h"
#include "engine/Component.h"

namespace morlen {

// The rate, the target rate and the device's performance class.
class FPSCtrl : public engine::Component {
  public:
    int targetRate = 60;
    void Start() override;
    void Update() override;
    std::string OnGUI() const;
    int currentFps() const { return counter_.m_CurrentFps; }

  private:
    HalfSecondCounter counter_;
};

}  // namespace morlen
