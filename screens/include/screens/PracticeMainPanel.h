// The battle mode's main menu: the machine guns on a 3D carousel, buying the weapon in line with coins,
// equipping a reached weapon, the four attribute rows of the weapon in line (one step free by ad when none is
// affordable), the daily gold and coin store buttons, the level entry and a finger that points the way.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "PlayerInfo.pb.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animation;
class Blueprint;
class Button;
class Camera;
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine
namespace economy {
class WeaponAttributeItem;
}

namespace screens {

class KpGameView;
class ScrollView3DUtil;

class PracticeMainPanel : public engine::Component {
  public:
    KpGameView* view = nullptr;
    engine::Button *btnPurchase = nullptr, *btnEquip = nullptr, *btnEnter = nullptr;
    engine::GameObject *btnLock = nullptr, *goBtn = nullptr, *goProperty = nullptr;
    engine::Text* coins = nullptr;
    const tarnix::data::Weapon* curWeapon = nullptr;
    engine::GameObject* preBtnState = nullptr;
    engine::Transform* pointTrans = nullptr;
    std::vector<economy::WeaponAttributeItem*> attributeItemArray;
    std::vector<int32_t> weaponList;
    float clearanceDistance = 0.22f;
    engine::SpriteRenderer *btn_left = nullptr, *btn_right = nullptr;
    engine::Text *weaponName = nullptr, *curLevel = nullptr;
    std::vector<engine::GameObject*> weaponModelList;
    int preIndex = -1;
    engine::Button* btn_Back = nullptr;
    engine::Text* curWepaonPrice = nullptr;
    engine::Camera* mCamera = nullptr;
    ScrollView3DUtil* scrollView3D = nullptr;
    float offset = 0.03f;
    engine::Blueprint* fingerGuide = nullptr;
    engine::Blueprint* goFx_2 = nullptr;
    engine::GameObject* mFinger = nullptr;
    engine::RoutineHandle mCall;
    engine::Animation* enterAnim = nullptr;
    engine::Button* btn_DailyGold = nullptr;
    engine::Transform* dailyParent = nullptr;
    engine::GameObject* topRight = nullptr;
    engine::Button* btn_Shop = nullptr;
    // The row shown with its ad button, -1 for none.
    int adRow = -1;
    // The alert shown last (a failed purchase).
    std::string lastAlert;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnInit();
    void OnClickButton();
    void CheckShopBtn();
    void SetCoins();
    void OnSwitchWepaon();
    void OnPageChanged(int index);
    void RefreshAttriState();
    void OnClickBtnEquip();
    void OnClickBtnPurchase();
    void OnClickBtnEnter();
    void OnClickBack();
    // The coin store, over everything; the shop button is checked again once it closes.
    void OnClickShopBtn();
    // Binds the daily-gold button, shown only while today's ads are left.
    void CheckDailyGoldShow();
    // The finger guide once the entrance clip has played.
    void OnEnterAnimEnd();
    // The daily-gold offer under `dailyParent`; the weapons are hidden while it is open.
    void OnClickDailyGold();
    void HideDailyGold();
    void ShowWeaponList(bool on);
    // The scene of the weapon just bought, with the carousel hidden until it closes.
    void OnPurchaseSuccess(const tarnix::data::Weapon& weapon);
    void SetWeaonShowOrHide(bool on);
    void HandleGuide();
    void EndGuide();
    void ChangeGuide() {
        EndGuide();
        HandleGuide();
    }
    void CheckAdEnable();
    // A row took its step (an ad's step comes with the ad's answer): the menu follows in its next frame.
    void FollowUpgrade() { upgradePressed = true; }
    void OnWeaponUpgradeComplete();
    // The sparkle of an upgrade, gone when its particles end.
    void OnUpgradeComPlete();
    void ResetWeaponRot(int index);
    void SetWeaponState(int index, float ratio, bool canRotate);

    // The design weapon by id; null when the design data lacks it.
    static const tarnix::data::Weapon* Design(int32_t id);
    // The battle weapons: common machine guns by their order number.
    static std::vector<int32_t> BattleWeapons();
    // One attribute row of the weapon in line: its cost in coins, whether it has a step left, and the cost
    // the guide reads (0 when the coins do not cover it or no step is left).
    static int GetUpgradeCost(tarnix::data::PropertyOrder order);
    static bool IsUpgradeComplete(tarnix::data::PropertyOrder order);
    static int GetCostGoldNumber(tarnix::data::PropertyOrder order);

  private:
    void InitWeaponModel();
    engine::GameObject* CreatWeapons(int32_t id);
    int IndexOf(int32_t id) const;
    void Arrow(engine::SpriteRenderer* arrow, bool on);
    void SetRowAd(economy::WeaponAttributeItem* row, bool ad);
    void OnUpgraded();
    bool upgradePressed = false;
    // The store and the daily-gold offer opened from here: the menu follows up once each is gone.
    engine::Ref<engine::GameObject> iapPanel_, dailyPanel_, carousel_;
    engine::Connections listeners_;
};

}  // namespace screens
