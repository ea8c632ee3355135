/*
 * Presents a weapon the player has gained, or has won and may still pay for. OnShow fills in
 * picture, grade and properties for weaponId; OfferForPrice opens the screen with a price and a
 * callback for its end. After payment, ShowUnlockAnim runs a timed series of sounds and
 * animations, and the purchase button then puts the weapon in hand. Every button that ends the
 * screen goes through Close, which cancels the tracked steps, destroys the screen and runs the
 * callback.
 */
#include "economy/PurchaseSuccess.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>

#include "GamePredata.pb.h"
#include "WeaponScreenHelpers.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/Purchase.h"
#include "economy/PurchaseTip.h"
#include "economy/ScreenEffects.h"
#include "economy/WeaponShopPanel.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"
#include "game/UiSteps.h"
#include "screens/ChangeUIColor.h"
#include "screens/FrameAnim.h"
#include "screens/FullScreenAdapter.h"
#include "screens/Panels.h"
#include "screens/SequentialFrameAnimation.h"

namespace economy {

namespace pd = tarnix::data;
using namespace weapon_screens;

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
    // isWinPanel is read at the click, so it may be set after the listener is connected, as
    // OfferForPrice does once the screen is open.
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
    // Only an owned weapon is equipped; the sound and the closing follow in either case.
    if (P().IsWeaponOwn(weaponId)) {
        Grant g;
        g.equip = weaponId;
        Purchase::Give(g, Purchase::ForWeapon);
    }
    Zt::Sound::SoundManager::Instance()->Play("SE_CHANGEWEAPON", 2, false, 1);
    screens::Trace(fmt::format("{}: weapon {} taken in hand", Path, weaponId));
    Close();
}

// Closing counts as receiving the weapon for the backpack item, if the backpack opened this
// screen.
void PurchaseSuccess::OnClose() {
    if (backpackPanelMgr && backpackPanelMgr->curItemUI) backpackPanelMgr->curItemUI->OnReceiveWeapon();
    Close();
}

// Passes the request to whichever opener is set, the shop or the backpack, before the screen is
// destroyed.
void PurchaseSuccess::OnPurchase() {
    if (shopPanel) shopPanel->OnClikEquipOrPurchase();
    if (backpackPanelMgr && backpackPanelMgr->curItemUI) backpackPanelMgr->curItemUI->OnPurchaseAndEquip();
    Close();
}

// Sets up the offer on top of OnShow. A known weapon shows the pay button and hides the equip
// button. An unknown one has no price, so it shows the equip and close buttons, which leaves a way
// out.
void PurchaseSuccess::ShowForPrice(int32_t weapon, bool isLevel10) {
    OnShow(weapon, WeaponUnlockType::RewardBox);
    const pd::Weapon* w = WeaponDesign(weapon);
    if (BtnPurchase) BtnPurchase->gameObject().SetActive(w != nullptr);
    // A prize not paid yet is not taken in hand.
    if (purchase) purchase->gameObject().SetActive(!w);
    // With isLevel10 an existing weapon has no close button until it is paid for; OnPurchaseClick
    // brings the button back.
    if (btnClose) btnClose->gameObject().SetActive(!isLevel10 || !w);
    if (w) Say(TxtPurchase, Global::CurrencyScaleConversion(w->price()));
}

// The callback runs in both cases: at once, with null returned, if the screen cannot be opened,
// and otherwise from Close. A caller can therefore continue its flow from the callback alone.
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
        // The tip is opened once and kept, so another failed attempt uses the same one while it
        // exists.
        if (!NoEnoughCoin) NoEnoughCoin = engine::Ref<PurchaseTip>(Open<PurchaseTip>(TipPath));
        if (NoEnoughCoin) NoEnoughCoin->OnCoinInsufficient(w->currentcytype());
        return;
    }
    // Any other refusal leaves the screen and its buttons as they were.
    if (o != Outcome::Done) return;
    ShowUnlockAnim();
    if (BtnPurchase) BtnPurchase->gameObject().SetActive(false);
    // The equip button takes the pay button's place. As OfferForPrice set isWinPanel, its click
    // now goes to OnGetWeapon.
    if (purchase) purchase->gameObject().SetActive(true);
    if (btnClose) btnClose->gameObject().SetActive(true);
}

// Times its steps from the start of the reward clip. Sounds and the picture run come at fixed
// moments, while the change to the main view waits for the length that PlayClip returns, so a
// longer clip delays that change but not the sounds.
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
    // The returned step keeps only the pointer, so the name must outlive the delay, as a string
    // literal does.
    auto sound = [](const char* name) {
        return [name] { Zt::Sound::SoundManager::Instance()->Play(name, 2, false, 1); };
    };
    at(0.15f, sound("SE_OPEN_BOX"));
    at(0.55f, sound("UI_TIMERACE_ENTRYFEE"));
    // This handle and tweenLtd_ are kept for Close to cancel. The sounds keep none and rely on the
    // check in the step.
    delayLtd_ = at(1.75f, [me] {
        Zt::Sound::SoundManager::Instance()->Play("enemy_slide_07s_05", 2, false, 1);
        Show(me->FrameImage, true);
        // The picture run is optional: without an image or a FrameAnim on it, this step only plays
        // its sound.
        if (auto* run = me->FrameImage ? me->FrameImage->GetComponent<screens::FrameAnim>() : nullptr) {
            run->PlayAnimation();
            screens::Trace(
                fmt::format("{}: the unlock picture run of {} pictures plays", Path, run->AnimationAmount()));
        }
    });
    at(2.3f, sound("UI_TURN_OUT"));
    // Ends the reward view: its root is hidden before the opening clip and the settling effects of
    // the main view start.
    tweenLtd_ = at(length, [me] {
        Show(me->RewardRoot, false);
        if (me->btnClose) me->btnClose->gameObject().SetActive(true);
        fx::PlayClip(me->OpenAnim, "GainWeaponAni", Path);
        Zt::Sound::SoundManager::Instance()->Play("UI_LEVELUP", 2, false, 1);
        me->PlaySettleFx();
    });
}

void PurchaseSuccess::PlaySettleFx() {
    // Any earlier pair goes first, since OnShow and the unlock steps can both bring the effects
    // up.
    fx::DestroyMirrored(rightFx_, go_fx_left, go_fx_right);
    rightFx_ = fx::PlayMirrored(goFx, Path, go_fx_left, go_fx_right);
}

void PurchaseSuccess::OnDestroy() {
    fx::DestroyMirrored(rightFx_, go_fx_left, go_fx_right);
}

// The id is stored even for an unknown weapon, but then nothing on the screen is filled in. The
// type only chooses the opening: Shop plays the unlock series, RewardBox hides the reward view,
// and Normal also starts the effects.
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
    // The grade letter and background are set only if the level image already carries a sprite.
    if (mLevel && mLevel->sprite()) {
        engine::Sprite* letter = GradeSprite(w->grade());
        SetSprite(mLevel, letter);
        SetSprite(RewardLevel, letter);
        if (RewardBg) {
            const int g = static_cast<int>(w->grade());
            // Picks the background child by grade: A takes child 0, B and C take child 1, and the
            // other grades up to SSS take child 2. A value past SSS gives -1, which matches no
            // child, so all are hidden.
            const int shown = g == pd::A ? 0 : (g == pd::C || g == pd::B) ? 1 : g <= pd::SSS ? 2 : -1;
            auto& bg = RewardBg->transform();
            for (int i = 0; i < bg.childCount(); ++i) bg.GetChild(i)->gameObject().SetActive(i == shown);
        }
    }
    Say(weaponName, w->name());
    const std::string full = std::to_string(w->maxfragmentcount());
    // Shows the full count on both sides, such as 50 / 50, instead of the player's own number.
    Say(RewardTxt, full + " / " + full);
    const bool rifle = w->weapontype() == pd::Riflt, shotgun = w->weapontype() == pd::Shotgun;
    // Both property groups are set each time, so the one that does not fit the weapon is hidden;
    // for any other type both are.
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
    // The tracked steps are cancelled before the screen they work on is destroyed.
    tarnix::Game::CancelCall(tweenLtd_);
    tarnix::Game::CancelCall(delayLtd_);
    // The callback is moved to a local first, so it no longer depends on the screen, and runs
    // last, when it may open the next one.
    auto done = std::move(onClose);
    engine::Destroy(&gameObject());
    if (done) done();
}

}  // namespace economy

// weaponId, isWinPanel and onClose are not among these fields; the code above sets them when the
// screen is shown.
ENGINE_COMPONENT_TYPES(PurchaseSuccess) {
    using namespace economy;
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
}
