/*
 * Declares the air-drop gift panel, its bound widgets and the state of the current gift.
 */
#pragma once

#include <vector>

#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/PanelManager.h"

// A parachute gift: four guns or five times the income for a while, for 10 diamonds or twice by an ad.
class AirDropPanel : public screens::PanelBase {
  public:
    // Both limits are compile-time constants shared by every panel, so changing one needs a
    // rebuild of the files that include this header.
    static constexpr int rewardWeaponCount = 4;
    static constexpr int Price = 10;
    engine::Ref<engine::Button> btn_Close, btn_Get, btn_Ad;
    engine::Ref<engine::Text> text_Content;
    std::vector<int> mRewardsList;
    engine::Ref<engine::GameObject> goRewardItem, goIncomParent, goRewardWeapons;
    engine::Ref<engine::Transform> parentContent;
    int ran = 0;
    bool adLoading = false;

    void Start() override;
    void OnEnter() override;
    void OnDestroy() override;
    void RandomGift();
    void GetRandomWeapons();
    void ClickGet();
    void OnReceiveReward();
    void OnReceiveDouble();
    void OnClickAd();
    void Close();

  private:
    void Grant(int times);
    void CreatRewardItem();
    std::vector<engine::Ref<engine::GameObject>> shown_;
    int session_ = 0;
    engine::Connections listeners_;
};
