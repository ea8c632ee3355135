/*
 * Drives the main merge screen: it shows the figures held in SaveDataCom and turns button presses
 * into purchases, panels and the start of a battle. Awake registers the screen with the game
 * controller; Start then copies the income cards, attaches the listeners and draws everything
 * once. Later redraws come through ComEventCenter events, so other code can change the record and
 * ask for a refresh without touching the widgets. FreshBuyGun chooses the gun on offer and stores
 * it in the record, and ClickBuy sells that same gun. Revenue and the current price are also
 * passed to GoldOutputController through its static fields.
 */
#include "merge/ComposeUIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/DataService.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "data/SaveManagerCom.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "frame/ComEventCenter.h"
#include "frame/sound/ComAudio.h"
#include "frame/sound/SoundManager.h"
#include "merge/AirDrop.h"
#include "merge/AirDropPanel.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "merge/GoldOutputController.h"
#include "merge/MissionPanel.h"
#include "merge/RewardPanel.h"
#include "merge/RotateWheelPanel.h"
#include "merge/SettingPanel.h"
#include "merge/SignInPanel.h"
#include "merge/SpacesManager.h"
#include "merge/SpeedPanel.h"
#include "merge/TimePropPanel.h"
#include "merge/TouchHelp.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/ContrastTest.h"
#include "services/PlayReports.h"

namespace CompoundInterface {

namespace {
// Without an audio instance the sound is skipped and the action goes on.
void Sound(AudioType t) {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(t);
}
// Can return null, so callers test the result before using it.
ComposeGameController* Controller() {
    return ComposeGameController::Instance_noneCreate();
}
// The same flag is set by ClickStartGame in guide variants 1 and 3; until then the menu and the
// panels stay closed to clicks.
bool TutorialOver() {
    return SaveDataCom::Instance().HaveComputeEnterGame();
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
}  // namespace

// The card's discount is a bonus in percent: 200 with a discount of 50 gives 300. Without an owned
// card the amount comes back unchanged.
double ComposeUIManager::HandleUnitRevenue(double amount) const {
    const BuffCard* card = merge::OwnedIncomeCard(card1List, SaveDataCom::Instance().Card1Level());
    return card ? amount + static_cast<double>(card->discount) * 0.01 * amount : amount;
}

// Takes a gun index counted from 0. The table's price text is multiplied by the gun's own factor
// from BeiList and by the controller's Discount: "1.50K" with factor 1.2 and Discount 1 costs
// 1800. A gun beyond the end of BeiList uses factor 1. A missing table or an index out of range
// gives 0.
double ComposeUIManager::Price(int g) const {
    ComposeGameController* c = Controller();
    if (!c || !c->bowsPool || g < 0 || g >= static_cast<int>(c->bowsPool->allBows.size())) return 0;
    std::vector<double> bei = SaveDataCom::Instance().BeiList().value_or(std::vector<double>{});
    double m = g < static_cast<int>(bei.size()) ? bei[static_cast<std::size_t>(g)] : 1.0;
    return ComposeGameController::GetDouble(c->bowsPool->allBows[static_cast<std::size_t>(g)].planePrice) *
           m * static_cast<double>(c->Discount);
}

// Adds up the guns on the board, then applies the income factor and the owned card. totalMoney
// leaves the speed factor out; it is multiplied in for the label alone, so code that reads
// TotalMoney gets the figure before speed.
void ComposeUIManager::FreshRevenue() {
    SaveDataCom& s = SaveDataCom::Instance();
    ComposeGameController* c = Controller();
    double sum =
        merge::BoardSum(c ? c->bowsPool : nullptr, s.SpaceUseList().value_or(std::vector<int32_t>{}));
    totalMoney = merge::Revenue(sum, s.income(), merge::OwnedIncomeCard(card1List, s.Card1Level()));
    GoldOutputController::TotalMoney = totalMoney;
    SetText(incomeText, ComposeGameController::GetString(totalMoney * s.speed()) + "/s");
}

// The card's percentage is added to the income percentage, not multiplied: an income of 1.5 and a
// card of 50 show ×200%.
void ComposeUIManager::FreshIncome() {
    SaveDataCom& s = SaveDataCom::Instance();
    double v = s.income() * 100.0;
    if (const BuffCard* card = merge::OwnedIncomeCard(card1List, s.Card1Level())) v += card->discount;
    SetText(incomeFactorText, fmt::format("×{:.0f}%", v));
}

void ComposeUIManager::FreshSpeed() {
    SetText(speedText, fmt::format("×{:.0f}%", SaveDataCom::Instance().speed() * 100.0));
}

void ComposeUIManager::FreshCoins() {
    SetText(coinText, ComposeGameController::GetString(SaveDataCom::Instance().CoinsNum()));
}

void ComposeUIManager::FreshDiamond() {
    SetText(diamondText, std::to_string(SaveDataCom::Instance().DiamondNum()));
}

// Picks the gun on offer for the player's highest level, stores it for ClickBuy and redraws price,
// level and button. Without a quick-buy table the old offer stays in place.
void ComposeUIManager::FreshBuyGun() {
    ComposeGameController* c = Controller();
    SaveDataCom& s = SaveDataCom::Instance();
    if (!c || !c->QuickBuyPool || c->QuickBuyPool->quickBuyPools.empty()) return;
    // Levels count from 1 and rows from 0. Levels beyond the table share its last row.
    int rowIndex =
        std::clamp(s.MaxGunLevel() - 1, 0, static_cast<int>(c->QuickBuyPool->quickBuyPools.size()) - 1);
    const QuickBuyData& q = c->QuickBuyPool->quickBuyPools[static_cast<std::size_t>(rowIndex)];
    const std::vector<int>& row = q.coinsBuy;
    if (row.empty()) return;
    // The row lists gun levels from 1, while Price and the stored offer use indices from 0.
    int offer = row[0] - 1;
    for (std::size_t i = 1; i < row.size() && i < biNum.size(); ++i)
        if (Price(row[i] - 1) / biNum[i] <= Price(row[i - 1] - 1) / biNum[i - 1]) offer = row[i] - 1;
    s.SetNowRandomGun(offer);
    double price = Price(offer);
    SetText(gunCostText, ComposeGameController::GetString(price));
    SetText(gunLevelText, "Lv." + std::to_string(q.level));
    // Set together with the label, so GoldOutputController works with the price the player sees.
    GoldOutputController::nowBuyMoney = price;
    // Check tells whether the wallet covers the price; the payment itself is made in ClickBuy.
    ChangeBuyButtonSprite(merge::MergeWallet::Check({.coins = price}) == economy::Outcome::Done);
}

// The button pulses only if the gun is affordable, the tutorial is over and the board has a free
// space. During the tutorial the colour still changes, but the animation is left alone.
void ComposeUIManager::ChangeBuyButtonSprite(bool affordable) {
    buyAffordable = affordable;
    if (!btnBuy) return;
    const bool over = TutorialOver();
    ComposeGameController* c = Controller();
    const bool room = c && c->spacesManager && !c->spacesManager->GetUnoccupied().empty();
    auto* anim = btnBuy->gameObject().GetComponent<engine::Animation>();
    auto* look = btnBuy->gameObject().GetComponent<engine::Image>();
    // Stopping the clip may leave the button at an in-between size, so the scale is set back by
    // hand.
    auto rest = [&] {
        if (anim) anim->Stop();
        btnBuy->transform().setLocalScale({1, 1, 1});
    };
    if (affordable) {
        // This runs on each refresh, and the IsPlaying test keeps the pulse from starting over
        // each time.
        if (over && room && anim && !anim->IsPlaying(BuyButtonClip)) anim->Play(BuyButtonClip);
        if (look) look->setColor(engine::Color::white());
    } else {
        if (look) look->setColor(static_cast<engine::Color>(BuyButtonShort));
        if (over) rest();
    }
    // Covers the case the branches above leave open: affordable, but with no space on the board.
    if (over && !room) rest();
}

// Replaces the 3D model of the selected gun. The old model is destroyed before the lookups, so if
// the gun, its weapon data or its blueprint is missing, the holder is left empty and does not show
// the wrong gun.
void ComposeUIManager::FreshSelectGun() {
    SaveDataCom& s = SaveDataCom::Instance();
    ComposeGameController* c = Controller();
    // SelectGun counts from 1; 0 is treated as the first gun.
    const int index = std::max(s.SelectGun() - 1, 0);
    if (gunImage) gunImage->SetActive(false);
    if (curWeaponModel) engine::Destroy(curWeaponModel.get());
    // Clears the reference, so that HideMianPanelModel finds nothing to switch if no new model
    // follows.
    curWeaponModel = {};
    if (!c || !c->bowsPool || index >= static_cast<int>(c->bowsPool->allBows.size())) return;
    const int weaponId = c->bowsPool->allBows[static_cast<std::size_t>(index)].weaponId;
    auto pd = tarnix::DataService::instance()->gamePredata();
    auto w = pd->weapons().find(weaponId);
    if (w == pd->weapons().end()) return;
    auto* bp = engine::Resources::Load<engine::Blueprint>("Gun3d/" + w->second.name());
    if (!bp) {
        engine::Debug::LogWarning("ComposeUIManager: no gun model Gun3d/" + w->second.name());
        return;
    }
    curWeaponModel = engine::Instantiate(bp, modelHolder ? &modelHolder->transform() : nullptr);
    engine::Transform& t = curWeaponModel->transform();
    // x stays as the blueprint has it; y and z are fixed.
    t.setLocalPosition({t.localPosition().x, 0.313f, 20});
    if (auto* turn = curWeaponModel->GetComponent<TouchHelp>()) {
        // On this screen the model turns by itself and does not follow touches.
        turn->canRotate = false;
        turn->autoRotate = true;
    }
    // A gun changed on another panel stays hidden until that panel lets the main screen show again.
    if (init) curWeaponModel->SetActive(false);
    screens::Trace("UIBlueprintMerge/CompoundMainPanel: gun model " + w->second.name());
}

// Despite the name, true shows the model and false hides it.
void ComposeUIManager::HideMianPanelModel(bool shown) {
    if (curWeaponModel) curWeaponModel->SetActive(shown);
}

// The effect is created on first use and kept, so later calls just switch it on and play it again.
void ComposeUIManager::PlayUpGradeFx() {
    if (!goFx) {
        auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/FX/fx_ui_weapon_light_lizi");
        if (!bp) return;
        goFx = engine::Instantiate(bp, &transform());
        if (fxAnchor) {
            engine::Vector3 p = goFx->transform().position();
            // Takes only the height from the anchor; x and z stay as instantiated.
            goFx->transform().setPosition({p.x, fxAnchor->transform().position().y, p.z});
        }
    }
    goFx->SetActive(true);
    // Includes inactive children, so each particle system under the effect is started.
    for (auto* ps : goFx->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(false);
    Zt::Sound::SoundManager::Instance()->PlaySoundfx(95, false);
    screens::Trace("UIBlueprintMerge/CompoundMainPanel: upgrade effect");
}

// Slides the menu by MenuStep from where it stands now. MenuMoving blocks clicks until the slide
// ends: a click halfway would measure from an in-between position and leave the menu out of place.
void ComposeUIManager::ClickMenu() {
    if (!TutorialOver() || MenuMoving || !menu) return;
    MenuMoving = true;
    Sound(AudioType::Click);
    engine::Transform& t = menu->transform();
    const float to = t.localPosition().x + (MenuIsOpen ? -MenuStep : MenuStep);
    engine::Ref<ComposeUIManager> self(this);
    // MenuIsOpen changes when the slide has finished, so during the slide it still tells the old
    // state. The reference is checked because the screen may be gone by then.
    engine::Tweens::LocalMoveX(t, to, 0.2f).SetTarget(this).OnComplete([self] {
        if (!self) return;
        self->MenuIsOpen = !self->MenuIsOpen;
        self->MenuMoving = false;
        if (self->menuArrow) {
            self->menuArrow->transform().setLocalScale({self->MenuIsOpen ? -1.0f : 1.0f, 1, 1});
            self->menuArrow->transform().setLocalPosition({self->MenuIsOpen ? -5.0f : 0.0f, 0, 0});
        }
    });
}

// Sells the gun chosen by FreshBuyGun. The checks for tutorial step and board space come before
// the payment, so a click that is refused there costs nothing.
void ComposeUIManager::ClickBuy() {
    SaveDataCom& s = SaveDataCom::Instance();
    bool tutorial = !s.HaveComputeEnterGame();
    bool variantA = tarnix::ContrastTest::UseGuide_1() || tarnix::ContrastTest::UseGuide_3();
    if (tutorial) {
        // In the tutorial the click counts at one step only: step 1 for guides 1 and 3, step 2 for
        // guide 2.
        if (variantA && s.GuideStep() != 1) return;
        if (!variantA && tarnix::ContrastTest::UseGuide_2() && s.GuideStep() != 2) return;
    }
    ComposeGameController* c = Controller();
    if (!c || !c->spacesManager || !c->bowsManager) return;
    auto free = c->spacesManager->GetUnoccupied();
    if (free.empty()) {
        Sound(AudioType::BuyFail);
        return;
    }
    int g = s.NowRandomGun();
    // Worked out again from the record and not read from the label.
    double price = Price(g);
    // The payment, the gun on the board and its raised price reach the record in one write.
    SaveDataCom::Batch batch;
    if (merge::MergeWallet::Buy({.coins = price}, {}, "merge buy gun") == economy::Outcome::Done) {
        // After the tutorial AddBow places the gun; during it the gun goes to the first free
        // space.
        if (!tutorial)
            c->bowsManager->AddBow(g, true);
        else
            c->bowsManager->CreatAndInitializeDraggableBow(g, free.front());
        std::vector<double> bei = s.BeiList().value_or(std::vector<double>{});
        if (g >= 0 && g < static_cast<int>(bei.size()) && c->bowsPool &&
            g < static_cast<int>(c->bowsPool->allBows.size())) {
            // Each purchase raises this gun's own factor: with a coefficient of 1.07, a price of
            // 1000 becomes 1070 for the next one. Guns outside BeiList keep their price.
            bei[static_cast<std::size_t>(g)] *=
                c->bowsPool->allBows[static_cast<std::size_t>(g)].planePriceCoefficient;
            s.SetBeiList(bei);
            s.Save();
        }
        Sound(AudioType::StoreBuy);
        screens::Trace(
            fmt::format("merge: bought level {} for {} coins, balance {}", g, price, s.CoinsNum()));
        // Has to follow the new factor and the payment, since the offer, its price and the button
        // colour depend on both.
        FreshBuyGun();
    }
    if (tutorial) {
        // Guides 1 and 3 go from step 1 to 2, the others on to step 3.
        s.SetGuideStep(variantA ? 2 : 3);
        tarnix::PlayReports::GuideStep(s.GuideStep(), "merge tutorial: gun bought");
    }
}

// Guides 1 and 3 need at least step 3, and the battle click then ends their tutorial. Otherwise
// the click is accepted at step 1 and moves to step 2, the step at which guide 2 lets ClickBuy
// through.
void ComposeUIManager::ClickStartGame() {
    SaveDataCom& s = SaveDataCom::Instance();
    if (!s.HaveComputeEnterGame()) {
        if (tarnix::ContrastTest::UseGuide_1() || tarnix::ContrastTest::UseGuide_3()) {
            if (s.GuideStep() < 3) return;
            s.SetHaveComputeEnterGame(true);
        } else {
            if (s.GuideStep() != 1) return;
            s.SetGuideStep(2);
            tarnix::PlayReports::GuideStep(2, "merge tutorial: battle started");
        }
    }
    ComposeGameController* c = Controller();
    int index = std::max(s.SelectGun() - 1, 0);
    if (c && c->bowsPool && index < static_cast<int>(c->bowsPool->allBows.size())) {
        auto* m = morlen::SaveManager::Instance();
        // The gun selected on the board becomes the weapon in use, and it is saved before the
        // battle scene is announced.
        m->playerConfig.weaponInUse = c->bowsPool->allBows[static_cast<std::size_t>(index)].weaponId;
        m->SavePlayerCfg();
        merge::OwnGunWeapon(index);
    }
    screens::Trace("UIBlueprintMerge/CompoundMainPanel: start the battle");
    boardBattle_ = true;
    engine::Messenger::Broadcast("ENTER_BATTLE_SCENE");
}

// Does nothing during the tutorial. Opening the air drop also hides its button and sets
// IsOpenAirDrop, which keeps Update from bringing the button straight back.
void ComposeUIManager::OpenPanel(screens::ComPanelType type) {
    if (!TutorialOver()) return;
    Sound(AudioType::Click);
    screens::PanelManager::Instance()->PushPanel(type, false);
    if (type == screens::ComPanelType::AirDropPanel) {
        if (airDropButton) airDropButton->SetActive(false);
        IsOpenAirDrop = true;
    }
}

// Puts the crate back at its start and lets it drift sideways without end. Needs the positions
// recorded in Start.
void ComposeUIManager::OpenAirDrop() {
    if (!airDropButton) return;
    engine::Transform& t = airDropButton->transform();
    t.setLocalPosition(AirdropInitPos);
    airDropButton->SetActive(true);
    if (auto* crate = airDropButton->GetComponent<AirDrop>()) {
        crate->Reset();
        crate->TrunOnParachute();
        if (crate->box) crate->box->SetActive(true);
    }
    // The tween loops forever, so an earlier one has to be stopped or two would move the same
    // button.
    AirMovetween.Kill();
    AirMovetween = engine::Tweens::LocalMoveX(t, AirdropLastPos.x, 3)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetTarget(airDropButton.get());
}

// Asks for a rating, either from the merge board or on entering the screen, and stops asking once
// IsCoomentSuccess is set. Both ways keep at least 600 seconds between requests.
void ComposeUIManager::OpenCommentPanel(bool fromMerge) {
    SaveDataCom& s = SaveDataCom::Instance();
    if (s.IsCoomentSuccess()) return;
    double d = static_cast<double>(merge::UnixNow()) - s.LastCommentTime();
    if (fromMerge) {
        if (d < 600 || s.MaxGunLevel() != 6) return;
    } else {
        const auto& levels = screens::UIManager::commentLevels;
        int maxLevel = morlen::SaveManager::Instance()->playerConfig.maxLevel;
        auto it = std::find(levels.begin(), levels.end(), maxLevel);
        int k = it == levels.end() ? -1 : static_cast<int>(it - levels.begin());
        // The level reached must be in the list, at or after the stored index. With levels 3, 8,
        // 15 and index 1, level 8 passes and level 3 does not.
        if (k == -1 || k < s.CommentLevelIndex()) return;
        // A listed level reached too early uses up a turn: the index moves on without a request,
        // and at the end of the list asking stops for good.
        if (d < 600) {
            if (s.CommentLevelIndex() >= static_cast<int>(levels.size()) - 1)
                s.SetIsCoomentSuccess(true);
            else
                s.SetCommentLevelIndex(s.CommentLevelIndex() + 1);
            return;
        }
    }
    // Start reads this to hold back the offline income panel when the rating panel has just been
    // opened.
    isComposestTrigger = true;
    screens::PanelManager::Instance()->PushPanel(screens::ComPanelType::EvaluationPanel, false);
}

// Shows the time left as minutes and seconds, 125 as 02:05, and "x5" when no boost runs. It only
// reads LastSpeedTime; the value is lowered elsewhere.
engine::Routine ComposeUIManager::SpeedCountdown() {
    SaveDataCom& s = SaveDataCom::Instance();
    // This exit sends no events. Start's listener answers FreshSpeedTime by starting the routine
    // again, so a broadcast here would go round in circles.
    if (!(s.LastSpeedTime() > 0)) {
        SetText(speedTimeText, "x5");
        co_return;
    }
    while (true) {
        int left = static_cast<int>(s.LastSpeedTime());
        SetText(speedTimeText, fmt::format("{:02}:{:02}", left / 60, left % 60));
        if (s.LastSpeedTime() <= 0) {
            SetText(speedTimeText, "x5");
            ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeedTime);
            // The end of the boost changes the speed factor in the income label, so that has to be
            // redrawn too.
            ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
            co_return;
        }
        co_yield nullptr;
    }
}

void ComposeUIManager::Awake() {
    IsOpenAirDrop = false;
    if (ComposeGameController* c = Controller()) {
        c->composeUIManager = this;
        c->recyleButtonImage = recycleButton;
    }
}

// Order matters here: the cards are copied before the income figures are drawn, the listeners are
// attached before the countdown starts, and the rating request comes before the offline income.
void ComposeUIManager::Start() {
    SaveDataCom& s = SaveDataCom::Instance();
    int maxLevel = morlen::SaveManager::Instance()->playerConfig.maxLevel;
    engine::Messenger::Broadcast("ON_PLAY_INTERSTITIAL", maxLevel, s.MaxGunLevel());
    ComposeGameController* c = Controller();
    // FreshRevenue, FreshIncome and HandleUnitRevenue work on this copy; without a controller it
    // is empty and no card bonus applies.
    card1List = c ? c->card1List : std::vector<BuffCard>{};

    engine::Ref<ComposeUIManager> self(this);
    // Unset buttons are skipped. The handler holds a checked reference, so a click after the
    // screen is gone does nothing, and listeners_ keeps the subscription.
    auto bind = [&](engine::Ref<engine::Button>& b, auto fn) {
        if (b)
            listeners_ += b->onClick.AddListener([self, fn] {
                if (self) fn(*self.get());
            });
    };
    using P = screens::ComPanelType;
    bind(btnBuy, [](ComposeUIManager& m) { m.ClickBuy(); });
    bind(btnStart, [](ComposeUIManager& m) { m.ClickStartGame(); });
    bind(btnShop, [](ComposeUIManager& m) { m.OpenPanel(P::StorePanel); });
    bind(btnSpeed, [](ComposeUIManager& m) { m.OpenPanel(P::SpeedPanel); });
    bind(btnWheel, [](ComposeUIManager& m) { m.OpenPanel(P::RotateWheelPanel); });
    bind(btnGift, [](ComposeUIManager& m) { m.OpenPanel(P::TimePropPanel); });
    // The menu's panels slide the menu back behind them.
    bind(btnSettings, [](ComposeUIManager& m) {
        m.OpenPanel(P::SettingPanel);
        if (m.MenuIsOpen) m.ClickMenu();
    });
    bind(btnSignIn, [](ComposeUIManager& m) {
        m.OpenPanel(P::SignInPanel);
        if (m.MenuIsOpen) m.ClickMenu();
    });
    bind(btnMission, [](ComposeUIManager& m) {
        m.OpenPanel(P::MissionPanel);
        if (m.MenuIsOpen) m.ClickMenu();
    });
    bind(btnMenu, [](ComposeUIManager& m) { m.ClickMenu(); });
    bind(btnAirDrop, [](ComposeUIManager& m) { m.OpenPanel(P::AirDropPanel); });
    bind(btnChange, [](ComposeUIManager& m) { m.OpenPanel(P::SelectPanel); });

    // Ties an event without arguments to a refresh method, with the same check on the screen.
    auto on = [&](ComEventTypeEnum e, void (ComposeUIManager::*fn)()) {
        listeners_ += ComEventCenter::Listen<>(e, EventCallBack<>([self, fn] {
                                                   if (self) (self.get()->*fn)();
                                               }));
    };
    on(ComEventTypeEnum::FreshDiamond, &ComposeUIManager::FreshDiamond);
    on(ComEventTypeEnum::FreshCoins, &ComposeUIManager::FreshCoins);
    on(ComEventTypeEnum::FreshIncome, &ComposeUIManager::FreshIncome);
    on(ComEventTypeEnum::FreshSpeed, &ComposeUIManager::FreshSpeed);
    on(ComEventTypeEnum::FreshRevenue, &ComposeUIManager::FreshRevenue);
    on(ComEventTypeEnum::FreshBuyGun, &ComposeUIManager::FreshBuyGun);
    on(ComEventTypeEnum::OpenAirDrop, &ComposeUIManager::OpenAirDrop);
    on(ComEventTypeEnum::FreshSelectGun, &ComposeUIManager::FreshSelectGun);
    on(ComEventTypeEnum::PlayUpGradeFx, &ComposeUIManager::PlayUpGradeFx);
    listeners_ += ComEventCenter::Listen<bool>(ComEventTypeEnum::HideMianPanelModel,
                                               EventCallBack<bool>([self](bool shown) {
                                                   if (self) self->HideMianPanelModel(shown);
                                               }));
    // Recorded before the crate first moves, because OpenAirDrop returns it to this point each
    // time.
    if (airDropButton) AirdropInitPos = airDropButton->transform().localPosition();
    if (airDropEnd) AirdropLastPos = airDropEnd->transform().localPosition();
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::FreshSpeedTime, EventCallBack<>([self] {
                                               if (!self) return;
                                               // Stops the old countdown first, so two routines do
                                               // not write the same label.
                                               if (self->speedCountdown_)
                                                   self->StopCoroutine(self->speedCountdown_);
                                               self->speedCountdown_ =
                                                   self->StartCoroutine(self->SpeedCountdown());
                                           }));
    listeners_ += ComEventCenter::Listen<bool>(ComEventTypeEnum::ChangeBuyButtonSprite,
                                               EventCallBack<bool>([self](bool a) {
                                                   if (self) self->ChangeBuyButtonSprite(a);
                                               }));
    listeners_ +=
        ComEventCenter::Listen<bool>(ComEventTypeEnum::setRedPoint, EventCallBack<bool>([self](bool shown) {
                                         if (!self) return;
                                         if (self->redPoint1) self->redPoint1->SetActive(shown);
                                         if (self->redPoint2) self->redPoint2->SetActive(shown);
                                     }));
    listeners_ += ComEventCenter::Listen<int>(
        ComEventTypeEnum::addRewardParPanel, EventCallBack<int>([](int coins) {
            // 1 asks for coins, anything else for diamonds.
            if (ComposeGameController* ctl = Controller()) ctl->isCoins = coins == 1;
            screens::PanelManager::Instance()->PushPanel(screens::ComPanelType::RewardPanel, false);
        }));
    listeners_ += ComEventCenter::Listen<bool>(ComEventTypeEnum::OpenCommentPanel,
                                               EventCallBack<bool>([self](bool fromMerge) {
                                                   if (self) self->OpenCommentPanel(fromMerge);
                                               }));

    // maxLevel counts from 0 for display: 4 shows as Level.5.
    SetText(levelText, "Level." + std::to_string(maxLevel + 1));
    // The first model has to be made while init is still false, since FreshSelectGun hides models
    // created after that.
    if (!init) {
        FreshSelectGun();
        init = true;
    }
    FreshRevenue();
    FreshDiamond();
    FreshCoins();
    FreshIncome();
    FreshSpeed();
    FreshBuyGun();
    if (!s.HaveComputeEnterGame())
        screens::PanelManager::Instance()->PushPanel(screens::ComPanelType::TutorialPanel, false);
    // On tall screens the model is moved down by ModelDrop.
    if (engine::Screen::height() >= TallScreen && modelHolder) {
        engine::Vector3 p = modelHolder->transform().localPosition();
        modelHolder->transform().setLocalPosition({p.x, p.y - ModelDrop, p.z});
    }
    speedCountdown_ = StartCoroutine(SpeedCountdown());
    OpenCommentPanel(false);
    // Runs on the first entry to the main screen, because the static flag set below outlives this
    // object. It is passed over if the rating panel was just requested, so the two panels do not
    // open together.
    if (!isComposestTrigger && !screens::UIManager::InitEnterMainPanel && c) c->ComputeOfflineTime();
    screens::UIManager::InitEnterMainPanel = true;
}

// Offers an air drop from gun level 10 on, once more than 600 seconds have passed since
// ParachuteShowTime. The event switches the button on, and the activeSelf test then keeps it from
// being sent again each frame.
void ComposeUIManager::Update() {
    SaveDataCom& s = SaveDataCom::Instance();
    if (s.MaxGunLevel() >= 10 && !IsOpenAirDrop && airDropButton && !airDropButton->activeSelf() &&
        merge::UnixNow() - s.ParachuteShowTime() > 600)
        ComEventCenter::Broadcast(ComEventTypeEnum::OpenAirDrop);
}

void ComposeUIManager::OnApplicationQuit() {
    // The stamp has to come before the save, or the quit time would miss this write.
    if (ComposeGameController* c = Controller()) c->StampQuitTime();
    SaveManagerCom::Save();
}

}  // namespace CompoundInterface

// Ties field names to members. The code above tests these references before using them, so an
// unset widget loses its own function while the rest of the screen still works.
ENGINE_COMPONENT_TYPES(ComposeUIManager) {
    using CompoundInterface::ComposeUIManager;
    engine::ComponentTypes::Define<ComposeUIManager>("ComposeUIManager")
        .Base<engine::Component>()
        .Field("coinText", &ComposeUIManager::coinText)
        .Field("diamondText", &ComposeUIManager::diamondText)
        .Field("incomeText", &ComposeUIManager::incomeText)
        .Field("incomeFactorText", &ComposeUIManager::incomeFactorText)
        .Field("speedText", &ComposeUIManager::speedText)
        .Field("levelText", &ComposeUIManager::levelText)
        .Field("gunCostText", &ComposeUIManager::gunCostText)
        .Field("gunLevelText", &ComposeUIManager::gunLevelText)
        .Field("speedTimeText", &ComposeUIManager::speedTimeText)
        .Field("freeAddText", &ComposeUIManager::freeAddText)
        .Field("btnBuy", &ComposeUIManager::btnBuy)
        .Field("gunImage", &ComposeUIManager::gunImage)
        .Field("modelHolder", &ComposeUIManager::modelHolder)
        .Field("fxAnchor", &ComposeUIManager::fxAnchor)
        .Field("menu", &ComposeUIManager::menu)
        .Field("menuArrow", &ComposeUIManager::menuArrow)
        .Field("btnMenu", &ComposeUIManager::btnMenu)
        .Field("airDropEnd", &ComposeUIManager::airDropEnd)
        .Field("btnStart", &ComposeUIManager::btnStart)
        .Field("btnShop", &ComposeUIManager::btnShop)
        .Field("btnSpeed", &ComposeUIManager::btnSpeed)
        .Field("btnWheel", &ComposeUIManager::btnWheel)
        .Field("btnGift", &ComposeUIManager::btnGift)
        .Field("btnSettings", &ComposeUIManager::btnSettings)
        .Field("btnSignIn", &ComposeUIManager::btnSignIn)
        .Field("btnMission", &ComposeUIManager::btnMission)
        .Field("btnAirDrop", &ComposeUIManager::btnAirDrop)
        .Field("btnChange", &ComposeUIManager::btnChange)
        .Field("btnFreeAdd", &ComposeUIManager::btnFreeAdd)
        .Field("airDropButton", &ComposeUIManager::airDropButton)
        .Field("redPoint1", &ComposeUIManager::redPoint1)
        .Field("redPoint2", &ComposeUIManager::redPoint2)
        .Field("recycleButton", &ComposeUIManager::recycleButton);
}
