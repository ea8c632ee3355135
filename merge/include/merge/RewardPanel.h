#pragma once

#include <vector>

#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "screens/PanelManager.h"

// Six coins or diamonds fly from the panel to their counter after a payout, then the panel closes.
class RewardPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Image> Coins, Diamond;
    std::vector<engine::Ref<engine::GameObject>> FlyPool;
    engine::Ref<engine::Image> image;
    void OnEnter() override;
    void OnExit() override;
    void Fly();

  private:
    engine::Routine Flight();
};
