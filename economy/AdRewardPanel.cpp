/*
 * Runs the screen where watched ads earn weapons: the player pages through 3D models, and each ad
 * moves a stored count towards the price of one weapon. OnShow builds the view, reads progress and
 * the long wait from PlayerPrefs, makes the models and opens a page; OnPageChanged then fills in
 * everything that depends on the page. OnClickAd starts a request whose grant, CreditAd, pays and
 * stores the progress. OnAdAnswered only rereads that stored state and shows it. The short pause
 * between ads lives in UIManager's static fields, outside the panel.
 */
#include "economy/AdRewardPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/Player.h"
#include "economy/EconomyHooks.h"
#include "economy/Purchase.h"
#include "economy/RewardedAd.h"
#include "engine/Blueprints.h"
#include "engine/ComponentTypes.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/SoundManager.h"
#include "game/UiSteps.h"
#include "merge/BattleResultPanelMerge.h"
#include "merge/CommentPanel.h"
#include "merge/RotateWheelPanel.h"
#include "merge/SettingPanel.h"
#include "merge/SignInPanel.h"
#include "merge/SpeedPanel.h"
#include "merge/TouchHelp.h"
#include "merge/UnlockPanel.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMainMenu.h"
#include "screens/GameView.h"
#include "screens/KpGameView.h"
#include "screens/Panels.h"
#include "screens/ReloadMap.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace pd = tarnix::data;
using screens::UIManager;
using Prefs = engine::PlayerPrefs;

namespace {
// The 12-hour wait's clock.
std::int64_t Now() {
    return EconomyHooks::Get().serverNow();
}
// Takes a reference to an object or to a component, whose object is then switched. An unset
// reference is skipped, so callers need no check of their own.
template <class T>
void Show(engine::Ref<T>& r, bool on) {
    if (!r) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        r->SetActive(on);
    else
        r->gameObject().SetActive(on);
}
// Reads the object's own flag, so a shown object under a hidden parent still counts as shown.
template <class T>
bool Shown(const engine::Ref<T>& r) {
    if (!r) return false;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return r->activeSelf();
    else
        return r->gameObject().activeSelf();
}
using game::ui::Say;
// Null when the blueprint does not load, so callers must check the result.
engine::GameObject* Make(const std::string& path, engine::Transform* parent = nullptr) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(path);
    return bp ? engine::Instantiate(bp, parent) : nullptr;
}
}  // namespace

// Drops the fraction and splits the rest: 43199.6 becomes 43199, which reads "11:59:59".
std::string AdRewardPanel::WaitText(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", (whole / 3600) % 60, (whole / 60) % 60, whole % 60);
}

// Seconds and hundredths, for the short pause: 2.5 reads "02:50".
std::string AdRewardPanel::PauseText(float seconds) {
    const int whole = static_cast<int>(seconds);
    // A hair above the cut, so 9.98 (held as 9.9799995) reads 98 hundredths and not 97.
    const int hundredths = static_cast<int>((static_cast<double>(seconds) - whole) * 100 + 1e-3);
    return fmt::format("{:02}:{:02}", whole, hundredths);
}

// Pays for one watched ad without touching a panel, so it works after the screen is gone. With a
// price of 3 and a stored count of 2, this ad makes 3: the weapon joins the dollars, the count and
// weapon are cleared and the long wait starts. With a stored count of 1, only the dollars are
// given and 2 is stored.
bool AdRewardPanel::CreditAd(int weaponId) {
    const int price = UIManager::GetAdRewardUnlockCount(weaponId);
    const int count = Prefs::GetInt(CountKey) + 1;
    // Without the price check, a weapon with a price of 0 would be earned by the first ad.
    const bool earned = price > 0 && count >= price;
    Grant g;
    g.dollars = UIManager::AdRewardDollars;
    if (earned) g.weapons = {weaponId};
    // The payment is saved before the count moves on: a stop in between never loses a paid weapon.
    Purchase::Give(g, Purchase::ForRewardedAd);
    if (earned) {
        // The start of the long wait, which CheckCountDown reads back.
        Prefs::SetInt(TimeKey, static_cast<int>(Now()));
        Prefs::SetInt(CountKey, 0);
        Prefs::SetInt(WeaponKey, 0);
    } else {
        Prefs::SetInt(CountKey, count);
    }
    Prefs::Save();
    return earned;
}

void AdRewardPanel::Start() {
    // A caller that wants a certain weapon calls OnShow before this runs; otherwise the panel
    // opens with no preferred weapon.
    if (!shown_) OnShow(-1);
    if (auto* canvas = GetComponent<engine::Canvas>())
        if (auto* cam = engine::GameObject::Find(CameraName))
            canvas->setWorldCamera(cam->GetComponent<engine::Camera>());
    SetLanguage();
}

void AdRewardPanel::OnDestroy() {
    // The container is made without a parent, so destroying the panel's object would not take it
    // along.
    if (Scrol3DContainer) engine::Destroy(Scrol3DContainer.get());
}

void AdRewardPanel::SetLanguage() {
    // Not the Chinese edition: the other texts and looks.
    Say(txtTip1, "Watch The Video To Get Advanced Weapons");
    Say(txtTip2, "Watching Video Awards");
    // Each button carries two looks as its first two children; the second replaces the first. A
    // button with fewer children stays as it is.
    for (engine::Ref<engine::Button>* b : {&btnAd, &btnAdLoad}) {
        if (!*b || (*b)->transform().childCount() < 2) continue;
        (*b)->transform().GetChild(0)->gameObject().SetActive(false);
        (*b)->transform().GetChild(1)->gameObject().SetActive(true);
    }
}

// Must run once per panel, which OnShow's `shown_` check ensures: a second run would add every
// click listener again.
void AdRewardPanel::InitView() {
    DicWeaponModel.clear();
    RewardList.clear();
    IsOpenUnlockView = IsFunComplete = false;
    engine::Ref<AdRewardPanel> me(this);
    // The connection is kept so that OnClickBack can end it before the panel goes.
    adCooling_ = UIManager::onAdRewardToComplete.Add([me](float t) {
        if (me) me->OnAdCooling(t);
    });
    if (engine::GameObject* content = Make(ContentPath)) {
        Scrol3DContainer = engine::Ref<engine::GameObject>(content);
        ScrollViewUtil =
            engine::Ref<screens::ScrollView3DUtil>(content->GetComponent<screens::ScrollView3DUtil>());
        if (ScrollViewUtil) {
            // Has to equal the spacing UpdateScroll gives the models, 100 per page, or pages and
            // models drift apart.
            ScrollViewUtil->SingleItemWidth = 100;
            ScrollViewUtil->OnPageChange = [me](int index) {
                if (me) me->OnPageChanged(index);
            };
        }
    }
    // Paging by the arrows is refused while an ad loads.
    auto move = [me](bool right) {
        if (!me || !me->ScrollViewUtil || me->adLoading_) return;
        right ? me->ScrollViewUtil->MoveRight() : me->ScrollViewUtil->MoveLeft();
    };
    if (btnLeft) listeners_ += btnLeft->onClick.AddListener([move] { move(false); });
    if (btnRight) listeners_ += btnRight->onClick.AddListener([move] { move(true); });
    Show(btnAdLoad, false);
    Show(btnAdCountDown, false);
    if (btnAd)
        listeners_ += btnAd->onClick.AddListener([me] {
            if (me) me->OnClickAd();
        });
    if (btnBack)
        listeners_ += btnBack->onClick.AddListener([me] {
            if (me) me->OnClickBack();
        });
    if (btnTip)
        listeners_ += btnTip->onClick.AddListener([me] {
            if (me) me->OnClickTip();
        });
    ShowDollars();
}

void AdRewardPanel::ShowDollars() {
    Say(dollarTxt, Global::CurrencyScaleConversion(tarnix::Player::instance().dollars()));
}

// Opens the page of `weaponId` if it is on the list: with the list 12, 20, 31 and weapon 20, it
// starts at page 1. A negative id or one not on the list starts at page 0. Calls after the first
// do nothing.
void AdRewardPanel::OnShow(int weaponId) {
    if (shown_) return;
    shown_ = true;
    InitView();
    RewardList = UIManager::GetAdRewardWeaponList();
    int start = 0;
    if (weaponId >= 0) {
        auto it = std::find(RewardList.begin(), RewardList.end(), weaponId);
        if (it != RewardList.end()) {
            start = static_cast<int>(it - RewardList.begin());
            curWeaponId = weaponId;
        } else {
            curWeaponId = 31;
        }
    }
    // Has to come before UpdateScroll, since it reloads RewardList and may add the closing entry
    // to it.
    CheckWeaponId();
    CheckCountDown();
    // Set before UpdateScroll, which lets the model at this index turn.
    PrevWeaponIndex = start;
    UpdateScroll(RewardList);
    // Without the scroll helper nothing reports a page change, so the page is filled in directly.
    if (ScrollViewUtil)
        ScrollViewUtil->SetIndex(start);
    else
        OnPageChanged(start);
}

// Finds the weapon the ads now count towards. A stored weapon of 0 means none was chosen, and the
// first on the list is taken; so after CreditAd clears the keys, this moves on to the next weapon
// with a count of 0.
void AdRewardPanel::CheckWeaponId() {
    IsFunComplete = false;
    RewardList = UIManager::GetAdRewardWeaponList();
    curAdWeaponId = Prefs::GetInt(WeaponKey);
    if (curAdWeaponId == 0) curAdWeaponId = RewardList.empty() ? 0 : RewardList.front();
    curAdRewardCount = Prefs::GetInt(CountKey);
    if (curAdWeaponId == 0) {
        // Every ad-price weapon got: the last one stays on show, complete and locked.
        IsFunComplete = true;
        RewardList.push_back(38);
        curAdWeaponId = 38;
        // The count is set to the full price, so the bar shows complete.
        curAdRewardCount = UIManager::GetAdRewardUnlockCount(38);
    }
}

// Restores both waits when the panel opens or a weapon was earned: the short pause between ads
// from UIManager, and the long wait after a weapon from the stored time.
void AdRewardPanel::CheckCountDown() {
    IsCountDown = false;
    // A remaining time that differs from the full pause means the pause is already running.
    if (UIManager::AdRewardTime != UIManager::AdRewardCountDown) {
        Show(btnAdCountDown, true);
        UIManager::IsAdRewardCd = true;
    }
    if (!UIManager::IsOpenAdRewardFun()) return;
    const int t = Prefs::GetInt(TimeKey);
    // No stored start means no long wait.
    if (t < 1) return;
    // Stored start plus wait, less the present time. A start at 1000000 with a wait of 43200
    // seconds, seen at 1010000, leaves 33200, shown as "09:13:20".
    totalTime = static_cast<float>(t + UIManager::AdRewardCD - Now());
    if (totalTime >= 1) {
        IsCountDown = true;
        // Two routines running at once would both subtract from totalTime and count at double
        // speed.
        if (waitRoutine_) StopCoroutine(waitRoutine_);
        waitRoutine_ = StartCoroutine(StartTime());
        // Fills the text at once; the routine writes its first text only after a second.
        CountDown(totalTime);
        Show(btnAd, false);
        Show(btnCountDown, true);
    } else {
        Show(btnAd, true);
        Show(btnCountDown, false);
    }
}

// Takes one second off per wait and does not read the server clock again. At zero it brings the ad
// button back and clears the stored start, so the next CheckCountDown finds no wait.
engine::Routine AdRewardPanel::StartTime() {
    while (totalTime >= 0) {
        co_yield engine::WaitForSeconds(1.0f);
        totalTime -= 1;
        CountDown(totalTime);
        if (totalTime <= 0) {
            Show(btnAd, true);
            Show(btnCountDown, false);
            Prefs::SetInt(TimeKey, 0);
            Prefs::Save();
            co_return;
        }
    }
}

void AdRewardPanel::CountDown(float time) {
    if (time > 0) {
        Say(txtCountDown, WaitText(time));
    } else {
        Show(btnAd, true);
        Show(btnCountDown, false);
    }
}

// Rebuilds all models from the list, keyed and placed by page.
void AdRewardPanel::UpdateScroll(const std::vector<int>& list) {
    DicWeaponModel.clear();
    engine::Transform* container = Scrol3DContainer ? &Scrol3DContainer->transform() : nullptr;
    // Runs backwards so that a removal does not shift the children still to come, and destroys at
    // once so that old models are gone before new ones join the container.
    if (container)
        for (int i = container->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(&container->GetChild(i)->gameObject());
    int k = 0;
    for (int id : list) {
        // A model that is missing leaves its page out.
        engine::GameObject* model = Make(ModelPath + std::to_string(id), container);
        if (!model) continue;
        DicWeaponModel[k] = engine::Ref<engine::GameObject>(model);
        model->SetActive(true);
        // Models start fixed; only the page on show may turn under a drag.
        CanTurn(model, false);
        // One page width apart: the third model stands at x = 200.
        model->transform().setLocalPosition({k * 100.0f, 0, 0});
        model->transform().setLocalRotation(engine::Quaternion::identity());
        ++k;
    }
    for (auto& [index, model] : DicWeaponModel)
        if (model) {
            model->transform().setLocalScale({1, 1, 1});
            model->SetActive(true);
        }
    if (auto it = DicWeaponModel.find(PrevWeaponIndex); it != DicWeaponModel.end())
        CanTurn(it->second.get(), true);
    if (ScrollViewUtil) ScrollViewUtil->SetMaxIndex(static_cast<int>(list.size()));
    // While the unlock view is open the new models stay hidden; OnPurchaseClose brings them back.
    if (IsOpenUnlockView) Scroll3DViewEnable(false);
}

void AdRewardPanel::CanTurn(engine::GameObject* model, bool on) {
    if (!model) return;
    if (auto* touch = model->GetComponentInChildren<TouchHelp>(true)) touch->canRotate = on;
}

void AdRewardPanel::UpdateWeaponRotate(int index) {
    // Only the page on show turns under a drag; the page left comes back square.
    if (auto it = DicWeaponModel.find(PrevWeaponIndex); it != DicWeaponModel.end() && it->second) {
        CanTurn(it->second.get(), false);
        it->second->transform().setLocalRotation(engine::Quaternion::identity());
    }
    if (auto it = DicWeaponModel.find(index); it != DicWeaponModel.end()) CanTurn(it->second.get(), true);
    PrevWeaponIndex = index;
}

// Fills in all that depends on the page. An index outside the list, or a missing lock button,
// leaves the whole page unchanged.
void AdRewardPanel::OnPageChanged(int index) {
    if (!btnLock || index < 0 || index >= static_cast<int>(RewardList.size())) return;
    curWeaponId = RewardList[index];
    // The price and CurrWeaponItem are set first because UpdatePgrs and UpdateTipInfo read them.
    sumAdRewardCount = static_cast<float>(UIManager::GetAdRewardUnlockCount(curWeaponId));
    CurrWeaponItem = WeaponDesign(curWeaponId);
    UpdateTipInfo(curWeaponId);
    UpdateWeaponRotate(index);
    UpdateTitlePrgs(index);
    // Only the weapon being earned shows progress and no lock; the others read 0 and stay locked.
    if (curWeaponId == curAdWeaponId) {
        Show(btnLock, false);
        UpdatePgrs(static_cast<float>(curAdRewardCount));
    } else {
        UpdatePgrs(0);
        Show(btnLock, true);
    }
    // When everything is earned, the closing entry matches curAdWeaponId and was just unlocked
    // above, so the lock goes back on.
    if (IsFunComplete && curAdWeaponId == 38) Show(btnLock, true);
    const int last = static_cast<int>(RewardList.size()) - 1;
    // The arrows stop at the ends; with a single page both are off.
    if (btnLeft) btnLeft->setInteractable(index != 0);
    if (btnRight) btnRight->setInteractable(index != last);
}

void AdRewardPanel::UpdateTitlePrgs(int index) {
    if (!pgrsContainer) return;
    const int count = static_cast<int>(RewardList.size());
    // 100 of width per page: four pages make 400 by 80.
    pgrsContainer->setSizeDelta({count * 100.0f, 80});
    engine::Transform& dots = *pgrsContainer;
    for (int i = 0; i < dots.childCount(); ++i) {
        engine::Transform* dot = dots.GetChild(i);
        dot->gameObject().SetActive(i < count);
        // Child 0 is the look of a page not on show, child 1 that of the page on show.
        if (i >= count || dot->childCount() < 2) continue;
        dot->GetChild(0)->gameObject().SetActive(i != index);
        dot->GetChild(1)->gameObject().SetActive(i == index);
    }
    // The last page's dot joins no next one.
    if (count >= 1 && dots.childCount() >= count) {
        engine::Transform* lastDot = dots.GetChild(count - 1);
        for (int part = 0; part < lastDot->childCount() && part < 2; ++part) {
            engine::Transform* look = lastDot->GetChild(part);
            if (look->childCount() > 0) look->GetChild(0)->gameObject().SetActive(false);
        }
    }
}

void AdRewardPanel::UpdatePgrs(float currCount) {
    Say(prgsText, fmt::format("{}/{}", currCount, sumAdRewardCount));
    // Guards the division; with a price of 0 the bar keeps its scale. Two ads of five scale it to
    // 0.4.
    if (prgsImg && sumAdRewardCount > 0)
        engine::Tweens::ScaleX(prgsImg->transform(), currCount / sumAdRewardCount, 0.3f);
}

void AdRewardPanel::UpdateTipInfo(int weaponId) {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    // The figures are skipped while the tip is hidden; OnClickTip fills them in when it opens.
    if (Shown(weaponTip)) UpdateTipInfo(w->weapontype());
    Say(weaponName, w->name());
}

// Child 0 of the tip holds the rifle figures and child 1 the shotgun ones. Any other type leaves
// the tip as it was.
void AdRewardPanel::UpdateTipInfo(pd::WeaponType type) {
    if (!CurrWeaponItem || !weaponTip) return;
    engine::Transform& tip = weaponTip->transform();
    const pd::Weapon& w = *CurrWeaponItem;
    auto part = [&](int i, bool on) {
        if (tip.childCount() > i) tip.GetChild(i)->gameObject().SetActive(on);
    };
    if (type == pd::Shotgun) {
        part(0, false), part(1, true);
        // For a shotgun the design's bullet speed figure fills the capacity text, and the scope
        // figure below fills the range.
        Say(cartridgeCapacityTxt, std::to_string(w.displaybulletspeed()));
        Say(attackRangeTxt, fmt::format("+{}%", w.displayscopefov()));
    } else if (type == pd::Riflt) {
        part(0, true), part(1, false);
        Say(prepareSpeedRatioText, fmt::format("{}s", w.displaypreparespeed()));
        Say(bulletSpeedRatioText, fmt::format("{}m/s", w.displaybulletspeed()));
        Say(magnificationRatioText, fmt::format("+{}%", w.displayscopefov()));
    }
}

void AdRewardPanel::OnClickTip() {
    if (!weaponTip) return;
    weaponTip->SetActive(!weaponTip->activeSelf());
    if (weaponTip->activeSelf() && CurrWeaponItem) UpdateTipInfo(CurrWeaponItem->weapontype());
}

void AdRewardPanel::Scroll3DViewEnable(bool able) {
    if (!Scrol3DContainer) return;
    Scrol3DContainer->SetActive(able);
    Show(btnLeft, able);
    Show(btnRight, able);
}

void AdRewardPanel::OnClickAd() {
    // One request at a time: the flag stays up until an answer, a give-up or a refused start.
    if (adLoading_) return;
    adLoading_ = true;
    Show(btnAdLoad, true);
    tarnix::PmzExt::LogAd2Weapon(tarnix::Pmz::instance(), curAdWeaponId, curAdRewardCount,
                                 static_cast<int>(sumAdRewardCount));
    // The earned ad pays, once, also when the screen has closed meanwhile; the screen then only shows it.
    auto earned = std::make_shared<bool>(false);
    AdRequest r;
    r.times = TimesOf("AdRewardPanel");
    // Copied now, so the ad pays towards the weapon that was current at the click.
    const int weapon = curAdWeaponId;
    // Captures only the weapon and the shared flag, not the panel, so paying does not depend on
    // the panel still existing.
    r.grant = [weapon, earned] { *earned = CreditAd(weapon); };
    // Passes 0 when the ad earned no weapon, which OnAdAnswered takes as progress only.
    r.onResult = [this, earned, weapon](bool success) { OnAdAnswered(success, *earned ? weapon : 0); };
    r.onGiveUp = [this] {
        adLoading_ = false;
        Show(btnAdLoad, false);
        TipOfNoEnoughCoin();
    };
    // The request did not start, so the loading state is undone here.
    if (!RewardedAd::Start(*this, std::move(r))) {
        adLoading_ = false;
        Show(btnAdLoad, false);
    }
}

void AdRewardPanel::OnAdAnswered(bool success, int earnedWeapon) {
    adLoading_ = false;
    Show(btnAdLoad, false);
    if (success) {
        if (earnedWeapon) {
            // Comes before UpdateScroll because it sets IsOpenUnlockView, which keeps the rebuilt
            // models hidden behind the unlock view.
            if (const pd::Weapon* w = WeaponDesign(earnedWeapon)) OnPurchaseSuccess(*w);
            CheckWeaponId();
            CheckCountDown();
            // The list has been reloaded, so the old page index no longer fits it; the view starts
            // again at page 0.
            PrevWeaponIndex = 0;
            UpdateScroll(RewardList);
            if (ScrollViewUtil)
                ScrollViewUtil->SetIndex(0);
            else
                OnPageChanged(0);
        } else {
            CheckWeaponId();
            IsCountDown = false;
            Show(btnAdCountDown, true);
        }
        // The short pause starts only when no long wait is running; CheckCountDown has just set
        // IsCountDown for an earned weapon.
        if (!IsCountDown) {
            UIManager::AdRewardTime = UIManager::AdRewardCountDown;
            UIManager::IsAdRewardCd = true;
        }
        UpdatePgrs(static_cast<float>(curAdRewardCount));
        ShowDollars();
        FlyDollars();
    } else {
        TipOfNoEnoughCoin();
    }
    tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "WEAPON");
}

// Called as the short pause runs; a value of 0 or less hides the pause button.
void AdRewardPanel::OnAdCooling(float coolingTime) {
    if (coolingTime > 0)
        Say(txtAdCountDown, PauseText(coolingTime));
    else
        Show(btnAdCountDown, false);
}

void AdRewardPanel::FlyDollars() {
    if (!AnimRoot) return;
    if (AnimStartPos) AnimRoot->transform().setPosition(AnimStartPos->position());
    AnimRoot->SetActive(true);
    StartCoroutine(FlyDollar(AnimEndPos ? AnimEndPos->position() : engine::Vector3{}));
}

// Sends the items off 0.1 s apart, each flying for 0.5 s. With five items the last leaves at 0.4 s
// and lands at 0.9 s, just when the waits of 0.5 s and 0.4 s are over and the root is hidden.
engine::Routine AdRewardPanel::FlyDollar(engine::Vector3 end) {
    for (auto& item : AnimItems) {
        if (!item) continue;
        if (AnimStartPos) item->transform().setPosition(AnimStartPos->position());
        item->SetActive(true);
        // A copy, since `item` is a reference into AnimItems and the callback runs later.
        engine::Ref<engine::GameObject> flying = item;
        engine::Tweens::Move(item->transform(), end, 0.5f).OnComplete([flying] {
            if (flying) flying->SetActive(false);
            Zt::Sound::SoundManager::Instance()->Play("SE_GETCURRENCY", 2, false, 1);
        });
        co_yield engine::WaitForSeconds(0.1f);
    }
    co_yield engine::WaitForSeconds(0.4f);
    if (AnimRoot) AnimRoot->SetActive(false);
}

void AdRewardPanel::OnPurchaseSuccess(const pd::Weapon& weapon) {
    IsOpenUnlockView = true;
    if (engine::GameObject* go = Make(PurchaseSuccess::Path)) {
        UnlockWeaponPanel = engine::Ref<PurchaseSuccess>(go->GetComponent<PurchaseSuccess>());
        if (UnlockWeaponPanel) {
            UnlockWeaponPanel->isWinPanel = true;
            engine::Ref<AdRewardPanel> me(this);
            // Set before OnShow, so the handler is in place by the time the unlock view can close.
            UnlockWeaponPanel->onClose = [me] {
                if (me) me->OnPurchaseClose();
            };
            UnlockWeaponPanel->OnShow(weapon.id(), WeaponUnlockType::Shop);
        }
    }
    Scroll3DViewEnable(false);
    tarnix::PmzExt::LogWeaponPurchase(tarnix::Pmz::instance(), weapon.id());
}

void AdRewardPanel::OnPurchaseClose() {
    IsOpenUnlockView = false;
    Scroll3DViewEnable(true);
}

void AdRewardPanel::TipOfNoEnoughCoin() {
    // The tip is made on first use and kept for later calls.
    if (!NoEnoughCoin)
        if (engine::GameObject* go = Make(WeaponShopPanel::TipPath))
            NoEnoughCoin = engine::Ref<PurchaseTip>(go->GetComponent<PurchaseTip>());
    if (NoEnoughCoin && CurrWeaponItem) NoEnoughCoin->OnCoinInsufficient(CurrWeaponItem->currentcytype());
}

void AdRewardPanel::OnClickBack() {
    // Disconnected first, so no further pause ticks reach a panel that is closing.
    adCooling_.disconnect();
    for (auto& [index, model] : DicWeaponModel)
        if (model) engine::Destroy(model.get());
    DicWeaponModel.clear();
    Show(AnimRoot, false);
    if (Scrol3DContainer) engine::Destroy(Scrol3DContainer.get());
    engine::Destroy(&gameObject());
    screens::ReloadMap();
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(AdRewardPanel) {
    using economy::AdRewardPanel;
    // Registers the view's references and none of the run state: progress comes from PlayerPrefs,
    // and the 3D container is made in InitView.
    engine::ComponentTypes::Define<AdRewardPanel>("AdRewardPanel")
        .Base<engine::Component>()
        .Field("btnAd", &AdRewardPanel::btnAd)
        .Field("btnAdLoad", &AdRewardPanel::btnAdLoad)
        .Field("btnBack", &AdRewardPanel::btnBack)
        .Field("btnTip", &AdRewardPanel::btnTip)
        .Field("btnCountDown", &AdRewardPanel::btnCountDown)
        .Field("btnAdCountDown", &AdRewardPanel::btnAdCountDown)
        .Field("btnLeft", &AdRewardPanel::btnLeft)
        .Field("btnRight", &AdRewardPanel::btnRight)
        .Field("btnLock", &AdRewardPanel::btnLock)
        .Field("txtCountDown", &AdRewardPanel::txtCountDown)
        .Field("txtAdCountDown", &AdRewardPanel::txtAdCountDown)
        .Field("dollarTxt", &AdRewardPanel::dollarTxt)
        .Field("weaponName", &AdRewardPanel::weaponName)
        .Field("prgsText", &AdRewardPanel::prgsText)
        .Field("txtTip1", &AdRewardPanel::txtTip1)
        .Field("txtTip2", &AdRewardPanel::txtTip2)
        .Field("prepareSpeedRatioText", &AdRewardPanel::prepareSpeedRatioText)
        .Field("bulletSpeedRatioText", &AdRewardPanel::bulletSpeedRatioText)
        .Field("magnificationRatioText", &AdRewardPanel::magnificationRatioText)
        .Field("cartridgeCapacityTxt", &AdRewardPanel::cartridgeCapacityTxt)
        .Field("attackRangeTxt", &AdRewardPanel::attackRangeTxt)
        .Field("weaponLevel", &AdRewardPanel::weaponLevel)
        .Field("prgsImg", &AdRewardPanel::prgsImg)
        .Field("weaponTip", &AdRewardPanel::weaponTip)
        .Field("pgrsContainer", &AdRewardPanel::pgrsContainer)
        .Field("AnimRoot", &AdRewardPanel::AnimRoot)
        .Field("AnimStartPos", &AdRewardPanel::AnimStartPos)
        .Field("AnimEndPos", &AdRewardPanel::AnimEndPos)
        .Field("AnimItems", &AdRewardPanel::AnimItems);
}
