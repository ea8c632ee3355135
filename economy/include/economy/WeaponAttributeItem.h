#pragma once

#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "economy/Purchase.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

// One attribute row of the weapon being upgraded: coins, or free after a rewarded ad.
class WeaponAttributeItem : public engine::Component {
  public:
    static inline const std::string AdBtnClip = "AdBtnAnimation";
    // The upgrade button and the ad button (found below go_btn_Ad when the blueprint names none), each in
    // its own group; the ad button's loading and play looks.
    engine::Ref<engine::Button> btnUpgrade, btnAd;
    engine::Ref<engine::GameObject> go_btn_Upgrade, go_btn_Ad, goPlay;
    engine::Ref<engine::GameObject> onUpgarde, onUpgradeComplete, goLoading;
    // The ad button's call to look: "AdBtnAnimation" starts again every `timer` seconds while it is shown.
    engine::Ref<engine::Animation> btnAnimation;
    float timer = 3;
    float curTime = 0;
    bool isShowAdBtn = false;
    engine::Ref<engine::Text> price;
    // The level pips (pip i lit by showing its first child), the kind's icon and word, and the upgrade
    // button's look: the affordable hint, its blue or grey background and its arrow.
    std::vector<engine::Ref<engine::Transform>> mTransList;
    engine::Ref<engine::Sprite> damage, shootSpeed, clip, reloadSpeed, btnBgBlue, btnBgGray;
    engine::Ref<engine::Image> propertyImg, btnImg, btnArrow;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::GameObject> tip;
    int properOrder = 0;  // tarnix::data::PropertyOrder
    bool isAdPaly = false;
    Outcome lastOutcome = Outcome::Done;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Refresh();
    // Swaps the upgrade button for the ad button (or back), only while the menu's weapon on show is the one
    // being upgraded; hiding it also stops its call to look.
    void OnSetAdState(bool show);
    void SetPropertyType(tarnix::data::WeaponProperType type);
    // The row's next step is there and the coins pay for it.
    bool GetCostTipState() const;
    void RefreshTipState();
    void Upgrade(bool byAd);
    void PlayAd();

  private:
    engine::Connections listeners_;
};

}  // namespace economy
