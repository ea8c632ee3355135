#pragma once

#include "economy/RewardItemData.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

// One cell on screen: a weapon's picture with its fragment count, or a dollar pile; lit by the running
// light and marked when a stop takes it.
class SlotMachineItem : public engine::Component {
  public:
    int Id = 0;
    RewardItemData Data;
    engine::Ref<engine::GameObject> IconB, IconA, IconS, SelectImg, CompleteImg, CompleteMask, Icon, StateTxt,
        StateImgTxt;
    engine::Ref<engine::Image> IconWeapon, StateImgTxt_Img;
    engine::Ref<engine::Text> StateTxt_Txt, StateImgTxt_Txt;

    void InitState(const RewardItemData& data, int id);
    void SetWeaponIconBg(int count);
    void SetDollarIconBg(int count);
    void UpdateSelect(bool able);
    void UpdateComplete(bool able);
    void OnDestroy() override;

  private:
    void Background(const engine::Ref<engine::GameObject>& shown);
};

}  // namespace economy
