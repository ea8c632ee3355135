#pragma once

#include <string>
#include <vector>

#include "engine/Connection.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/LuckyWheelData.h"
#include "merge/LuckyWheelPool.h"
#include "screens/PanelManager.h"

// The lucky wheel: a spin for 5 diamonds or a watched ad (at most 3 ad spins in use, each back 8 hours after
// the last change); the prize is drawn by weight from the table and paid when the wheel stops.
class RotateWheelPanel : public screens::PanelBase {
  public:
    static constexpr int maxFreeGetTime = 3;
    static constexpr int coolTime = 28800;
    static constexpr int rewardWeaponCount = 4;
    static constexpr int Price = 5;
    static constexpr float minEuler[6] = {-27.6f, 31.6f, 91.6f, 151.6f, 211.6f, 271.6f};
    engine::Ref<engine::Button> btn_Close, btn_Get, btn_Free;
    engine::Ref<engine::GameObject> Wheel, RewardPanel;
    engine::Ref<engine::Text> textReward, freeTime, countDownTime;
    engine::Ref<engine::Button> btn_CloseReward, btn_GeteReward;
    bool isCountDown = false;
    int lastOpen = 0;
    CompoundInterface::LuckyWheelPool* LuckyPool = nullptr;
    int whtchReward = 0;
    float TotalZEuler = 0;
    std::vector<int> mRewardsList;
    bool isRotate = false;
    bool adLoading = false;

    void Start() override;
    void OnEnter() override;
    void OnDisable() override;
    void CheckFreeAdCount();
    void Rotate(bool IsAd);
    void OnClickAd();
    void OnAdPlayComplete();
    void GetReward();
    void GetRandomWeapons();
    void AddRewardToList();
    void OpenRewardPanel();
    void CloseRewardPanel();
    void Close();

    // Ad spins back after `elapsed` seconds since the stamp: the count left, the new stamp and the seconds
    // until the next return (0 when none is in use). Only whole periods move the stamp, so the part of a
    // period already waited counts towards the next return.
    struct FreeCount {
        int count = 0;
        std::int64_t stamp = 0;
        int countdown = 0;
    };
    static FreeCount Returned(int count, std::int64_t stamp, std::int64_t now);
    // The first row whose running weight sum reaches the roll; `previous` when none does.
    static int Draw(const std::vector<CompoundInterface::LuckyWheelData>& rows, int roll, int previous);
    static std::string Clock(int seconds);

  private:
    void ShowCount();
    engine::Routine FreeCountCountDown(int t);
    engine::Routine Turn();
    engine::RoutineHandle countdown_;
    engine::Connections listeners_;
};
