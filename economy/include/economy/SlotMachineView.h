// The slot machine after a battle result: a ring of prize cells; a run costs 3 keys and stops a running light
// three times, each stop marking a cell. After the key run one rewarded ad gives 3 keys for a second run on
// three further cells. The six target cells are drawn at the start and all differ, so no prize pays twice.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/RewardItemData.h"
#include "economy/SlotMachineItem.h"
#include "economy/SlotMachineReward.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace economy {

enum class LotteryType { None = 0, Key = 1, Ad = 2, Over = 3 };
enum class LotteryStatus { None = 0, Accelerate = 1, UniformSpeed = 2, SlowDown = 3, FindTarget = 4 };

// The ring's state of one cell.
struct SlotCell {
    int Id = 0;
    RewardItemData Data;
    bool selected = false;
    bool complete = false;
};

class SlotMachineView : public engine::Component {
  public:
    static constexpr int MaxPlayCount = 3;
    static constexpr float MaxFrame = 2.0f, StrFrame = 30.0f, ChkFrame = 30.0f, MinFrame = 40.0f;
    static constexpr float AccelerateDT = 1.5f, UniformSpeedDT = 0.5f, SlowDownDT = 0.5f,
                           FindTargetDT = 10.0f;
    // Cells of a machine built without an editor ring.
    static constexpr int DefaultCells = 12;

    static inline const std::string Path = "UnPack/SlotMachine";
    static inline const std::string RewardPath = "UnPack/SlotMachineReward";
    engine::Ref<engine::Button> BtnDraw, BtnRocker, BtnClose;
    engine::Ref<engine::Animation> Anims;
    engine::Ref<engine::GameObject> BtnLoading, BtnStateDrawCN, BtnStateDrawEN, BtnStateDrawAgainCN,
        BtnStateDrawAgainEN, BtnStateClose, KeyImg, KeyAnimEndPos;
    engine::Ref<engine::Text> KeyCountTxt;
    // The cells in ring order, from the layout.
    std::vector<engine::Ref<SlotMachineItem>> Items;
    // The ring's state, one entry per cell (DefaultCells when the layout has none).
    std::vector<SlotCell> Cells;
    std::vector<RewardItemData> ItemList;
    std::vector<int> ResList;
    float SpeedNum = 0, DisFrame = 0, SumFrame = 0;
    int MaxCount = 0, PrevId = 0, CurrId = 0, TargId = 0, PlayCount = 0;
    LotteryStatus LtyStatus = LotteryStatus::None;
    LotteryType BtnStatus = LotteryType::None;
    bool DrawBtnEnabled = true;
    bool btnCloseShown = false, btnLoadingShown = false, btnDrawShown = true;
    // The last tip: "no ad" or "in the drawings".
    enum class Tip { None, NoAd, Drawing } tip = Tip::None;
    // Light steps taken (one per lit cell change).
    int steps = 0;
    engine::Ref<SlotMachineReward> lastReward;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitStatus();
    void UpdateBtnStatus(LotteryType status);
    void OnDrawClick();
    void PlayKeysAnim();
    void PlayRewardAd();
    void PlayMachine();
    void UpdateLtyStatus(LotteryStatus status);
    void SelectNext();
    void SelectOver();
    void SelectComplete();
    void ClearState();
    void TipOfReward(LotteryType status);
    void TipMessage(bool ad);
    float PlayAddKeysAnim();
    void OnClose();

  private:
    void Later(std::function<void()> fn, float seconds);
    void ShowKeys(int keys);
    void Light(int cell, bool on);
    void ShowButtons();
    engine::Ref<engine::GameObject> noEnoughCoin_;
    std::vector<engine::Ref<engine::GameObject>> keysAnimList_;
    engine::RoutineHandle delay_, ad_, clip_;
    engine::Connections listeners_;
    float phaseTime_ = 0;
};

}  // namespace economy
