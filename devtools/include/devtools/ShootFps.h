#pragma once

#include <vector>

#include "devtools/HalfSecondCounter.h"

// Driven by its owner through one measuring run; the run's result is its mean rate.
class ShootFps {
  public:
    void Start();
    void Update();
    int End();

    const std::vector<int>& allFps() const { return allFps_; }
    bool inited() const { return inited_; }

  private:
    HalfSecondCounter counter_;
    std::vector<int> allFps_;
    bool inited_ = false;
};
