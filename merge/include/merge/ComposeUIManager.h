// The merge mode's main screen around the board: coins, diamonds, income per second, the speed and income
// factors, the gun offered for purchase and its price, the buttons that buy, start a battle and open the
// mode's panels, the air-drop button and the rating prompt.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/BuffCard.h"
#include "merge/RowReader.h"
#include "screens/PanelManager.h"

namespace CompoundInterface {

class ComposeUIManager : public engine::Component {
  public:
    std::vector<BuffCard> card1List;
    double totalMoney = 0;
    static constexpr std::array<double, 5> biNum = {19.644020080566406, 9.330883979797363, 4.432157516479492,
                                                    2.105268955230713, 1.0};
    bool init = false;
    bool MenuIsOpen = false, MenuMoving = false;
    bool isComposestTrigger = false;
    bool IsOpenAirDrop = false;

    engine::Ref<engine::Text> coinText, diamondText, incomeText, incomeFactorText, speedText, levelText;
    engine::Ref<engine::Text> gunCostText, gunLevelText, speedTimeText, freeAddText;
    engine::Ref<engine::Button> btnBuy, btnStart, btnShop, btnSpeed, btnWheel, btnGift, btnSettings,
        btnSignIn, btnMission, btnAirDrop, btnMenu, btnChange, btnFreeAdd;
    engine::Ref<engine::GameObject> airDropButton, redPoint1, redPoint2, recycleButton;
    // The selected gun: its 2D image, the holder of its 3D model and the model itself.
    engine::Ref<engine::GameObject> gunImage, modelHolder, curWeaponModel;
    // The upgrade effect (made once) and where it shows; the sliding menu, its arrow and its button; the
    // end marker of the air-drop button's path.
    engine::Ref<engine::GameObject> goFx, fxAnchor, menu, menuArrow, airDropEnd;
    engine::Vector3 AirdropInitPos{}, AirdropLastPos{};
    engine::Tween AirMovetween;
    static inline const std::string BuyButtonClip = "AddButtonAni";
    static constexpr engine::Color32 BuyButtonShort{81, 181, 192, 255};
    // Screens at least this tall show the gun model lower, by ModelDrop.
    static constexpr int TallScreen = 2001;
    static constexpr float ModelDrop = 90;
    static constexpr float MenuStep = 144;
    bool buyAffordable = false;  // the buy button's look

    // The income card bonus of one gun's income.
    double HandleUnitRevenue(double amount) const;
    // The price of a gun level: its table price, the level's purchase multiplier and the discount.
    double Price(int level) const;
    void FreshRevenue();
    void FreshIncome();
    void FreshSpeed();
    void FreshBuyGun();
    void FreshCoins();
    void FreshDiamond();
    void ChangeBuyButtonSprite(bool affordable);
    void ClickBuy();
    void ClickStartGame();
    // Whether the battle now ending was started from the board (it then ends on the board's own result);
    // true once per such battle.
    static bool TakeBoardBattle() { return std::exchange(boardBattle_, false); }
    void OpenPanel(screens::ComPanelType type);
    void OpenAirDrop();
    void FreshSelectGun();
    void HideMianPanelModel(bool shown);
    void PlayUpGradeFx();
    void ClickMenu();
    // The rating prompt; `fromMerge` for a new gun level, else the shooting level's milestones.
    void OpenCommentPanel(bool fromMerge);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

  private:
    engine::Routine SpeedCountdown();
    engine::RoutineHandle speedCountdown_;
    engine::Connections listeners_;
    static inline bool boardBattle_ = false;
};

}  // namespace CompoundInterface
