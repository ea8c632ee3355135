// The reward box after a battle result: four prizes (fragments of weapons still being collected, filled up
// with dollar piles), the first free and the other three by one rewarded ad.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/RewardBoxItem.h"
#include "economy/RewardItemData.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace economy {

enum class RewardBoxType { Normal = 0, Ad = 1, Level5or10 = 2 };

class RewardBoxViwe : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/RewardBoxView";
    static constexpr int32_t Level5or10RewardId = 11;
    // Set by the opener; runs once when the player goes on.
    static inline engine::Event<> OnNextLevelAction;

    engine::Ref<engine::Button> BtnAd, BtnNext;
    engine::Ref<engine::GameObject> Container, Box_Open, Box_Close, Box_OpenImg, BtnLoading;
    engine::Ref<engine::Text> Box_OpenTxt;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::GameObject> Fx_Box;  // the burst template
    std::vector<RewardItemData> Datas;
    std::vector<engine::Ref<RewardBoxItem>> ItemList;
    std::vector<int32_t> MaxRewardWeapon;
    std::vector<engine::Ref<engine::GameObject>> FxAnims;  // bursts made, destroyed with the box
    bool IsLevel5or10 = false;
    bool btnAdShown = false, btnNextShown = false, btnLoadingShown = false, btnNextInteractable = true,
         noAdTipShown = false;
    bool freeGranted = false, adGranted = false;
    int boxText = 0;
    int settleFx = 0;  // bursts played

    void Start() override;
    void OnDestroy() override;

    void InitRewardItem();
    void GetReward(RewardBoxType type);
    void GetWeaponReward(const RewardItemData& data);
    int32_t GetRemainCount(int32_t weaponId) const;
    int32_t GetAppendCount(int index, int32_t id) const;
    // The column (x) and scale of each prize after the ad opening.
    std::vector<float> Columns() const;
    float ColumnScale() const;
    void PlayRewardAd();
    void SetBoxTxt(int count);
    void PlayOpenBoxAnim(RewardBoxType type);
    void PlayFlyAnim(RewardBoxType type);
    void PlaySettleFx();
    void TipOfNoEnoughCoin();
    void OnPurchaseClose();
    void OnPurchaseSuccess(int32_t weaponId);
    void OnNextLevel();

  private:
    bool Level10Case() const;
    void ShowButtons();
    void LandFree();
    engine::RoutineHandle anim_, next_;
    engine::Ref<engine::GameObject> noEnoughCoin_;
    engine::Connections listeners_;
};

}  // namespace economy
