#include "economy/WeaponPanels.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "data/DataService.h"
#include "data/LevelRows.h"
#include "data/Player.h"
#include "data/WeaponRows.h"
#include "economy/AdRewardPanel.h"
#include "economy/Purchase.h"
#include "economy/RewardedAd.h"
#include "economy/ScreenEffects.h"
#include "economy/WeaponShowContrl.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"
#include "frame/splash/UIEnum.h"
#include "game/GameRandom.h"
#include "game/UiSteps.h"
#include "screens/AnimWidgets.h"
#include "screens/MainScreen.h"
#include "screens/Panels.h"
#include "screens/PracticeMainPanel.h"
#include "screens/Tips.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace pd = tarnix::data;

namespace {
tarnix::Player& P() {
    return tarnix::Player::instance();
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
using game::ui::Say;
template <class T>
T* Open(const std::string& path, engine::Transform* parent = nullptr) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(path);
    if (!bp) return nullptr;
    engine::GameObject* go = engine::Instantiate(bp, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

// --- cells and tabs

void WeaponItemUI::Start() {
    engine::Ref<WeaponItemUI> me(this);
    if (btn)
        listeners_ += btn->onClick.AddListener([me] {
            if (me) me->OnClick();
        });
    ShowWeaponState();
}

namespace {
void NameShown(const engine::Ref<engine::Text>& name, bool on) {
    if (name) name->gameObject().SetActive(on);
}
// The grade's letter sprite, none for a grade outside C..SSS.
engine::Sprite* GradeSprite(pd::WeaponGrade grade) {
    static const char* letters[] = {"C", "B", "A", "S", "SS", "SSS"};
    const int g = static_cast<int>(grade);
    if (g < 0 || g > 5) {
        engine::Debug::LogError(">>>>>>>>没有这个等级枪");
        return nullptr;
    }
    return engine::Resources::Load<engine::Sprite>(fmt::format("{}/{}", "Weapon/WeaponLevel", letters[g]));
}
void SetSprite(const engine::Ref<engine::Image>& image, engine::Sprite* sprite) {
    if (!image || !sprite) return;
    image->setSprite(sprite);
    image->SetNativeSize();
}
}  // namespace

void WeaponItemUI::SetCurrencyKind(const pd::Weapon& w) {
    if (screens::UIManager::IsAdRewardWeapon(weaponId) && !P().IsWeaponOwn(weaponId)) {
        NameShown(nameTxt, true);
        Say(nameTxt, "Watch video");
        return;
    }
    engine::Sprite* kind = nullptr;
    std::string text = std::to_string(w.price());
    switch (w.currentcytype()) {
        case pd::Coin:
            kind = img_Coin.get();
            break;
        case pd::Dollar:
            kind = img_Dollar.get();
            text = Global::CurrencyScaleConversion(w.price());
            break;
        case pd::Diamond:
            kind = img_Diamond.get();
            break;
        case pd::RewardAdView:
            kind = img_Ad.get();
            text = fmt::format("{}/{}", std::min(P().rewardAdViews(), w.price()), w.price());
            break;
        default:
            break;
    }
    if (currencyKind && kind) currencyKind->setSprite(kind);
    Say(weaponPriceTxt, text);
}

void WeaponItemUI::ShowWeaponState() {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    Say(nameTxt, w->name());
    Show(price, false);
    Show(equip, false);
    Show(newSign, false);
    NameShown(nameTxt, false);
    Show(Unlock, false);
    SetSprite(weaponIcon, engine::Resources::Load<engine::Sprite>("WeaponIcon/" + std::to_string(weaponId)));
    SetCurrencyKind(*w);
    Say(unlockInfo, tarnix::WeaponRows::CardUnlockText(*w));
    if (weaponLevel) SetSprite(weaponLevel, GradeSprite(w->grade()));
    if (P().IsWeaponInUse(weaponId)) {
        Show(equip, true);
        NameShown(nameTxt, true);
        return;
    }
    const pd::WeaponState s = WeaponStateOf(weaponId);
    if (screens::UIManager::IsAdRewardWeapon(weaponId)) {
        if (s == pd::Own)
            NameShown(nameTxt, true);
        else
            Show(newSign, false);
        return;
    }
    switch (s) {
        case pd::Own:
            NameShown(nameTxt, true);
            break;
        case pd::InStock:
            // New until the player has looked at it once.
            if (engine::PlayerPrefs::HasKey(w->name()))
                Show(newSign, engine::PlayerPrefs::GetInt(w->name()) != 1);
            Show(price, true);
            if (w->currentcytype() == pd::RewardAdView) Show(newSign, P().rewardAdViews() >= w->price());
            OnADCooling();
            break;
        case pd::Inactive:
            Show(Unlock, true);
            break;
        default:
            break;
    }
}

void WeaponItemUI::OnClick() {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    Zt::Sound::SoundManager::Instance()->Play("SE_CHANGEWEAPON", 2, false, 1);
    if (engine::PlayerPrefs::HasKey(w->name()) && !screens::UIManager::IsAdRewardWeapon(weaponId) &&
        engine::PlayerPrefs::GetInt(w->name()) != 1 && WeaponStateOf(weaponId) == pd::InStock) {
        Show(newSign, false);
        Show(price, true);
        Show(Unlock, false);
    }
    if (shop) shop->Select(*this);
}

void WeaponItemUI::OnADCooling() {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w || !mask || WeaponStateOf(weaponId) != pd::InStock || w->currentcytype() != pd::RewardAdView ||
        !screens::UIManager::IsAdCountDown)
        return;
    const float left = screens::UIManager::CoolingTime();
    mask->setFillAmount(left / screens::UIManager::mFT);
    engine::Ref<engine::Image> m = mask;
    engine::Tweens::Float(left / screens::UIManager::mFT, 0, left,
                          [m](float v) {
                              if (m) m->setFillAmount(v);
                          })
        .SetEase(engine::Ease::Linear)
        .SetTarget(mask.get());
    screens::Trace(fmt::format("UnPack/ShopPanel: cell {} count-down mask from {:.2f} over {:.1f} s",
                               weaponId, left / screens::UIManager::mFT, left));
}

void WeaponItemUI::ResetCurretInfo() {
    const pd::Weapon* w = WeaponDesign(weaponId);
    NameShown(nameTxt, false);
    Show(price, false);
    Show(equip, false);
    Show(Unlock, false);
    if (!w) return;
    if (w->currentcytype() == pd::RewardAdView)
        Say(weaponPriceTxt, fmt::format("{}/{}", std::min(P().rewardAdViews(), w->price()), w->price()));
    if (P().IsWeaponInUse(weaponId)) {
        NameShown(nameTxt, true);
        Show(equip, true);
        return;
    }
    const pd::WeaponState s = WeaponStateOf(weaponId);
    if (screens::UIManager::IsAdRewardWeapon(weaponId)) {
        NameShown(nameTxt, s == pd::Own);
        return;
    }
    NameShown(nameTxt, s == pd::Own);
    Show(price, s == pd::InStock);
    Show(Unlock, s == pd::Inactive);
}

void WeaponTypeManager::WeaponShopInit(WeaponShopPanel& shop, pd::WeaponType type) {
    for (auto& c : cells)
        if (c) c->gameObject().SetActive(false);
    shown = type;
    auto& list = typeList[type];
    if (list.empty())
        for (int32_t id : WeaponShowContrl::TabWeapons(type)) {
            auto* cell = Open<WeaponItemUI>(CellPath, content.get());
            if (!cell) break;
            cell->gameObject().SetActive(false);
            cell->gameObject().setName(std::to_string(id));
            cell->weaponId = id;
            cell->shop = engine::Ref<WeaponShopPanel>(&shop);
            list.emplace_back(cell);
        }
    WeaponItemUI* pick = nullptr;
    for (auto& c : list) {
        if (!c) continue;
        c->ResetCurretInfo();
        if (!pick || P().IsWeaponInUse(c->weaponId)) pick = c.get();
    }
    cells = list;
    if (pick) shop.Select(*pick);
    StopCoroutine(reveal_);
    reveal_ = StartCoroutine(ShowCells(list));
}

engine::Routine WeaponTypeManager::ShowCells(std::vector<engine::Ref<WeaponItemUI>> list) {
    for (auto& c : list) {
        if (c) c->gameObject().SetActive(true);
        co_yield nullptr;
    }
    screens::Trace(fmt::format("UnPack/ShopPanel: {} cells shown, one per frame", list.size()));
}

// --- purchase result and tip

namespace {
void PlayTip(const engine::Ref<engine::Animation>& ani, const std::string& clip) {
    if (ani && !ani->isPlaying() && ani->GetState(clip)) ani->Play(clip);
}
}  // namespace

void PurchaseTip::OnCoinInsufficient(pd::CurrencyType currency) {
    if (!ani) return;
    switch (currency) {
        case pd::Coin:
        case pd::Dollar:
            shownText = "NO ENOUGH COINS";
            break;
        case pd::Diamond:
            shownText = "NO ENOUGH DIAMONDS";
            break;
        default:
            shownText = "PLEASE TRY AGAIN LATER";
    }
    Say(tipTxt, "");
    Say(tipTxt, shownText);
    gameObject().SetActive(true);
    PlayTip(ani, tipsShopAni);
}

void PurchaseTip::TipsOfNoAd() {
    shownText = "PLEASE TRY AGAIN LATER";
    Say(tipTxt, shownText);
    gameObject().SetActive(true);
    PlayTip(ani, tipsEnterAni);
}

void PurchaseTip::TipsOfDrawing() {
    shownText = "IN THE DRAWINGS";
    Say(tipTxt, shownText);
    gameObject().SetActive(true);
    PlayTip(ani, tipsEnterAni);
}

void PurchaseSuccess::Start() {
    fx::UseShopCamera(*this);
    engine::Ref<PurchaseSuccess> me(this);
    if (btnClose)
        listeners_ += btnClose->onClick.AddListener([me] {
            if (me) me->OnClose();
        });
    if (BtnPurchase)
        listeners_ += BtnPurchase->onClick.AddListener([me] {
            if (me) me->OnPurchaseClick();
        });
    if (purchase)
        listeners_ += purchase->onClick.AddListener([me] {
            if (!me) return;
            if (me->isWinPanel)
                me->OnGetWeapon();
            else
                me->OnPurchase();
        });
}

void PurchaseSuccess::OnGetWeapon() {
    if (P().IsWeaponOwn(weaponId)) {
        Grant g;
        g.equip = weaponId;
        Purchase::Give(g, Purchase::ForWeapon);
    }
    Zt::Sound::SoundManager::Instance()->Play("SE_CHANGEWEAPON", 2, false, 1);
    screens::Trace(fmt::format("{}: weapon {} taken in hand", Path, weaponId));
    Close();
}

void PurchaseSuccess::OnClose() {
    if (backpackPanelMgr && backpackPanelMgr->curItemUI) backpackPanelMgr->curItemUI->OnReceiveWeapon();
    Close();
}

void PurchaseSuccess::OnPurchase() {
    if (shopPanel) shopPanel->OnClikEquipOrPurchase();
    if (backpackPanelMgr && backpackPanelMgr->curItemUI) backpackPanelMgr->curItemUI->OnPurchaseAndEquip();
    Close();
}

void PurchaseSuccess::ShowForPrice(int32_t weapon, bool isLevel10) {
    OnShow(weapon, WeaponUnlockType::RewardBox);
    const pd::Weapon* w = WeaponDesign(weapon);
    if (BtnPurchase) BtnPurchase->gameObject().SetActive(w != nullptr);
    // A prize not paid yet is not taken in hand.
    if (purchase) purchase->gameObject().SetActive(!w);
    if (btnClose) btnClose->gameObject().SetActive(!isLevel10 || !w);
    if (w) Say(TxtPurchase, Global::CurrencyScaleConversion(w->price()));
}

PurchaseSuccess* PurchaseSuccess::OfferForPrice(int32_t weapon, bool isLevel10,
                                                std::function<void()> closed) {
    auto* screen = Open<PurchaseSuccess>(Path);
    if (!screen) {
        if (closed) closed();
        return nullptr;
    }
    screen->onClose = std::move(closed);
    screen->isWinPanel = true;
    screen->ShowForPrice(weapon, isLevel10);
    return screen;
}

void PurchaseSuccess::OnPurchaseClick() {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    // The won weapon is paid in dollars whatever its shop currency.
    Grant g;
    g.weapons = {weaponId};
    const Outcome o = Purchase::Buy(Cost{.dollars = w->price()}, g, Purchase::ForWeapon);
    if (o == Outcome::TooPoor) {
        if (!NoEnoughCoin) NoEnoughCoin = engine::Ref<PurchaseTip>(Open<PurchaseTip>(TipPath));
        if (NoEnoughCoin) NoEnoughCoin->OnCoinInsufficient(w->currentcytype());
        return;
    }
    if (o != Outcome::Done) return;
    ShowUnlockAnim();
    if (BtnPurchase) BtnPurchase->gameObject().SetActive(false);
    if (purchase) purchase->gameObject().SetActive(true);
    if (btnClose) btnClose->gameObject().SetActive(true);
}

void PurchaseSuccess::ShowUnlockAnim() {
    Show(RewardRoot, true);
    const float length = fx::PlayClip(RewardAnim, "GainWeaponClipAni", Path);
    Zt::Sound::SoundManager::Instance()->Play("SE_CLASSIC_RESULT_WIN", 2, false, 1);
    engine::Ref<PurchaseSuccess> me(this);
    // The steps outlive the screen; each does nothing once it is gone.
    auto at = [me](float seconds, std::function<void()> step) {
        return tarnix::Game::DelayedCall(
            [me, step = std::move(step)] {
                if (me) step();
            },
            seconds);
    };
    auto sound = [](const char* name) {
        return [name] { Zt::Sound::SoundManager::Instance()->Play(name, 2, false, 1); };
    };
    at(0.15f, sound("SE_OPEN_BOX"));
    at(0.55f, sound("UI_TIMERACE_ENTRYFEE"));
    delayLtd_ = at(1.75f, [me] {
        Zt::Sound::SoundManager::Instance()->Play("enemy_slide_07s_05", 2, false, 1);
        Show(me->FrameImage, true);
        if (auto* run = me->FrameImage ? me->FrameImage->GetComponent<screens::FrameAnim>() : nullptr) {
            run->PlayAnimation();
            screens::Trace(
                fmt::format("{}: the unlock picture run of {} pictures plays", Path, run->AnimationAmount()));
        }
    });
    at(2.3f, sound("UI_TURN_OUT"));
    tweenLtd_ = at(length, [me] {
        Show(me->RewardRoot, false);
        if (me->btnClose) me->btnClose->gameObject().SetActive(true);
        fx::PlayClip(me->OpenAnim, "GainWeaponAni", Path);
        Zt::Sound::SoundManager::Instance()->Play("UI_LEVELUP", 2, false, 1);
        me->PlaySettleFx();
    });
}

void PurchaseSuccess::PlaySettleFx() {
    fx::DestroyMirrored(rightFx_, go_fx_left, go_fx_right);
    rightFx_ = fx::PlayMirrored(goFx, Path, go_fx_left, go_fx_right);
}

void PurchaseSuccess::OnDestroy() {
    fx::DestroyMirrored(rightFx_, go_fx_left, go_fx_right);
}

void PurchaseSuccess::OnShow(int32_t weapon, WeaponUnlockType type) {
    weaponId = weapon;
    const pd::Weapon* w = WeaponDesign(weapon);
    if (!w) return;
    switch (type) {
        case WeaponUnlockType::Shop:
            ShowUnlockAnim();
            break;
        case WeaponUnlockType::RewardBox:
            Show(RewardRoot, false);
            break;
        case WeaponUnlockType::Normal:
            Show(RewardRoot, false);
            PlaySettleFx();
            break;
    }
    engine::Sprite* picture =
        engine::Resources::Load<engine::Sprite>("Weapon/WeaponDiagram/" + std::to_string(weapon));
    SetSprite(currWeapon, picture);
    SetSprite(RewardIcon, picture);
    if (mLevel && mLevel->sprite()) {
        engine::Sprite* letter = GradeSprite(w->grade());
        SetSprite(mLevel, letter);
        SetSprite(RewardLevel, letter);
        if (RewardBg) {
            const int g = static_cast<int>(w->grade());
            const int shown = g == pd::A ? 0 : (g == pd::C || g == pd::B) ? 1 : g <= pd::SSS ? 2 : -1;
            auto& bg = RewardBg->transform();
            for (int i = 0; i < bg.childCount(); ++i) bg.GetChild(i)->gameObject().SetActive(i == shown);
        }
    }
    Say(weaponName, w->name());
    const std::string full = std::to_string(w->maxfragmentcount());
    Say(RewardTxt, full + " / " + full);
    const bool rifle = w->weapontype() == pd::Riflt, shotgun = w->weapontype() == pd::Shotgun;
    Show(goPropertyRiflt, rifle);
    Show(goPropertyShotGun, shotgun);
    if (rifle) {
        Say(prepareSpeedRatioText, fmt::format("{}s", w->displaypreparespeed()));
        Say(bulletSpeedRatioText, fmt::format("{}m/s", w->displaybulletspeed()));
        Say(magnificationRatioText, fmt::format("+{}%", w->displayscopefov()));
    } else if (shotgun) {
        // A shotgun carries its chamber capacity in the bullet speed and its range in the scope's field.
        Say(chamberCapacityText, std::to_string(w->displaybulletspeed()));
        Say(attackRangeText, fmt::format("+{}%", w->displayscopefov()));
    } else {
        engine::Debug::Log("can not found this type of weapon");
    }
    // Each animation plays its own clip as the screen shows.
    if (mainAni && mainAni->clip()) fx::PlayClip(mainAni, mainAni->clip()->name(), Path);
    Zt::Sound::SoundManager::Instance()->Play("SE_CLASSIC_RESULT_WIN", 2, false, 1);
    if (ani && ani->clip()) fx::PlayClip(ani, ani->clip()->name(), Path);
}

void PurchaseSuccess::Close() {
    tarnix::Game::CancelCall(tweenLtd_);
    tarnix::Game::CancelCall(delayLtd_);
    auto done = std::move(onClose);
    engine::Destroy(&gameObject());
    if (done) done();
}

// --- the shop

void WeaponShopPanel::Start() {
    engine::Ref<WeaponShopPanel> me(this);
    if (equip_purchase)
        listeners_ += equip_purchase->onClick.AddListener([me] {
            if (me) me->OnClikEquipOrPurchase();
        });
    if (btn_Back)
        listeners_ += btn_Back->onClick.AddListener([me] {
            if (!me) return;
            screens::ReloadMap();
            engine::Destroy(&me->gameObject());
        });
    for (WeaponTypeTab* tab : gameObject().GetComponentsInChildren<WeaponTypeTab>(true)) {
        if (!tab->btn) continue;
        const auto type = static_cast<pd::WeaponType>(tab->weaponType);
        listeners_ += tab->btn->onClick.AddListener([me, type] {
            if (me && me->typeManager) me->typeManager->WeaponShopInit(*me, type);
        });
    }
    ShowBalances();
    if (typeManager) typeManager->WeaponShopInit(*this, pd::Riflt);
}

void WeaponShopPanel::OnEnable() {
    screens::UIManager::isEnterShop = true;
    engine::Messenger::Broadcast("UI_OPEN", tarnix::UIEnum::Store);
}

void WeaponShopPanel::OnDisable() {
    screens::UIManager::isEnterShop = false;
    engine::Messenger::Broadcast("UI_CLOSE", tarnix::UIEnum::Store);
}

void WeaponShopPanel::ShowBalances() {
    Say(diamondTxt, std::to_string(P().diamonds()));
    Say(dollarTxt, Global::CurrencyScaleConversion(P().dollars()));
}

void WeaponShopPanel::Select(WeaponItemUI& cell) {
    if (mWeapon && mWeapon.get() != &cell) Show(mWeapon->choice, false);
    Show(cell.choice, true);
    mWeapon = engine::Ref<WeaponItemUI>(&cell);
    currWeapon = WeaponDesign(cell.weaponId);
    if (!currWeapon) return;
    price = currWeapon->price();
    Say(currChioseWeapon, currWeapon->name());
    if (currWeapon->currentcytype() == pd::RewardAdView)
        Say(purchaseTxt, fmt::format("{}/{}", std::min(P().rewardAdViews(), price), price));
    else
        Say(purchaseTxt, std::to_string(price));
    SetCurrSkinState(cell.weaponId);
}

std::string WeaponShopPanel::UnlockConditionText(const pd::Weapon& weapon) {
    return "    LV " + std::to_string(weapon.id() == 16 ? 25 : weapon.unlocklevel());
}

void WeaponShopPanel::SetCurrSkinState(int32_t weaponId) {
    // A new selection ends the last one's unlock clip and its pending reveal.
    revealFor_ = -1;
    if (animation && animation->IsPlaying(UnlockClip)) {
        if (auto* state = animation->GetState(UnlockClip)) {
            state->setTime(0);
            animation->Sample();
            state->setEnabled(false);
        }
        animation->Stop(UnlockClip);
    }
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (w) Say(unlockCondition, UnlockConditionText(*w));
    for (auto* go : {&equipImage, &equipedImage, &goPurchase, &StayTunedFor, &unlocking, &adCountDown})
        Show(*go, false);
    Show(unlockPoint, true);
    const ShopActionArea area = ShopActionFor(weaponId);
    switch (area.action) {
        case ShopAction::Equipped:
            Show(equipedImage, true);
            break;
        case ShopAction::Equip:
            Show(equipImage, true);
            break;
        case ShopAction::UnlockThenPurchase: {
            // Shown once: the lock opens, then the purchase button comes.
            Show(unlocking, true);
            const float length = fx::PlayClip(animation, UnlockClip, "UnPack/ShopPanel");
            if (w) engine::PlayerPrefs::SetInt(w->name(), 1);
            revealFor_ = weaponId;
            engine::Ref<WeaponShopPanel> me(this);
            const bool countDown = area.adCountDown;
            engine::Tweens::DelayedCall(length / 1.2f, [me, weaponId, countDown] {
                if (!me || me->revealFor_ != weaponId) return;
                me->revealFor_ = -1;
                Show(me->unlocking, false);
                Show(me->goPurchase, true);
                Show(me->adCountDown, countDown);
                screens::Trace(
                    fmt::format("UnPack/ShopPanel: weapon {} unlocked, its purchase shown", weaponId));
            }).SetTarget(this);
            break;
        }
        case ShopAction::Purchase:
            Show(goPurchase, true);
            Show(adCountDown, area.adCountDown);
            break;
        case ShopAction::Locked:
            Show(unlocking, true);
            break;
        case ShopAction::StayTuned:
            Show(StayTunedFor, true);
            break;
        case ShopAction::AdRewardGet:
            break;
    }
}

void WeaponShopPanel::Equip() {
    if (!currWeapon) return;
    Grant g;
    g.equip = currWeapon->id();
    Purchase::Give(g, Purchase::ForWeapon);
    Show(equipImage, false);
    Show(equipedImage, true);
    Show(goPurchase, false);
    if (typeManager)
        for (auto& c : typeManager->cells)
            if (c) c->ResetCurretInfo();
}

void WeaponShopPanel::OnClikEquipOrPurchase() {
    if (!currWeapon) return;
    const int32_t id = currWeapon->id();
    const pd::WeaponState s = WeaponStateOf(id);
    if (s == pd::Own) {
        if (!P().IsWeaponInUse(id)) Equip();
    } else if (s == pd::InStock && currWeapon->iscommon()) {
        OnClickPurchase(currWeapon->currentcytype());
    }
    if (mWeapon) mWeapon->ResetCurretInfo();
}

void WeaponShopPanel::OnClickPurchase(pd::CurrencyType currency) {
    if (!currWeapon || (currency != pd::Dollar && currency != pd::Diamond)) return;
    const int32_t id = currWeapon->id();
    lastOutcome = Purchase::BuyWeapon(id, Purchase::ForWeapon);
    if (lastOutcome == Outcome::TooPoor) {
        TipOfNoEnoughCoin();
        return;
    }
    if (lastOutcome != Outcome::Done) return;
    ShowBalances();
    Show(goPurchase, false);
    Show(equipImage, true);
    OnPurchaseSuccess(id);
}

void WeaponShopPanel::OnPurchaseSuccess(int32_t weaponId) {
    IsOpenUnlockView = true;
    purchaseSuss = engine::Ref<PurchaseSuccess>(Open<PurchaseSuccess>(PurchaseSuccess::Path));
    if (purchaseSuss) {
        engine::Ref<WeaponShopPanel> me(this);
        purchaseSuss->shopPanel = me;
        purchaseSuss->onClose = [me] {
            if (me) me->IsOpenUnlockView = false;
        };
        purchaseSuss->OnShow(weaponId);
    }
    tarnix::PmzExt::LogWeaponPurchase(tarnix::Pmz::instance(), weaponId);
}

void WeaponShopPanel::TipOfNoEnoughCoin() {
    if (!NoEnoughCoin) NoEnoughCoin = engine::Ref<PurchaseTip>(Open<PurchaseTip>(TipPath));
    if (NoEnoughCoin && currWeapon) NoEnoughCoin->OnCoinInsufficient(currWeapon->currentcytype());
}

// --- attribute upgrades

void WeaponAttributeItem::Awake() {
    if (!btnAd && go_btn_Ad)
        btnAd = engine::Ref<engine::Button>(go_btn_Ad->GetComponentInChildren<engine::Button>(true));
}

void WeaponAttributeItem::Start() {
    engine::Ref<WeaponAttributeItem> me(this);
    if (btnUpgrade)
        listeners_ += btnUpgrade->onClick.AddListener([me] {
            if (me) me->Upgrade(false);
        });
    if (btnAd)
        listeners_ += btnAd->onClick.AddListener([me] {
            if (me) me->PlayAd();
        });
    Refresh();
}

namespace {
// The battle menu a row sits on; the standalone rows have none.
screens::PracticeMainPanel* MenuOf(const engine::Component& row) {
    for (const engine::Transform* t = &row.transform(); t; t = t->parent())
        if (auto* menu = t->gameObject().GetComponent<screens::PracticeMainPanel>()) return menu;
    return nullptr;
}
}  // namespace

void WeaponAttributeItem::Update() {
    engine::GameObject* ad = go_btn_Ad ? go_btn_Ad.get() : btnAd ? &btnAd->gameObject() : nullptr;
    if (!ad || !ad->activeInHierarchy()) return;
    curTime += engine::Time::deltaTime();
    if (curTime <= timer) return;
    curTime = 0;
    if (btnAnimation && btnAnimation->GetState(AdBtnClip)) {
        btnAnimation->Rewind(AdBtnClip);
        btnAnimation->Play(AdBtnClip);
    }
    screens::Trace(fmt::format("UnPack/WeaponAttributes: row {} ad button plays {}", properOrder, AdBtnClip));
}

void WeaponAttributeItem::OnSetAdState(bool show) {
    if (screens::PracticeMainPanel* menu = MenuOf(*this))
        if (!menu->curWeapon || !P().IsUpgradeWeapon(menu->curWeapon->id())) return;
    engine::GameObject* up = go_btn_Upgrade ? go_btn_Upgrade.get()
                             : btnUpgrade   ? &btnUpgrade->gameObject()
                                            : nullptr;
    engine::GameObject* ad = go_btn_Ad ? go_btn_Ad.get() : btnAd ? &btnAd->gameObject() : nullptr;
    if (up) up->SetActive(!show);
    if (ad) ad->SetActive(show);
    isShowAdBtn = show;
    if (!show) {
        curTime = 0;
        if (btnAnimation) btnAnimation->Stop();
    }
}

void WeaponAttributeItem::Refresh() {
    const auto order = static_cast<pd::PropertyOrder>(properOrder);
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& rows = design->weaponpropertiesdatas();
    auto it = rows.find(P().GetWeaponProperty(order));
    const bool more = it != rows.end() && it->second.nextproid() > 0;
    Show(onUpgarde, more);
    Show(onUpgradeComplete, !more);
    Say(price, more ? "$" + std::to_string(it->second.costgold()) : "");
    if (it == rows.end()) return;
    const int lit = more ? it->second.plevel() : 0;
    for (std::size_t i = 0; i < mTransList.size(); ++i)
        if (mTransList[i] && mTransList[i]->childCount() > 0)
            mTransList[i]->GetChild(0)->gameObject().SetActive(static_cast<int>(i) < lit);
    SetPropertyType(it->second.ptype());
    if (more) RefreshTipState();
    screens::Trace(fmt::format(
        "UnPack/WeaponAttributes: row {} {} level {}{}", properOrder,
        descriptionText ? descriptionText->text() : "", it->second.plevel(),
        more ? fmt::format(", ${}{}", it->second.costgold(), GetCostTipState() ? " (affordable)" : "")
             : ", complete"));
}

void WeaponAttributeItem::SetPropertyType(pd::WeaponProperType type) {
    static const std::map<pd::WeaponProperType,
                          std::pair<const char*, engine::Ref<engine::Sprite> WeaponAttributeItem::*>>
        kinds = {{pd::WeaponBaseAttack, {"Attack", &WeaponAttributeItem::damage}},
                 {pd::ShootSpeedRate, {"Speed", &WeaponAttributeItem::shootSpeed}},
                 {pd::ClipNumber, {"Clip", &WeaponAttributeItem::clip}},
                 {pd::ChangeClipSpeed, {"Reload", &WeaponAttributeItem::reloadSpeed}}};
    if (auto k = kinds.find(type); k != kinds.end()) {
        if (propertyImg && (this->*(k->second.second)))
            propertyImg->setSprite((this->*(k->second.second)).get());
        // The landscape layout keeps the blueprint's word.
        if (!screens::UIManager::isHorizontalVersion) Say(descriptionText, k->second.first);
    }
    if (propertyImg) propertyImg->SetNativeSize();
}

bool WeaponAttributeItem::GetCostTipState() const {
    const int32_t id = P().GetWeaponProperty(static_cast<pd::PropertyOrder>(properOrder));
    if (id < 1) return false;
    auto design = tarnix::DataService::instance()->gamePredata();
    auto it = design->weaponpropertiesdatas().find(id);
    return it != design->weaponpropertiesdatas().end() && it->second.nextproid() > 0 &&
           P().coins() >= it->second.costgold();
}

void WeaponAttributeItem::RefreshTipState() {
    const bool affordable = GetCostTipState();
    Show(tip, affordable);
    if (btnImg) {
        engine::Sprite* bg = affordable ? btnBgBlue.get() : btnBgGray.get();
        if (bg) btnImg->setSprite(bg);
    }
    if (btnArrow)
        btnArrow->setColor(affordable ? engine::Color(1, 1, 1, 1)
                                      : engine::Color(164 / 255.0f, 164 / 255.0f, 180 / 255.0f, 1));
}

void WeaponAttributeItem::Upgrade(bool byAd) {
    lastOutcome = UpgradeAttribute(static_cast<pd::PropertyOrder>(properOrder), byAd);
    if (lastOutcome == Outcome::Done)
        Zt::Sound::SoundManager::Instance()->Play("UI_TIMERACE_ENTRYFEE", 2, false, 1);
    Refresh();
}

namespace {
// The shared tip bar's no-ad words, when the bar is there.
void NoAdTip() {
    if (screens::UITips* tips = screens::UIManager::uiTips.get())
        tips->PlayAnimation(screens::TipType::NoAds);
}
}  // namespace

void WeaponAttributeItem::PlayAd() {
    if (isAdPaly || (goLoading && goLoading->activeSelf())) return;
    isAdPaly = true;
    // The loading look, or the play look back with the button free again.
    auto loading = [this](bool on) {
        Show(goLoading, on);
        Show(goPlay, !on);
        if (btnAd) btnAd->setInteractable(!on);
    };
    loading(true);
    AdRequest r;
    r.times = TimesOf("WeaponAttributeItem");
    // The step is the reward: granted once, also when the row is gone meanwhile.
    const auto order = static_cast<pd::PropertyOrder>(properOrder);
    r.grant = [order] { UpgradeAttribute(order, true); };
    r.onResult = [this, loading](bool success) {
        loading(false);
        if (success) {
            Zt::Sound::SoundManager::Instance()->Play("UI_TIMERACE_ENTRYFEE", 2, false, 1);
            tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "KP_LEVELUP");
        } else {
            NoAdTip();
        }
        isAdPaly = false;
        Refresh();
        if (!success) return;
        OnSetAdState(false);
        // The menu follows the free step as it follows a paid one.
        if (screens::PracticeMainPanel* menu = MenuOf(*this)) menu->FollowUpgrade();
    };
    r.onGiveUp = [this, loading] {
        loading(false);
        NoAdTip();
        isAdPaly = false;
    };
    if (!RewardedAd::Start(*this, std::move(r))) {
        isAdPaly = false;
        loading(false);
    }
}

// --- the backpack

void BackpackItemUI::Start() {
    engine::Ref<BackpackItemUI> me(this);
    auto wire = [&](engine::Ref<engine::Button>& b, void (BackpackItemUI::*fn)()) {
        if (b)
            listeners_ += b->onClick.AddListener([me, fn] {
                if (me) (me.get()->*fn)();
            });
    };
    wire(btn, &BackpackItemUI::OnSelectWeapon);
    wire(btn_Equip, &BackpackItemUI::OnEquip);
    wire(btn_RnadomAd, &BackpackItemUI::OnClickRandomAd);
    if (btn_Purchase)
        listeners_ += btn_Purchase->onClick.AddListener([me] {
            if (me)
                if (auto* panel = me->Panel()) panel->OnPurchase(me->weaponId);
        });
    if (btn_ByAd)
        listeners_ += btn_ByAd->onClick.AddListener([me] {
            if (!me || !screens::UIManager::IsOpenAdRewardFun()) return;
            if (auto* panel = me->Panel()) panel->OnAdRewardClick(me->weaponId);
        });
    const bool cn = Global::isCnVersion();
    Show(equip_CN, cn);
    Show(equip_EN, !cn);
    Refresh();
}

void BackpackItemUI::OnSelect(const engine::Ref<engine::GameObject>& x) {
    Show(go_Equip, false);
    Show(go_Puechase, false);
    Show(go_RandomAd, false);
    if (curSelectBg && curSelectBg != x) Show(curSelectBg, false);
    Show(x, true);
    curSelectBg = x;
}

std::string BackpackItemUI::Shows() const {
    const std::pair<const char*, const engine::Ref<engine::GameObject>*> parts[] = {
        {"common_notGain", &common_notGain},
        {"common_gain", &common_gain},
        {"select_notGain", &select_notGain},
        {"select_gain", &select_gain},
        {"acquired", &acquired},
        {"AdColleting", &AdColleting},
        {"equipLogo", &equipLogo},
        {"go_Equip", &go_Equip},
        {"equip_EN", &equip_EN},
        {"equip_CN", &equip_CN},
        {"go_Puechase", &go_Puechase},
        {"go_ByAd", &go_ByAd},
        {"btn_lock", &btn_lock},
        {"btn_unlock", &btn_unlock},
        {"go_RandomAd", &go_RandomAd}};
    std::string out;
    for (const auto& [name, go] : parts)
        if (*go && (*go)->activeInHierarchy()) out += (out.empty() ? "" : " ") + std::string(name);
    return out;
}

BackpackPanelMgr* BackpackItemUI::Panel() {
    return gameObject().GetComponentInParent<BackpackPanelMgr>();
}

void BackpackItemUI::Refresh() {
    look = BackpackCellLook(weaponId);
    Say(stateTxt, CellLookName(look));
    Show(equipLogo, look == CellLook::Equipped);
    const pd::Weapon* w = WeaponDesign(weaponId);
    const bool got = look == CellLook::Equipped || look == CellLook::Got;
    Show(common_gain, got);
    Show(common_notGain, !got);
    Show(acquired, got);
    Show(AdColleting, look == CellLook::AdPriceNotGot);
    if (got && w) Say(text_weaponName, w->name());
    // The selected cell keeps its highlight in the look of its state; before any cell is selected the
    // equipped one wears it.
    BackpackPanelMgr* owner = Panel();
    const bool selected = owner && owner->preItem.get() == this;
    if (selected || (look == CellLook::Equipped && owner && !owner->preItem)) {
        Show(got ? select_notGain : select_gain, false);
        Show(got ? select_gain : select_notGain, true);
        curSelectBg = got ? select_gain : select_notGain;
    } else {
        Show(select_gain, false);
        Show(select_notGain, false);
        curSelectBg = {};
    }
    if (w) {
        Say(nameTxt, w->name());
        SetSprite(weaponLevel, GradeSprite(w->grade()));
        SetSprite(weaponIcon, engine::Resources::Load<engine::Sprite>("Weapon/WeaponDiagram/" +
                                                                      std::to_string(weaponId)));
    }
    const int32_t most = w ? w->maxfragmentcount() : 0, have = P().GetFragmentCounts(weaponId);
    Show(collecting, look == CellLook::Collecting);
    Show(collected, look == CellLook::Complete);
    if (look == CellLook::Collecting) {
        Say(text_collecting, fmt::format("{}/{}", have, most));
        if (collectingSlider)
            collectingSlider->SetValueWithoutNotify(
                most > 0 ? static_cast<float>(have) / static_cast<float>(most) : 0);
    } else if (look == CellLook::Complete) {
        Say(text_collected, fmt::format("{}/{}", most, most));
    }
    // The day's weapon wears the offer's badge while it is not the selected cell.
    if (BackpackPanelMgr* panel = Panel())
        Show(go_randomAd,
             panel->adWeapon == weaponId && look == CellLook::Collecting && panel->preItem.get() != this);
    CheckCompoundState();
}

void BackpackItemUI::CheckCompoundState() {
    const pd::Weapon* w = WeaponDesign(weaponId);
    Show(redPoint, w && WeaponStateOf(weaponId) == pd::InStock && P().dollars() >= w->price());
}

void BackpackItemUI::ResetPreItem() {
    Show(go_Equip, false);
    Show(go_Puechase, false);
    Show(go_ByAd, false);
    Show(go_RandomAd, false);
    Show(select_notGain, false);
    Show(select_gain, false);
    curSelectBg = {};
    BackpackPanelMgr* panel = Panel();
    Show(go_randomAd, panel && panel->adWeapon == weaponId && look == CellLook::Collecting);
}

void BackpackItemUI::OnClickRandomAd() {
    if (loading && loading->activeSelf()) return;
    Show(loading, true);
    Show(watchVideo, false);
    if (loading)
        engine::Tweens::LocalRotateAxis(loading->transform(), engine::Axis::Z, -36000, 100.0f,
                                        engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetTarget(loading.get());
    auto done = [this] {
        Show(loading, false);
        Show(watchVideo, true);
        if (loading) engine::Tweens::Kill(loading.get());
    };
    AdRequest r;
    r.times = {AdLook::Spinner, 5, 3, false};
    r.fake = true;
    // The fragments, the view and today's mark are the reward: once, also after the panel closed.
    const int32_t id = weaponId;
    r.grant = [id] {
        CreditDayAd(id);
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "ENTER");
    };
    r.onResult = [this, done](bool success) {
        done();
        if (success)
            OnPlayAdComplete();
        else
            tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "ENTER");
    };
    r.onGiveUp = [this, done] {
        done();
        screens::Trace(
            fmt::format("{}: weapon {} fragment ad: no ad came", BackpackPanelMgr::Path, weaponId));
    };
    screens::Trace(fmt::format("{}: weapon {} fragment ad asked", BackpackPanelMgr::Path, weaponId));
    RewardedAd::Start(*this, std::move(r));
}

void BackpackItemUI::OnPlayAdComplete() {
    if (BackpackPanelMgr* panel = Panel()) panel->adWeapon = -1;
    Show(go_RandomAd, false);
    Show(go_randomAd, false);
    Refresh();
    screens::Trace(fmt::format("{}: weapon {} fragments {} after the ad", BackpackPanelMgr::Path, weaponId,
                               P().GetFragmentCounts(weaponId)));
}

void BackpackItemUI::OnSelectWeapon() {
    BackpackPanelMgr* panel = Panel();
    if (panel && panel->preItem.get() == this) return;
    Zt::Sound::SoundManager::Instance()->Play("SE_CHANGEWEAPON", 2, false, 1);
    if (panel) {
        if (panel->preItem) panel->preItem->ResetPreItem();
        panel->preItem = engine::Ref<BackpackItemUI>(this);
        panel->curItemUI = engine::Ref<BackpackItemUI>(this);
    }
    ResetPreItem();
    Refresh();
    const pd::Weapon* w = WeaponDesign(weaponId);
    switch (look) {
        case CellLook::Got:
            Show(go_Equip, true);
            break;
        case CellLook::Complete:
            Show(go_Puechase, true);
            if (w) Say(price, std::to_string(w->price()));
            break;
        case CellLook::AdPriceNotGot: {
            // The lock while the ad-price weapons screen is closed to the player.
            const bool open = screens::UIManager::IsOpenAdRewardFun();
            Show(go_ByAd, true);
            Show(btn_lock, !open);
            Show(btn_unlock, open);
            break;
        }
        case CellLook::Collecting:
            // The day's weapon offers its fragments for an ad; they are paid once the ad is watched.
            if (panel && panel->adWeapon == weaponId) {
                Say(fragmentCount, fmt::format("x{}", DayAdFragments(weaponId)));
                Show(go_randomAd, false);
                Show(go_RandomAd, true);
                screens::Trace(fmt::format("{}: weapon {} offers x{} fragments for an ad",
                                           BackpackPanelMgr::Path, weaponId, DayAdFragments(weaponId)));
            }
            break;
        default:
            break;
    }
    screens::Trace(
        fmt::format("{}: cell {} selected ({})", BackpackPanelMgr::Path, weaponId, CellLookName(look)));
    screens::Trace(fmt::format("{}: cell {} shows {}", BackpackPanelMgr::Path, weaponId, Shows()));
    if (panel) {
        panel->OnModelDisplay(weaponId);
        panel->ShowWeaponInfo(weaponId);
    }
}

void BackpackItemUI::OnEquip() {
    if (WeaponStateOf(weaponId) != pd::Own || P().IsWeaponInUse(weaponId)) return;
    Zt::Sound::SoundManager::Instance()->Play("SE_CHANGEWEAPON", 2, false, 1);
    Grant g;
    g.equip = weaponId;
    Purchase::Give(g, Purchase::ForWeapon);
    Show(go_Equip, false);
    screens::Trace(fmt::format("{}: weapon {} equipped", BackpackPanelMgr::Path, weaponId));
    if (auto* panel = Panel()) panel->Refresh();
}

void BackpackItemUI::OnReceiveWeapon() {
    Refresh();
    Show(go_Puechase, false);
    Show(go_Equip, look == CellLook::Got);
}

void BackpackItemUI::OnPurchaseAndEquip() {
    Refresh();
    Show(go_Puechase, false);
    OnEquip();
}

void BackpackPanelMgr::Start() {
    engine::Ref<BackpackPanelMgr> me(this);
    auto tab = [&](engine::Ref<engine::Button>& b, pd::WeaponType type) {
        if (b)
            listeners_ += b->onClick.AddListener([me, type] {
                if (me) me->ShowType(type);
            });
    };
    tab(btn_Riflt, pd::Riflt);
    tab(btn_Shotgun, pd::Shotgun);
    if (btn_Close)
        listeners_ += btn_Close->onClick.AddListener([me] {
            if (!me) return;
            screens::ReloadMap();
            engine::Destroy(&me->gameObject());
        });
    if (btn_Tip)
        listeners_ += btn_Tip->onClick.AddListener([me] {
            if (me) me->OnClickTip();
        });
    // The scene's shop camera draws the panel and its model when there is one; else the panel's own camera.
    if (auto* shopCam = engine::GameObject::Find("CameraShop")) {
        mCamera = engine::Ref<engine::Camera>(shopCam->GetComponent<engine::Camera>());
        if (auto* canvas = GetComponent<engine::Canvas>(); canvas && mCamera)
            canvas->setWorldCamera(mCamera.get());
    }
    Say(diamondTxt, std::to_string(P().diamonds()));
    Say(dollarTxt, Global::CurrencyScaleConversion(P().dollars()));
    // The day's pick, unless it is an ad-price weapon, whose cell never carries the fragment offer.
    adWeapon = DayAdWeapon([](int n) { return GameRandom::Get().Range(0, n); });
    if (adWeapon != -1 && screens::UIManager::HasAdRewardPrice(adWeapon)) adWeapon = -1;
    if (adWeapon != -1) screens::Trace(fmt::format("{}: the day's fragment weapon is {}", Path, adWeapon));
    ShowType(pd::Riflt);
}

void BackpackPanelMgr::OnModelDisplay(int32_t weaponId) {
    if (currDispaly) engine::Destroy(currDispaly.get());
    currDispaly = {};
    auto* bp = engine::Resources::Load<engine::Blueprint>(ModelPath + std::to_string(weaponId));
    if (!bp) return;
    engine::GameObject* model = engine::Instantiate(bp, modelRoot ? modelRoot.get() : &transform());
    currDispaly = engine::Ref<engine::GameObject>(model);
    engine::Camera* cam = mCamera ? mCamera.get() : modelCamera.get();
    if (cam) cam->transform().LookAt(model->transform());
    screens::Trace(fmt::format("{}: model {}{} under {}, seen by camera {}", Path, ModelPath, weaponId,
                               modelRoot ? modelRoot->gameObject().name() : gameObject().name(),
                               cam ? cam->gameObject().name() : "none"));
}

void BackpackPanelMgr::ShowType(pd::WeaponType type) {
    if (type == shown) return;
    for (auto& c : cells)
        if (c) c->gameObject().SetActive(false);
    auto& list = typeList[type];
    if (list.empty())
        for (int32_t id : WeaponShowContrl::TabWeapons(type)) {
            auto* cell = Open<BackpackItemUI>(CellPath, content.get());
            if (!cell) break;
            cell->gameObject().setName(std::to_string(id));
            cell->weaponId = id;
            // Four to a row, in show order.
            const int i = static_cast<int>(list.size());
            cell->transform().setLocalPosition({-360.0f + 240.0f * static_cast<float>(i % 4),
                                                360.0f - 280.0f * static_cast<float>(i / 4), 0});
            list.emplace_back(cell);
        }
    for (auto& c : list)
        if (c) c->gameObject().SetActive(true);
    cells = list;
    shown = type;
    // The type's weapon in use is selected first, else its first weapon.
    const int32_t inUse = P().GetWeaponInUse(type);
    engine::Ref<BackpackItemUI> first;
    for (auto& c : cells)
        if (c && c->weaponId == inUse) first = c;
    if (!first && !cells.empty()) first = cells.front();
    if (first) {
        first->Refresh();
        first->OnSelectWeapon();
    }
    Refresh();
}

void BackpackPanelMgr::OnPurchase(int32_t weaponId) {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    if (WeaponStateOf(weaponId) != pd::InStock) {
        lastOutcome = Outcome::Locked;
        return;
    }
    Cost c;
    c.dollars = w->price();
    Grant g;
    g.weapons = {weaponId};
    lastOutcome = Purchase::Buy(c, g, Purchase::ForWeapon);
    if (lastOutcome == Outcome::TooPoor) {
        if (!NoEnoughCoin)
            NoEnoughCoin = engine::Ref<PurchaseTip>(Open<PurchaseTip>(PurchaseSuccess::TipPath));
        // The words of the weapon's own currency, though dollars are what was short.
        if (NoEnoughCoin) NoEnoughCoin->OnCoinInsufficient(w->currentcytype());
        return;
    }
    if (lastOutcome != Outcome::Done) return;
    Say(dollarTxt, Global::CurrencyScaleConversion(P().dollars()));
    screens::Trace(fmt::format("{}: weapon {} bought for {} dollars, {} left", Path, weaponId, w->price(),
                               P().dollars()));
    purchaseSuss = engine::Ref<PurchaseSuccess>(Open<PurchaseSuccess>(PurchaseSuccess::Path));
    if (purchaseSuss) {
        purchaseSuss->backpackPanelMgr = engine::Ref<BackpackPanelMgr>(this);
        // The model gives way to the result screen and comes back when it closes.
        engine::Ref<BackpackPanelMgr> me(this);
        purchaseSuss->onClose = [me] {
            if (me && me->currDispaly) me->currDispaly->SetActive(true);
        };
        purchaseSuss->OnShow(weaponId, WeaponUnlockType::Shop);
        if (currDispaly) currDispaly->SetActive(false);
    }
    tarnix::PmzExt::LogWeaponPurchase(tarnix::Pmz::instance(), weaponId);
    if (preItem) preItem->ResetPreItem();
    preItem = {};
    Refresh();
}

void BackpackPanelMgr::PropertiesShow(bool isRifle) {
    Show(rifleProperties, isRifle);
    Show(riflePropertiesTxt, isRifle);
    Show(shotGunProperties, !isRifle);
    Show(shotGunPropertiesTxt, !isRifle);
}

void BackpackPanelMgr::ShowWeaponInfo(int32_t weaponId) {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    auto bar = [](engine::Ref<engine::Slider>& s, int steps) {
        if (s) s->SetValueWithoutNotify(static_cast<float>(steps) / 10);
    };
    Say(curWeaponName, w->name());
    PropertiesShow(w->weapontype() == pd::Riflt);
    std::string shown;
    if (w->weapontype() == pd::Riflt) {
        const int a = bars::PrepareSpeed(w->displaypreparespeed()),
                  b = bars::BulletSpeed(w->displaybulletspeed()), c = bars::ScopeFov(w->displayscopefov());
        Say(prepareSpeedRatioText, fmt::format("{}s", w->displaypreparespeed()));
        Say(bulletSpeedRatioText, fmt::format("{}m/s", w->displaybulletspeed()));
        Say(magnificationRatioText, fmt::format("+{}%", w->displayscopefov()));
        bar(prepareSlider, a);
        bar(bulletSlider, b);
        bar(magnificationSlider, c);
        shown = fmt::format("{}s {}m/s +{}%, bars {} {} {}", w->displaypreparespeed(),
                            w->displaybulletspeed(), w->displayscopefov(), a, b, c);
    } else if (w->weapontype() == pd::Shotgun) {
        const int a = bars::CartridgeCapacity(w->displaybulletspeed()),
                  b = bars::AttackRange(w->displayscopefov());
        Say(cartridgeCapacityTxt, std::to_string(w->displaybulletspeed()));
        Say(attackRangeTxt, fmt::format("+{}%", w->displayscopefov()));
        bar(cartridgeSlider, a);
        bar(attackRangeSlider, b);
        shown = fmt::format("{} +{}%, bars {} {}", w->displaybulletspeed(), w->displayscopefov(), a, b);
    }
    if (!shown.empty()) screens::Trace(fmt::format("{}: {} {}", Path, w->name(), shown));
}

void BackpackPanelMgr::OnClickTip() {
    if (!tip) return;
    tip->SetActive(!tip->activeSelf());
    if (btn_Tip && btn_Tip->transform().childCount() > 1)
        btn_Tip->transform().GetChild(1)->gameObject().SetActive(tip->activeSelf());
}

void BackpackPanelMgr::OnAdRewardClick(int32_t weaponId) {
    engine::Destroy(&gameObject());
    if (auto* panel = Open<AdRewardPanel>(AdRewardPanel::Path)) panel->OnShow(weaponId);
}

bool BackpackPanelMgr::Check(pd::WeaponType type) const {
    auto it = typeList.find(type);
    if (it == typeList.end()) return false;
    for (const auto& c : it->second) {
        if (!c) continue;
        const pd::Weapon* w = WeaponDesign(c->weaponId);
        if (w && WeaponStateOf(c->weaponId) == pd::InStock && w->price() <= P().dollars()) return true;
    }
    return false;
}

void BackpackPanelMgr::Refresh() {
    if (typeList.empty()) return;
    Show(point_rifle, Check(pd::Riflt));
    Show(point_shotGun, Check(pd::Shotgun));
    for (auto& [type, list] : typeList)
        for (auto& c : list)
            if (c) c->Refresh();
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(WeaponPanels) {
    using namespace economy;
    engine::ComponentTypes::Define<WeaponItemUI>("WeaponItemUI")
        .Base<engine::Component>()
        .Field("btn", &WeaponItemUI::btn)
        .Field("choice", &WeaponItemUI::choice)
        .Field("equip", &WeaponItemUI::equip)
        .Field("nameTxt", &WeaponItemUI::nameTxt)
        .Field("unlockInfo", &WeaponItemUI::unlockInfo)
        .Field("weaponPriceTxt", &WeaponItemUI::weaponPriceTxt)
        .Field("price", &WeaponItemUI::price)
        .Field("Unlock", &WeaponItemUI::Unlock)
        .Field("newSign", &WeaponItemUI::newSign)
        .Field("currencyKind", &WeaponItemUI::currencyKind)
        .Field("weaponLevel", &WeaponItemUI::weaponLevel)
        .Field("weaponIcon", &WeaponItemUI::weaponIcon)
        .Field("img_Coin", &WeaponItemUI::img_Coin)
        .Field("img_Dollar", &WeaponItemUI::img_Dollar)
        .Field("img_Diamond", &WeaponItemUI::img_Diamond)
        .Field("img_Ad", &WeaponItemUI::img_Ad)
        .Field("mask", &WeaponItemUI::mask);
    engine::ComponentTypes::Define<WeaponTypeTab>("WeaponTypeTab")
        .Base<engine::Component>()
        .Field("btn", &WeaponTypeTab::btn)
        .Field("weaponType", &WeaponTypeTab::weaponType);
    engine::ComponentTypes::Define<WeaponTypeManager>("WeaponTypeManager")
        .Base<engine::Component>()
        .Field("content", &WeaponTypeManager::content);
    engine::ComponentTypes::Define<PurchaseTip>("PurchaseTip")
        .Base<engine::Component>()
        .Field("tipTxt", &PurchaseTip::tipTxt)
        .Field("ani", &PurchaseTip::ani);
    engine::ComponentTypes::Define<PurchaseSuccess>("PurchaseSuccess")
        .Base<engine::Component>()
        .Field("weaponName", &PurchaseSuccess::weaponName)
        .Field("btnClose", &PurchaseSuccess::btnClose)
        .Field("purchase", &PurchaseSuccess::purchase)
        .Field("currWeapon", &PurchaseSuccess::currWeapon)
        .Field("mLevel", &PurchaseSuccess::mLevel)
        .Field("RewardIcon", &PurchaseSuccess::RewardIcon)
        .Field("RewardLevel", &PurchaseSuccess::RewardLevel)
        .Field("RewardBg", &PurchaseSuccess::RewardBg)
        .Field("mainAni", &PurchaseSuccess::mainAni)
        .Field("ani", &PurchaseSuccess::ani)
        .Field("RewardAnim", &PurchaseSuccess::RewardAnim)
        .Field("OpenAnim", &PurchaseSuccess::OpenAnim)
        .Field("RewardRoot", &PurchaseSuccess::RewardRoot)
        .Field("FrameImage", &PurchaseSuccess::FrameImage)
        .Field("goFx", &PurchaseSuccess::goFx)
        .Field("BtnPurchase", &PurchaseSuccess::BtnPurchase)
        .Field("TxtPurchase", &PurchaseSuccess::TxtPurchase)
        .Field("RewardTxt", &PurchaseSuccess::RewardTxt)
        .Field("goPropertyRiflt", &PurchaseSuccess::goPropertyRiflt)
        .Field("goPropertyShotGun", &PurchaseSuccess::goPropertyShotGun)
        .Field("prepareSpeedRatioText", &PurchaseSuccess::prepareSpeedRatioText)
        .Field("bulletSpeedRatioText", &PurchaseSuccess::bulletSpeedRatioText)
        .Field("magnificationRatioText", &PurchaseSuccess::magnificationRatioText)
        .Field("chamberCapacityText", &PurchaseSuccess::chamberCapacityText)
        .Field("attackRangeText", &PurchaseSuccess::attackRangeText);
    engine::ComponentTypes::Define<WeaponShopPanel>("WeaponShopPanel")
        .Base<engine::Component>()
        .Field("btn_Back", &WeaponShopPanel::btn_Back)
        .Field("equip_purchase", &WeaponShopPanel::equip_purchase)
        .Field("StayTunedFor", &WeaponShopPanel::StayTunedFor)
        .Field("goPurchase", &WeaponShopPanel::goPurchase)
        .Field("equipImage", &WeaponShopPanel::equipImage)
        .Field("equipedImage", &WeaponShopPanel::equipedImage)
        .Field("unlocking", &WeaponShopPanel::unlocking)
        .Field("adCountDown", &WeaponShopPanel::adCountDown)
        .Field("purchaseTxt", &WeaponShopPanel::purchaseTxt)
        .Field("currChioseWeapon", &WeaponShopPanel::currChioseWeapon)
        .Field("dollarTxt", &WeaponShopPanel::dollarTxt)
        .Field("diamondTxt", &WeaponShopPanel::diamondTxt)
        .Field("typeManager", &WeaponShopPanel::typeManager)
        .Field("unlockPoint", &WeaponShopPanel::unlockPoint)
        .Field("unlockCondition", &WeaponShopPanel::unlockCondition)
        .Field("animation", &WeaponShopPanel::animation);
    engine::ComponentTypes::Define<WeaponAttributeItem>("WeaponAttributeItem")
        .Base<engine::Component>()
        .Field("btnUpgrade", &WeaponAttributeItem::btnUpgrade)
        .Field("btnAd", &WeaponAttributeItem::btnAd)
        .Field("go_btn_Upgrade", &WeaponAttributeItem::go_btn_Upgrade)
        .Field("go_btn_Ad", &WeaponAttributeItem::go_btn_Ad)
        .Field("goPlay", &WeaponAttributeItem::goPlay)
        .Field("btnAnimation", &WeaponAttributeItem::btnAnimation)
        .Field("timer", &WeaponAttributeItem::timer)
        .Field("onUpgarde", &WeaponAttributeItem::onUpgarde)
        .Field("onUpgradeComplete", &WeaponAttributeItem::onUpgradeComplete)
        .Field("goLoading", &WeaponAttributeItem::goLoading)
        .Field("price", &WeaponAttributeItem::price)
        .Field("properOrder", &WeaponAttributeItem::properOrder)
        .Field("mTransList", &WeaponAttributeItem::mTransList)
        .Field("damage", &WeaponAttributeItem::damage)
        .Field("shootSpeed", &WeaponAttributeItem::shootSpeed)
        .Field("clip", &WeaponAttributeItem::clip)
        .Field("reloadSpeed", &WeaponAttributeItem::reloadSpeed)
        .Field("btnBgBlue", &WeaponAttributeItem::btnBgBlue)
        .Field("btnBgGray", &WeaponAttributeItem::btnBgGray)
        .Field("propertyImg", &WeaponAttributeItem::propertyImg)
        .Field("btnImg", &WeaponAttributeItem::btnImg)
        .Field("btnArrow", &WeaponAttributeItem::btnArrow)
        .Field("descriptionText", &WeaponAttributeItem::descriptionText)
        .Field("tip", &WeaponAttributeItem::tip);
    engine::ComponentTypes::Define<BackpackItemUI>("BackpackItemUI")
        .Base<engine::Component>()
        .Field("btn", &BackpackItemUI::btn)
        .Field("btn_Equip", &BackpackItemUI::btn_Equip)
        .Field("btn_Purchase", &BackpackItemUI::btn_Purchase)
        .Field("btn_ByAd", &BackpackItemUI::btn_ByAd)
        .Field("collecting", &BackpackItemUI::collecting)
        .Field("collected", &BackpackItemUI::collected)
        .Field("text_collecting", &BackpackItemUI::text_collecting)
        .Field("text_collected", &BackpackItemUI::text_collected)
        .Field("collectingSlider", &BackpackItemUI::collectingSlider)
        .Field("weaponLevel", &BackpackItemUI::weaponLevel)
        .Field("weaponIcon", &BackpackItemUI::weaponIcon)
        .Field("go_randomAd", &BackpackItemUI::go_randomAd)
        .Field("go_RandomAd", &BackpackItemUI::go_RandomAd)
        .Field("loading", &BackpackItemUI::loading)
        .Field("watchVideo", &BackpackItemUI::watchVideo)
        .Field("btn_RnadomAd", &BackpackItemUI::btn_RnadomAd)
        .Field("fragmentCount", &BackpackItemUI::fragmentCount)
        .Field("price", &BackpackItemUI::price)
        .Field("go_Equip", &BackpackItemUI::go_Equip)
        .Field("go_Puechase", &BackpackItemUI::go_Puechase)
        .Field("go_ByAd", &BackpackItemUI::go_ByAd)
        .Field("redPoint", &BackpackItemUI::redPoint)
        .Field("equipLogo", &BackpackItemUI::equipLogo)
        .Field("stateTxt", &BackpackItemUI::stateTxt)
        .Field("common_notGain", &BackpackItemUI::common_notGain)
        .Field("common_gain", &BackpackItemUI::common_gain)
        .Field("select_notGain", &BackpackItemUI::select_notGain)
        .Field("select_gain", &BackpackItemUI::select_gain)
        .Field("acquired", &BackpackItemUI::acquired)
        .Field("AdColleting", &BackpackItemUI::AdColleting)
        .Field("equip_EN", &BackpackItemUI::equip_EN)
        .Field("equip_CN", &BackpackItemUI::equip_CN)
        .Field("btn_lock", &BackpackItemUI::btn_lock)
        .Field("btn_unlock", &BackpackItemUI::btn_unlock)
        .Field("text_weaponName", &BackpackItemUI::text_weaponName)
        .Field("nameTxt", &BackpackItemUI::nameTxt);
    engine::ComponentTypes::Define<BackpackPanelMgr>("BackpackPanelMgr")
        .Base<engine::Component>()
        .Field("content", &BackpackPanelMgr::content)
        .Field("btn_Riflt", &BackpackPanelMgr::btn_Riflt)
        .Field("btn_Shotgun", &BackpackPanelMgr::btn_Shotgun)
        .Field("btn_Close", &BackpackPanelMgr::btn_Close)
        .Field("point_rifle", &BackpackPanelMgr::point_rifle)
        .Field("point_shotGun", &BackpackPanelMgr::point_shotGun)
        .Field("dollarTxt", &BackpackPanelMgr::dollarTxt)
        .Field("diamondTxt", &BackpackPanelMgr::diamondTxt)
        .Field("rifleProperties", &BackpackPanelMgr::rifleProperties)
        .Field("riflePropertiesTxt", &BackpackPanelMgr::riflePropertiesTxt)
        .Field("shotGunProperties", &BackpackPanelMgr::shotGunProperties)
        .Field("shotGunPropertiesTxt", &BackpackPanelMgr::shotGunPropertiesTxt)
        .Field("prepareSpeedRatioText", &BackpackPanelMgr::prepareSpeedRatioText)
        .Field("bulletSpeedRatioText", &BackpackPanelMgr::bulletSpeedRatioText)
        .Field("magnificationRatioText", &BackpackPanelMgr::magnificationRatioText)
        .Field("cartridgeCapacityTxt", &BackpackPanelMgr::cartridgeCapacityTxt)
        .Field("attackRangeTxt", &BackpackPanelMgr::attackRangeTxt)
        .Field("curWeaponName", &BackpackPanelMgr::curWeaponName)
        .Field("prepareSlider", &BackpackPanelMgr::prepareSlider)
        .Field("bulletSlider", &BackpackPanelMgr::bulletSlider)
        .Field("magnificationSlider", &BackpackPanelMgr::magnificationSlider)
        .Field("cartridgeSlider", &BackpackPanelMgr::cartridgeSlider)
        .Field("attackRangeSlider", &BackpackPanelMgr::attackRangeSlider)
        .Field("btn_Tip", &BackpackPanelMgr::btn_Tip)
        .Field("modelRoot", &BackpackPanelMgr::modelRoot)
        .Field("modelCamera", &BackpackPanelMgr::modelCamera)
        .Field("tip", &BackpackPanelMgr::tip);
}
