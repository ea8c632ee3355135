// The weapons earned by watching rewarded ads: a carousel of the weapons still to get, the progress of the
// one being collected, a 12-hour wait after each weapon earned, a 10-second pause between two ads, and a
// fixed dollar payment for every ad watched. Each watched ad is paid through the one transaction, also when
// the screen closed while the ad ran.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "economy/BackpackItemUI.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/WeaponAttributeItem.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponShopPanel.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ScrollView3DUtil.h"

namespace economy {

class AdRewardPanel : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/AdRewardPanel";
    static inline const std::string ContentPath = "UnPack/ItemDisplayedContent";
    static inline const std::string ModelPath = "Weapon/WeaponBlueprintUnlock/";
    static inline const std::string CameraName = "CameraShop";
    static inline const std::string TimeKey = "AD_REWARD_TIME";
    static inline const std::string CountKey = "AD_REWARD_COUNT";
    static inline const std::string WeaponKey = "AD_REWARD_WEAPON";

    engine::Ref<engine::Button> btnAd, btnAdLoad, btnBack, btnTip, btnCountDown, btnAdCountDown, btnLeft,
        btnRight, btnLock;
    engine::Ref<engine::Text> txtCountDown, txtAdCountDown, dollarTxt, weaponName, prgsText, txtTip1, txtTip2,
        prepareSpeedRatioText, bulletSpeedRatioText, magnificationRatioText, cartridgeCapacityTxt,
        attackRangeTxt;
    engine::Ref<engine::Image> weaponLevel, prgsImg;
    engine::Ref<engine::GameObject> weaponTip;
    engine::Ref<engine::RectTransform> pgrsContainer;
    engine::Ref<engine::GameObject> AnimRoot;
    engine::Ref<engine::Transform> AnimStartPos, AnimEndPos;
    std::vector<engine::Ref<engine::GameObject>> AnimItems;

    const tarnix::data::Weapon* CurrWeaponItem = nullptr;
    engine::Ref<engine::GameObject> Scrol3DContainer;
    engine::Ref<screens::ScrollView3DUtil> ScrollViewUtil;
    engine::Ref<PurchaseTip> NoEnoughCoin;
    engine::Ref<PurchaseSuccess> UnlockWeaponPanel;
    std::map<int, engine::Ref<engine::GameObject>> DicWeaponModel;
    std::vector<int> RewardList;
    int PrevWeaponIndex = 0;
    int curWeaponId = 0;
    int curAdWeaponId = 0;
    int curAdRewardCount = 0;
    float sumAdRewardCount = 0;
    bool IsOpenUnlockView = false;
    bool IsFunComplete = false;
    bool IsCountDown = false;
    float totalTime = 0;

    void Start() override;
    void OnDestroy() override;

    void OnShow(int weaponId);
    void OnClickAd();
    void OnClickBack();
    void OnClickTip();
    void OnPageChanged(int index);
    // The model of the page on show turns by touch; the others stay still.
    void UpdateWeaponRotate(int index);
    static void CanTurn(engine::GameObject* model, bool on);
    void OnAdCooling(float coolingTime);
    void OnPurchaseClose();

    void CheckWeaponId();
    void CheckCountDown();
    void CountDown(float time);
    void UpdateScroll(const std::vector<int>& list);
    void UpdatePgrs(float currCount);
    void UpdateTitlePrgs(int index);

    // The reward of one watched ad, once: the dollars and, when the count reaches the price, the weapon, in
    // one payment, then the collection state. True when the weapon was earned.
    static bool CreditAd(int weaponId);
    // "HH:MM:SS" of the wait's whole hours (modulo 60), minutes and seconds.
    static std::string WaitText(float seconds);
    // "SS:CC": the pause's whole seconds and hundredths.
    static std::string PauseText(float seconds);

  private:
    void InitView();
    void SetLanguage();
    void UpdateTipInfo(int weaponId);
    void UpdateTipInfo(tarnix::data::WeaponType type);
    void Scroll3DViewEnable(bool able);
    // `earnedWeapon`: the weapon the ad completed, 0 for none.
    void OnAdAnswered(bool success, int earnedWeapon);
    void OnPurchaseSuccess(const tarnix::data::Weapon& weapon);
    void TipOfNoEnoughCoin();
    void ShowDollars();
    void FlyDollars();
    engine::Routine StartTime();
    engine::Routine FlyDollar(engine::Vector3 end);

    bool shown_ = false;
    bool adLoading_ = false;
    engine::RoutineHandle waitRoutine_;
    engine::Connections listeners_;
    engine::Connection adCooling_;  // the ad reward's count-down, while the panel shows it
};

}  // namespace economy
