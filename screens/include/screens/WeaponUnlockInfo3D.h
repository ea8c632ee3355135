#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace screens {
class ScrollView3DUtil;
}
class WinOrLosePanel;

// The unlock view of the weapons a level unlocked, one at a time, over their models on the carousel.
class WeaponUnlockInfo3D : public engine::Component {
  public:
    static inline const std::string GainPath = "UnPack/Gain_weaponNew";
    static inline const std::string EnterClip = "UnlockWeaponBgEnter";
    static inline const std::string PointPath = "UnPack/UnlockPoint";
    // The reason a level's gift weapon is reported with.
    static inline const std::string ForReward = "Pass Level";

    std::vector<int32_t> weaponID;
    int32_t currWeapon = 0;
    engine::Ref<engine::Text> weaponName, price, ad_text;
    engine::Ref<engine::GameObject> go_Arrow, go_Price, go_Ad, pointParent, weaponBg;
    engine::Ref<engine::Image> currencyImg, btn_img_left, btn_img_right;
    engine::Ref<engine::Sprite> coins, diamonds, ads;
    engine::Ref<engine::Button> btnPurchase, btn_left, btn_right;
    engine::Ref<engine::Animation> ani;
    engine::Ref<screens::ScrollView3DUtil> scrollView3D;
    engine::Ref<WinOrLosePanel> winorlose;
    // One page dot per weapon; a dot's child 0 marks the page on show.
    std::vector<engine::Ref<engine::GameObject>> points;
    // Carousel slot -> model.
    std::map<int, engine::Ref<engine::GameObject>> dicWeaponModel;
    // The balances when the view opened: they decide what is shown, never what is paid.
    int32_t currCoins = 0, currdiamons = 0;
    int preWeaponIndex = 0;
    int shownIndex = 0;
    // Runs after each weapon the view made the player's.
    std::function<void()> onOwned;

    // Takes the balances, the page dots and the arrows, and shows the first weapon; with the carousel its
    // pages follow the arrows.
    void Init(std::vector<int32_t> ids, screens::ScrollView3DUtil* carousel = nullptr);
    // The background's entrance, then the models grow in.
    void PlayEnterAni();
    void SetWeaponInfo(int index);
    void OnPageChanged(int index);
    void SetWeaponRotate(int index);
    // The purchase button: closes the view while it points onwards, else buys the weapon on show.
    void OnClickButton();
    // Pays the weapon on show from the balance the player holds now (a weapon in no currency is given) and
    // owns it; false when it is not for sale here or the balance is short.
    bool OnclickPurchase();
    void OnPurchaseSuccess(int32_t weapon);
    void OnPurchaseClose();
    void OnUnlockWeapon();

    void Start() override;
    void OnDestroy() override;

  private:
    void Arrow(const engine::Ref<engine::Button>& b, const engine::Ref<engine::Image>& img, bool on);
    engine::Connections listeners_;
    std::vector<engine::Tween> tweens_;
};
