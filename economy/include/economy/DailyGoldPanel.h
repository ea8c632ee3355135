// The daily-gold panel of the main screen: the day's five steps of coins for a rewarded ad each, the steps
// taken ticked, the current one lit, and a progress bar. The gates and amounts are KPAdManager's; the coins
// are paid through the one transaction when the ad's reward arrives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace economy {

class DailyGoldItemCtrl : public engine::Component {
  public:
    engine::Ref<engine::Text> goldNumber, indexNumber;
    engine::Ref<engine::GameObject> ok, curItemBg, curIndexBg;
    // The step number's background; without it the number itself takes the colours.
    engine::Ref<engine::Image> signColor;
    static constexpr engine::Color yellowCol{255 / 255.0f, 198 / 255.0f, 0, 1};
    static constexpr engine::Color blackCol{41 / 255.0f, 54 / 255.0f, 89 / 255.0f, 1};
    void InitData(int index, bool isCur, bool isBefore);
};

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
