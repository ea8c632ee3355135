// What a won level unlocked: the unlock view of the new weapons (name, and a price and buy button when the
// player can afford it), the flat unlock panel, and the level-progress bar with its three milestones and its
// treasure.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

enum class TreasureBoxAni { BoxIdle = 0, BoxOpen = 1, CoverIdle = 2, CoverOpen = 3 };

class UnlockLevelInfo : public engine::Component {
  public:
    engine::Ref<engine::Image> btn_common, btn_box;
    engine::Ref<engine::Sprite> btn_later, btn_pass, box_later, box_pass;
    engine::Ref<engine::GameObject> common_btn, box_btn;
    engine::Ref<engine::Text> text_common, text_box_open, text_box_close;
    int currMaxLevel = 433;
    void OnSetBtnInfo(int level);
    void SetBtnInfo(int level, bool isCommon);
};

class UnlockProgressInfo : public engine::Component {
  public:
    engine::Ref<UnlockLevelInfo> level_1, level_2, level_3;
    engine::Ref<engine::Animation> boxAni, coverAni;
    int level = 0;
    engine::Ref<engine::GameObject> goBox, goCover;
    engine::Ref<engine::Image> gunLock, gunOpen;
    std::vector<engine::Ref<engine::Sprite>> spritLock, spritOpen;

    struct Milestones {
        std::array<int, 3> levels{};
        int fill = 0;
    };
    // Levels up to 20 run in blocks of 10, later ones in blocks of 20; the fill is 7 per level into the
    // block.
    static Milestones MilestonesOf(int level);
    // The picture band of a level: 0 up to 10, 1 to 20, 2 to 40, 3 to 60, 4 beyond.
    static int BandOf(int level);
    int SetButtonInfo(int level);
    void SetImage(int level);
    void SetSprite(int band);
    float PlayAni(TreasureBoxAni type);
    static float OnPlayAnimation(engine::Animation* animation, const std::string& clip);
};

// The unlock view of the weapons a level unlocked, one at a time.
class WeaponUnlockInfo3D : public engine::Component {
  public:
    std::vector<int32_t> weaponID;
    int32_t currWeapon = 0;
    engine::Ref<engine::Text> weaponName, price, ad_text;
    engine::Ref<engine::GameObject> go_Arrow, go_Price, go_Ad, pointParent;
    engine::Ref<engine::Image> currencyImg;
    engine::Ref<engine::Sprite> coins, diamonds;
    engine::Ref<engine::Button> btnPurchase, btn_left, btn_right;
    // The balances when the view opened: they decide what is shown, never what is paid.
    int32_t currCoins = 0, currdiamons = 0;
    int preWeaponIndex = 0;
    int shownIndex = 0;

    // Takes the balances and shows the first weapon.
    void Init(std::vector<int32_t> ids);
    void SetWeaponInfo(int index);
    void OnPageChanged(int index);
    // The purchase button: closes the view while it points onwards, else buys the weapon on show.
    void OnClickButton();
    // Pays the weapon on show from the balance the player holds now and owns it; false when it is not for
    // sale here or the balance is short.
    bool OnclickPurchase();

    void Start() override;

  private:
    engine::Connections listeners_;
};

// The flat unlock panel: one weapon, bought with dollars and equipped at once.
class UnlockPanel : public engine::Component {
  public:
    engine::Ref<engine::Text> gunName, price;
    engine::Ref<engine::Button> btnPurchase, btnClose;
    int32_t currUnlockWeaponID = 0;
    void OnShow(int32_t weaponId, const std::string& displayName);
    static bool CanPurChase(const tarnix::data::Weapon& weapon);
    void GoPurchaseAndEquip();
    void OnClick();
    void Start() override;

  private:
    engine::Connections listeners_;
};
