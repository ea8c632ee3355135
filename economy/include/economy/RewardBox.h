// The reward box after a battle result: four prizes (fragments of weapons still being collected, filled up
// with dollar piles), the first free and the other three by one rewarded ad. The prize records and their
// payout are shared with the slot machine and its reward panel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

enum class RewardItemType { Dollars = 0, WeaponFagments = 1 };
enum class RewardBoxType { Normal = 0, Ad = 1, Level5or10 = 2 };

struct RewardItemData {
    int32_t Count = 0;
    int32_t Id = 0;  // the weapon of fragments; 1000 + place for a dollar pile
    RewardItemType Type = RewardItemType::Dollars;
    void Init(RewardItemType type, int32_t count, int32_t id) { Type = type, Count = count, Id = id; }
    bool operator==(const RewardItemData&) const = default;
};

namespace prizes {
// Pile multipliers and their weights.
inline const std::vector<float> DollarNum{1, 1.5f, 2, 2.5f};
inline const std::vector<float> DollarWei{20, 30, 30, 20};
// The three star coins of the level the player proxy names.
float LuckyDrawDollars();
// `counts` and `ranges` per place; a weapon leaves the candidates once its missing fragments are given.
// Places without a weapon get dollar piles up to `places`.
std::vector<RewardItemData> Draw(const std::vector<int>& counts, const std::vector<int>& ranges, int places);
// Pays prizes in one transaction; weapons whose fragments became complete move into stock and are appended
// to `completed` once each.
void Pay(const std::vector<RewardItemData>& items, std::vector<int32_t>& completed);
}  // namespace prizes

// One prize on screen (the reward box and the slot machine's reward panel): a dollar pile with its count, or
// a weapon's picture, grade and fragment bar (blue while incomplete, green when complete).
class RewardBoxItem : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/RewardBoxItem";
    engine::Ref<engine::GameObject> LevelBack, Icon_Dollar, WeaponObj, Progress, Progress_Blue,
        Progress_Green, Bg_A, Bg_B, Bg_S;
    engine::Ref<engine::Image> LevelImg, Icon_Weapon;
    engine::Ref<engine::Text> CountTxt, WeaponTxt, Progress_Txt;
    RewardItemData Data;

    void InitData(const RewardItemData& data);
    void InitStateDollars(const RewardItemData& data);
    void InitStateWeaponFagments(const RewardItemData& data, bool onlyUpdateData);
    void UpdateWeaponData(int32_t count);
    void LoadLevelImg(int grade);
    void LoadWeaponShowImg(int32_t weaponID);
    void LoadWeaponFagments(int32_t curr, int32_t sum);
    void OnDestroy() override;
    // Makes a prize object from its blueprint under `parent` (a bare one without the blueprint).
    static RewardBoxItem* Create(engine::Transform* parent);

  private:
    void Background(const engine::Ref<engine::GameObject>& shown);
};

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
