#pragma once

#include <cstdint>
#include <vector>

#include "economy/RewardBoxItem.h"
#include "economy/RewardItemData.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"

namespace economy {

// The reward panel of a run: pays the run's prizes at once when shown and offers completed weapons.
class SlotMachineReward : public engine::Component {
  public:
    engine::Ref<engine::Button> BtnGet;
    engine::Ref<engine::GameObject> Container;
    engine::Ref<engine::GameObject> goFx;  // the burst template
    engine::Ref<engine::GameObject> go_fx_left, go_fx_right;
    std::vector<RewardItemData> Datas;
    std::vector<engine::Ref<RewardBoxItem>> ItemList;
    std::vector<int32_t> MaxRewardWeapon;
    bool getEnabled = false;

    void OnShow(std::vector<RewardItemData> datas);
    void OnPurchaseClose();
    void OnPurchaseSuccess(int32_t weaponId);
    void OnGetClick();
    void OnDestroy() override;

    void PlaySettleFx();
    void DestroyEffect();

  private:
    void InitItem();
    engine::RoutineHandle tween_, rightFx_;
    engine::Connections listeners_;
};

}  // namespace economy
