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
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/MergeTables.h"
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
