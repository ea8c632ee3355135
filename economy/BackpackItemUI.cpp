/*
 * Drives one weapon cell of the backpack panel. Refresh derives the weapon's look from its id and
 * redraws the cell from it; OnSelectWeapon moves the panel's selection here and shows the action
 * that suits the look. The buttons lead to equipping, to a fragment ad, or back to the panel for
 * purchases and ad-price weapons. Cells share state through the owning BackpackPanelMgr: preItem
 * is the selected cell and adWeapon the day's fragment weapon, and both must be up to date before
 * Refresh, which reads them for highlight and badge.
 */
#include "economy/BackpackItemUI.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "GamePredata.pb.h"
#include "WeaponScreenHelpers.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/Purchase.h"
#include "economy/RewardedAd.h"
#include "economy/WeaponRules.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"
#include "game/UiSteps.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace pd = tarnix::data;
using namespace weapon_screens;

void BackpackItemUI::Start() {
    engine::Ref<BackpackItemUI> me(this);
    // Binds a button to a member function. The listener copies the Ref and the function pointer,
    // so nothing in it refers to Start's locals once Start has returned.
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
            // The click is ignored while the ad-price screen is closed to the player, the same
            // condition under which OnSelectWeapon shows the lock.
            if (!me || !screens::UIManager::IsOpenAdRewardFun()) return;
            if (auto* panel = me->Panel()) panel->OnAdRewardClick(me->weaponId);
        });
    const bool cn = Global::isCnVersion();
    Show(equip_CN, cn);
    Show(equip_EN, !cn);
    Refresh();
}

// Moves the highlight to x. The former highlight is hidden only if it differs from x, and
// curSelectBg then remembers x for the next call.
void BackpackItemUI::OnSelect(const engine::Ref<engine::GameObject>& x) {
    Show(go_Equip, false);
    Show(go_Puechase, false);
    Show(go_RandomAd, false);
    if (curSelectBg && curSelectBg != x) Show(curSelectBg, false);
    Show(x, true);
    curSelectBg = x;
}

// Lists, separated by spaces, the names of the parts now visible, for the trace in OnSelectWeapon.
// It tests activeInHierarchy, so a part that is switched on under a hidden parent is left out.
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

// Looks the panel up through the parents on each call and gives null when the cell is not under
// one, which is why callers test the result.
BackpackPanelMgr* BackpackItemUI::Panel() {
    return gameObject().GetComponentInParent<BackpackPanelMgr>();
}

void BackpackItemUI::Refresh() {
    // The look is cached here, and the rest of the cell, ResetPreItem and the switch in
    // OnSelectWeapon go by it. After a change to the weapon's state, Refresh has to run before any
    // of them.
    look = BackpackCellLook(weaponId);
    Say(stateTxt, CellLookName(look));
    Show(equipLogo, look == CellLook::Equipped);
    const pd::Weapon* w = WeaponDesign(weaponId);
    // An equipped weapon counts as gained too, so it gets the same background and acquired mark as
    // one merely owned.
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
        // The opposite highlight is hidden first because the look may have changed since the last
        // draw: a selected cell that showed select_notGain must switch to select_gain once its
        // weapon is owned.
        Show(got ? select_notGain : select_gain, false);
        Show(got ? select_gain : select_notGain, true);
        curSelectBg = got ? select_gain : select_notGain;
    } else {
        // Neither selected nor standing in for a selection, so both highlights go and curSelectBg
        // is emptied to match.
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
    // Without a design the maximum is 0, which the slider code below checks before dividing.
    const int32_t most = w ? w->maxfragmentcount() : 0, have = P().GetFragmentCounts(weaponId);
    Show(collecting, look == CellLook::Collecting);
    Show(collected, look == CellLook::Complete);
    if (look == CellLook::Collecting) {
        // With 3 of 12 fragments the text reads "3/12" and the slider stands at 0.25.
        Say(text_collecting, fmt::format("{}/{}", have, most));
        if (collectingSlider)
            collectingSlider->SetValueWithoutNotify(
                most > 0 ? static_cast<float>(have) / static_cast<float>(most) : 0);
    } else if (look == CellLook::Complete) {
        // A complete set shows the maximum on both sides, such as "12/12", whatever number of
        // fragments is actually held.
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
    // The red point marks a weapon that could be bought now: in stock and priced at or below the
    // dollars held. BackpackPanelMgr::Check applies the same test for the tab's point.
    Show(redPoint, w && WeaponStateOf(weaponId) == pd::InStock && P().dollars() >= w->price());
}

// Returns the cell to its unselected appearance: no action group, no highlight. OnSelectWeapon
// calls it on the cell being left and also on the one being entered, to clear old actions before
// choosing new ones.
void BackpackItemUI::ResetPreItem() {
    Show(go_Equip, false);
    Show(go_Puechase, false);
    Show(go_ByAd, false);
    Show(go_RandomAd, false);
    Show(select_notGain, false);
    Show(select_gain, false);
    curSelectBg = {};
    BackpackPanelMgr* panel = Panel();
    // go_randomAd is the badge and go_RandomAd, differing only in case, is the offer with the
    // button. The badge comes back here as the cell stops being selected; it relies on the look
    // cached by the last Refresh.
    Show(go_randomAd, panel && panel->adWeapon == weaponId && look == CellLook::Collecting);
}

void BackpackItemUI::OnClickRandomAd() {
    // The visible spinner doubles as the busy flag: a second click while an ad is pending starts
    // no second request.
    if (loading && loading->activeSelf()) return;
    Show(loading, true);
    Show(watchVideo, false);
    // The spin covers 36000 degrees in 100 seconds, that is 100 full turns at an even one turn per
    // second. The spinner is set as the tween's target so that done can stop it by that object.
    if (loading)
        engine::Tweens::LocalRotateAxis(loading->transform(), engine::Axis::Z, -36000, 100.0f,
                                        engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetTarget(loading.get());
    // Shared by the result and give-up paths, so the spinner is put away and the button usable
    // again however the request ends.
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
    // Captures the id by value and not the cell, since the grant may run when the cell no longer
    // exists. Crediting belongs here; onResult only updates the view.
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
    // The offer is spent, so adWeapon is cleared before Refresh; otherwise Refresh would still
    // match this weapon against it when deciding on the badge.
    if (BackpackPanelMgr* panel = Panel()) panel->adWeapon = -1;
    Show(go_RandomAd, false);
    Show(go_randomAd, false);
    Refresh();
    screens::Trace(fmt::format("{}: weapon {} fragments {} after the ad", BackpackPanelMgr::Path, weaponId,
                               P().GetFragmentCounts(weaponId)));
}

void BackpackItemUI::OnSelectWeapon() {
    BackpackPanelMgr* panel = Panel();
    // Clicking the cell already selected does nothing, so neither the sound nor the model is
    // started again.
    if (panel && panel->preItem.get() == this) return;
    Zt::Sound::SoundManager::Instance()->Play("SE_CHANGEWEAPON", 2, false, 1);
    if (panel) {
        // The former cell is reset while preItem still points to it. preItem must then name this
        // cell before the Refresh below, which compares the two to draw the highlight.
        if (panel->preItem) panel->preItem->ResetPreItem();
        panel->preItem = engine::Ref<BackpackItemUI>(this);
        panel->curItemUI = engine::Ref<BackpackItemUI>(this);
    }
    // ResetPreItem may switch the day's badge on; the Refresh that follows hides it again, because
    // this cell is now the selected one.
    ResetPreItem();
    Refresh();
    const pd::Weapon* w = WeaponDesign(weaponId);
    // At most one action group is shown for a look. An equipped weapon falls to the default and
    // offers none.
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
                // The badge gives way to the full offer, which states how many fragments the ad
                // pays.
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
    // Model and stats are drawn by the panel, as they are shared by the cells and follow the
    // selection.
    if (panel) {
        panel->OnModelDisplay(weaponId);
        panel->ShowWeaponInfo(weaponId);
    }
}

void BackpackItemUI::OnEquip() {
    // Only an owned weapon that is not yet in use goes further, so a repeated click grants nothing
    // and plays no sound.
    if (WeaponStateOf(weaponId) != pd::Own || P().IsWeaponInUse(weaponId)) return;
    Zt::Sound::SoundManager::Instance()->Play("SE_CHANGEWEAPON", 2, false, 1);
    // Equipping goes through the purchase code as a grant without a cost: only the equip field is
    // set, and no weapon is added.
    Grant g;
    g.equip = weaponId;
    Purchase::Give(g, Purchase::ForWeapon);
    Show(go_Equip, false);
    screens::Trace(fmt::format("{}: weapon {} equipped", BackpackPanelMgr::Path, weaponId));
    // The whole panel is refreshed, not just this cell, because the weapon equipped before has to
    // lose its logo as well.
    if (auto* panel = Panel()) panel->Refresh();
}

// Brings the cell up to date after its weapon was received: the purchase group goes, and the equip
// group appears only if the new look is Got, so not for a weapon already equipped.
void BackpackItemUI::OnReceiveWeapon() {
    Refresh();
    Show(go_Puechase, false);
    Show(go_Equip, look == CellLook::Got);
}

// Like OnReceiveWeapon, but equips at once. OnEquip tests ownership itself, so the weapon must
// have been granted before this call.
void BackpackItemUI::OnPurchaseAndEquip() {
    Refresh();
    Show(go_Puechase, false);
    OnEquip();
}

}  // namespace economy

// Registers the cell's widget fields by name. State set at run time, such as weaponId, look and
// curSelectBg, is not registered; ShowType assigns weaponId when it creates the cell.
ENGINE_COMPONENT_TYPES(BackpackItemUI) {
    using namespace economy;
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
}
