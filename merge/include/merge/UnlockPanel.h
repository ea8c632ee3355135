#pragma once

#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/PanelManager.h"

namespace MergeWeapon {

class UnlockPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Close, btn_Get, btn_Ad;
    engine::Ref<engine::Text> text_Name, text_Level, text_Diamond;
    // Where the unlock light shows, the light (made once) and the turning model of the new gun.
    engine::Ref<engine::GameObject> fxTrans, goFx, weaponModel;
    int gunLevel = 1, diamondNum = 0;
    bool adLoading = false;
    void Start() override;
    void OnEnter() override;
    void OnExit() override;
    void OnDestroy() override;
    void ShowContent();
    void CreatFx(engine::GameObject* anchor);
    void CreatWeaponModel();
    void ClickGet();
    void SetWeaponInUse();
    void ClickClose();
    void OnClickAd();
    void OnAdPlayComplete();

  private:
    void SetButtons(bool on);
    engine::Connections listeners_;
};

}  // namespace MergeWeapon
