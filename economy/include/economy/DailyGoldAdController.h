// The daily-gold panel of the main screen: the day's five steps of coins for a rewarded ad each, the steps
// taken ticked, the current one lit, and a progress bar. The gates and amounts are KPAdManager's; the coins
// are paid through the one transaction when the ad's reward arrives.
#pragma once

#include <string>
#include <vector>

#include "economy/DailyGoldItemCtrl.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace economy {

class DailyGoldAdController : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/Dungeon/DailyGoldPanel";
    static inline const std::string PortraitPath = "UnPack/DungeonPorTrait/DailyGoldPanel";
    static inline const std::string Tag = "KP_DAILY_GOLD";
    engine::Ref<engine::Button> btnAd, btnClose;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> goLoading, goPlay;
    std::vector<engine::Ref<DailyGoldItemCtrl>> itemCtrls;
    float barValue = 0;
    // The analytics tag of the last paid ad.
    std::string lastTag;
    bool noAdTipShown = false;

    void Start() override;
    void Show();
    void RefreshDailyGold();
    void PlayAds();
    void CloseUI();

  private:
    engine::Connections listeners_;
};

}  // namespace economy
