// What a won level unlocked: the unlock view of the new weapons (name, and a price and buy button when the
// player can afford it), the flat unlock panel, and the level-progress bar with its three milestones and its
// treasure.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Tween.h"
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

namespace screens {
class ScrollView3DUtil;
}
class WinOrLosePanel;
class CountdownSettlement;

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

// The unlock view of a won level: the carousel of the weapons it unlocked, or the currency it pays.
class UnlockPanel3D : public engine::Component {
  public:
    static inline const std::string CarouselPath = "UnPack/ItemDisplayedContent";
    static inline const std::string ModelPath = "Weapon/WeaponBlueprintUnlock/";

    engine::Ref<engine::GameObject> go_Currency, box;
    engine::Ref<CountdownSettlement> countDownSettle;
    engine::Ref<WinOrLosePanel> winOrLose;
    engine::Ref<screens::ScrollView3DUtil> scrollView3D;
    float clearanceDistance = 50;
    engine::Ref<WeaponUnlockInfo3D> weaponUnlockInfo;

    // Builds the hidden carousel of the weapons' models and marks them new.
    void BatchActive(const std::vector<int32_t>& ids);
    void PopupAni();
    // Hands the currency reward to the count panel; `onPaid` runs once it was paid.
    void RewardCurrency(int dollars, int diamonds, std::function<void()> onPaid = nullptr);
    void SetscrollView3DActive(bool on);
    // The new mark (-1) of each weapon, which the weapon shop shows until it is bought or seen.
    static void SetWeaponState(const std::vector<int32_t>& ids);
    static engine::GameObject* CreatWeapons(int32_t id);

    void OnDestroy() override;
};

class UnlockPanel;

// One weapon of the flat panel's list: its picture, name and grade icon.
class UnlockItem : public engine::Component {
  public:
    engine::Ref<engine::Image> gun, weaponLevel;
    engine::Ref<engine::Text> weaponName;
    void SetWeaponInfo(const tarnix::data::Weapon& weapon, UnlockPanel* panel);
    void SetWeaponLevel(tarnix::data::WeaponGrade grade);
};

// The flat unlock panel: one weapon with its picture and grade, bought with dollars and equipped at once, or
// a list of the unlocked weapons; nothing in the game opens it.
class UnlockPanel : public engine::Component {
  public:
    static inline const std::string ItemPath = "UnPack/UnLockItem";
    static inline const std::string ShopPath = "UnPack/ShopPanel";
    static inline const std::string PicturePath = "Weapon/WeaponDiagram/";
    static inline const std::string GradePath = "Weapon/WeaponLevel";

    engine::Ref<engine::Image> gun, lightBG, weaponLv;
    engine::Ref<engine::Text> gunName, price;
    engine::Ref<engine::Button> btnPurchase, btnClose, btnBatch, btn_close;
    engine::Ref<engine::GameObject> go_Single, go_Batch, go_Currency, scroll, box, content;
    engine::Ref<CountdownSettlement> countDownSettle;
    engine::Ref<WinOrLosePanel> winOrLose;
    // The block being popped up.
    engine::Ref<engine::GameObject> mTrans;
    int32_t currUnlockWeaponID = 0;

    void OnShow(int32_t weaponId, const std::string& displayName);
    void BatchActive(const std::vector<int32_t>& ids);
    void PopupAni(bool isBatch);
    void RewardCurrency(int dollars, int diamonds);
    static bool CanPurChase(const tarnix::data::Weapon& weapon);
    // The weapon's picture and its grade's icon; null when the resource is missing.
    static engine::Sprite* LoadWeaponShowImg(const tarnix::data::Weapon& weapon);
    static engine::Sprite* GetUnlockWeaponImg(const tarnix::data::Weapon& weapon) {
        return LoadWeaponShowImg(weapon);
    }
    static std::string GradeName(tarnix::data::WeaponGrade grade);
    static engine::Sprite* GradeIcon(tarnix::data::WeaponGrade grade);
    void SetWeaponLevel(tarnix::data::WeaponGrade grade);
    void GoShop();
    void GoPurchaseAndEquip();
    void OnClick();
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Connections listeners_;
    std::vector<engine::Tween> tweens_;
};
