#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class WinOrLosePanel;
class CountdownSettlement;

// The flat unlock panel: one weapon with its picture and grade, bought with dollars and equipped at once, or
// a list of the unlocked weapons; nothing in the game opens it.
class UnlockPanel : public engine::Component {
  public:
    static inline const std::string ItemPath = "UnPack/UnLockItem";
    static inline const std::string ShopPath = "UnPack/ShopPanel";
    static inline const std::string PicturePath = "Weapon/WeaponDiagram/";
    static inline const std::string GradePath = "Weapon/WeaponLevel";

    engine::Ref<engine::Image> gun, lightBG, weaponLv;
    engine::Ref<engine::Text> gunName, price;
    engine::Ref<engine::Button> btnPurchase, btnClose, btnBatch, btn_close;
    engine::Ref<engine::GameObject> go_Single, go_Batch, go_Currency, scroll, box, content;
    engine::Ref<CountdownSettlement> countDownSettle;
    engine::Ref<WinOrLosePanel> winOrLose;
    // The block being popped up.
    engine::Ref<engine::GameObject> mTrans;
    int32_t currUnlockWeaponID = 0;

    void OnShow(int32_t weaponId, const std::string& displayName);
    void BatchActive(const std::vector<int32_t>& ids);
    void PopupAni(bool isBatch);
    void RewardCurrency(int dollars, int diamonds);
    static bool CanPurChase(const tarnix::data::Weapon& weapon);
    // The weapon's picture and its grade's icon; null when the resource is missing.
    static engine::Sprite* LoadWeaponShowImg(const tarnix::data::Weapon& weapon);
    static engine::Sprite* GetUnlockWeaponImg(const tarnix::data::Weapon& weapon) {
        return LoadWeaponShowImg(weapon);
    }
    static std::string GradeName(tarnix::data::WeaponGrade grade);
    static engine::Sprite* GradeIcon(tarnix::data::WeaponGrade grade);
    void SetWeaponLevel(tarnix::data::WeaponGrade grade);
    void GoShop();
    void GoPurchaseAndEquip();
    void OnClick();
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Connections listeners_;
    std::vector<engine::Tween> tweens_;
};
