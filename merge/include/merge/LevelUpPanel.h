#pragma once

#include "economy/AdController.h"
#include "economy/AdLoadUICtrl.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/BowsPool.h"
#include "screens/PanelManager.h"

// The free level-up offer: keep the bought gun, pay 3 diamonds or watch an ad for the better one.
class LevelUpPanel : public screens::PanelBase {
  public:
    static constexpr int Price = 3;
    engine::Ref<engine::Button> btn_Close, btn_Get, btn_Free;
    engine::Ref<engine::Text> text_Diamond;
    engine::Ref<engine::Image> LeftImage, RightImage;
    engine::Ref<engine::Text> text_LeftName, text_RightName, text_LeftLv, text_RightLv;
    CompoundInterface::BowsPool* bowsPool = nullptr;
    // The ad button's look: its ad icon, or its spinner while an ad loads.
    engine::Ref<::AdLoadUICtrl> adLoadUICtrl;
    bool adLoading = false;

    void Start() override;
    void OnEnter() override;
    void SetData();
    void Close();
    void ClickGet();
    void OnClickAd();

  private:
    void SetAdLoading(bool on);
    // Puts the gun on the reserved space once; false when the offer has ended already.
    bool Place(int id, bool asBox);
    void OnAdPlayComplete();
    int session_ = 0;
    bool open_ = false;
    engine::Connections listeners_;
};
