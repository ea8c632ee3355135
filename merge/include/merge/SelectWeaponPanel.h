#pragma once

#include <string>
#include <vector>

#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/PanelManager.h"
#include "screens/ScrollView3DUtil.h"

// The same choice as a carousel of weapon models, one per merge level, with the weapon's values and an equip
// button.
class SelectWeaponPanel : public screens::PanelBase {
  public:
    static inline const std::string ITEM_PATH = "Gun3d/";
    engine::Ref<screens::ScrollView3DUtil> scrollView3D;
    float clearanceDistance = 0.22f;
    std::vector<engine::Ref<engine::GameObject>> weaponModelList;
    // The design weapon of each merge level.
    std::vector<int32_t> weaponList;
    int32_t curWeapon = 0;
    float offset = 0.03f;
    int preIndex = -1;
    engine::Ref<engine::Text> weaponName, weaponLv, damageText, clipText, reloadText, attackSpeedText;
    engine::Ref<engine::GameObject> goBtnEquip, goBtnLock, goBtnEquiped, preBtnState, goPropertyShow,
        goPropertyHide;
    engine::Ref<engine::Button> btnEquip, btnClose;

    void Start() override;
    void OnEnter() override;
    void OnExit() override;
    void OnDisable() override;
    void Close();
    void OnClickEquip();
    void OnSwitchWepaon();
    void OnPageChanged(int index);
    void SetWeaponInUse();
    void InitWeaponModel();
    engine::GameObject* CreatWeapons(int32_t weaponId);

  private:
    int PositionOf(int32_t weaponId) const;
    void ShowCarousel(bool on);
    bool initialised_ = false;
    engine::Connections listeners_;
};
