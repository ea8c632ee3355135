/*
 * Runs the backpack screen: weapon tabs, the grid of cells, the model view, the stats and buying.
 * Start picks the camera and the day's fragment weapon and opens the rifle tab; ShowType builds a
 * tab's cells on first use, then selects one, and that cell calls back to show its model and
 * stats. The selection lives in preItem, which the cells write and OnPurchase clears. After money,
 * ownership or equipment changes, Refresh redraws the cells and the tab points.
 */
#include "economy/BackpackPanelMgr.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "GamePredata.pb.h"
#include "WeaponScreenHelpers.h"
#include "economy/AdRewardPanel.h"
#include "economy/BackpackItemUI.h"
#include "economy/Purchase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/WeaponRules.h"
#include "economy/WeaponShowContrl.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "frame/boot/Global.h"
#include "game/GameRandom.h"
#include "game/UiSteps.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMainMenu.h"
#include "screens/GameView.h"
#include "screens/Panels.h"
#include "screens/ReloadMap.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace pd = tarnix::data;
using namespace weapon_screens;

void BackpackPanelMgr::Start() {
    engine::Ref<BackpackPanelMgr> me(this);
    // The type is captured by value, so each tab button keeps its own.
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
        // mCamera may end up empty if the found object carries no camera; the canvas is then left
        // alone and OnModelDisplay falls back to modelCamera.
        mCamera = engine::Ref<engine::Camera>(shopCam->GetComponent<engine::Camera>());
        if (auto* canvas = GetComponent<engine::Canvas>(); canvas && mCamera)
            canvas->setWorldCamera(mCamera.get());
    }
    Say(diamondTxt, std::to_string(P().diamonds()));
    Say(dollarTxt, Global::CurrencyScaleConversion(P().dollars()));
    // The day's pick, unless it is an ad-price weapon, whose cell never carries the fragment offer.
    adWeapon = DayAdWeapon([](int n) { return GameRandom::Get().Range(0, n); });
    // -1 stands for no fragment weapon today; the cells compare their id with it and then show no
    // badge.
    if (adWeapon != -1 && screens::UIManager::HasAdRewardPrice(adWeapon)) adWeapon = -1;
    if (adWeapon != -1) screens::Trace(fmt::format("{}: the day's fragment weapon is {}", Path, adWeapon));
    // Comes last because it selects a cell straight away: that draws a model through mCamera and
    // reads adWeapon for the offer.
    ShowType(pd::Riflt);
}

// Replaces the displayed model. The old one is destroyed and the Ref emptied before loading, so a
// weapon without a blueprint leaves the view empty instead of keeping the previous weapon's model.
void BackpackPanelMgr::OnModelDisplay(int32_t weaponId) {
    if (currDispaly) engine::Destroy(currDispaly.get());
    currDispaly = {};
    auto* bp = engine::Resources::Load<engine::Blueprint>(ModelPath + std::to_string(weaponId));
    if (!bp) return;
    // Without a modelRoot the model hangs under the panel itself.
    engine::GameObject* model = engine::Instantiate(bp, modelRoot ? modelRoot.get() : &transform());
    currDispaly = engine::Ref<engine::GameObject>(model);
    // The scene's shop camera takes precedence over the panel's own; whichever is used is turned
    // towards the new model.
    engine::Camera* cam = mCamera ? mCamera.get() : modelCamera.get();
    if (cam) cam->transform().LookAt(model->transform());
    screens::Trace(fmt::format("{}: model {}{} under {}, seen by camera {}", Path, ModelPath, weaponId,
                               modelRoot ? modelRoot->gameObject().name() : gameObject().name(),
                               cam ? cam->gameObject().name() : "none"));
}

// Switches the grid to a weapon type. Cells are created once per type and kept in typeList; later
// visits only hide one set and show the other.
void BackpackPanelMgr::ShowType(pd::WeaponType type) {
    if (type == shown) return;
    for (auto& c : cells)
        if (c) c->gameObject().SetActive(false);
    // The index operator adds an empty list for a type not seen before, and a reference is taken
    // so that the cells created below land in typeList.
    auto& list = typeList[type];
    if (list.empty())
        for (int32_t id : WeaponShowContrl::TabWeapons(type)) {
            auto* cell = Open<BackpackItemUI>(CellPath, content.get());
            // A cell that cannot be opened ends the filling; those already made stay in the list
            // and are shown.
            if (!cell) break;
            cell->gameObject().setName(std::to_string(id));
            cell->weaponId = id;
            // Four to a row, in show order.
            const int i = static_cast<int>(list.size());
            // The list's size before insertion is the index. For i = 5 the column is 1 and the row
            // is 1, giving x = -360 + 240 = -120 and y = 360 - 280 = 80.
            cell->transform().setLocalPosition({-360.0f + 240.0f * static_cast<float>(i % 4),
                                                360.0f - 280.0f * static_cast<float>(i / 4), 0});
            list.emplace_back(cell);
        }
    for (auto& c : list)
        if (c) c->gameObject().SetActive(true);
    // cells is a copy of the Refs for the open tab, while typeList keeps the cells of both tabs.
    cells = list;
    shown = type;
    // The type's weapon in use is selected first, else its first weapon.
    const int32_t inUse = P().GetWeaponInUse(type);
    engine::Ref<BackpackItemUI> first;
    for (auto& c : cells)
        if (c && c->weaponId == inUse) first = c;
    if (!first && !cells.empty()) first = cells.front();
    // On a tab change preItem still names a cell of the former tab; OnSelectWeapon resets that
    // hidden cell and takes over the selection. An empty tab selects nothing.
    if (first) {
        first->Refresh();
        first->OnSelectWeapon();
    }
    Refresh();
}

// Buys a weapon for dollars and reports through lastOutcome. An unknown id returns before
// lastOutcome is touched, so it then still holds the result of an earlier attempt.
void BackpackPanelMgr::OnPurchase(int32_t weaponId) {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    // Only a weapon in stock can be bought; one that is already owned also ends here as Locked.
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
        // The tip is opened once and reused while its Ref is alive, so repeated failures do not
        // stack up tips.
        if (!NoEnoughCoin)
            NoEnoughCoin = engine::Ref<PurchaseTip>(Open<PurchaseTip>(PurchaseSuccess::TipPath));
        // The words of the weapon's own currency, though dollars are what was short.
        if (NoEnoughCoin) NoEnoughCoin->OnCoinInsufficient(w->currentcytype());
        return;
    }
    if (lastOutcome != Outcome::Done) return;
    // The balance is read again after Buy so that the label shows what is left.
    Say(dollarTxt, Global::CurrencyScaleConversion(P().dollars()));
    screens::Trace(fmt::format("{}: weapon {} bought for {} dollars, {} left", Path, weaponId, w->price(),
                               P().dollars()));
    purchaseSuss = engine::Ref<PurchaseSuccess>(Open<PurchaseSuccess>(PurchaseSuccess::Path));
    if (purchaseSuss) {
        // Gives the result screen its way back to this panel.
        purchaseSuss->backpackPanelMgr = engine::Ref<BackpackPanelMgr>(this);
        // The model gives way to the result screen and comes back when it closes.
        engine::Ref<BackpackPanelMgr> me(this);
        // The callback holds a Ref and checks both panel and model, as either may be gone by the
        // time the result screen closes.
        purchaseSuss->onClose = [me] {
            if (me && me->currDispaly) me->currDispaly->SetActive(true);
        };
        purchaseSuss->OnShow(weaponId, WeaponUnlockType::Shop);
        if (currDispaly) currDispaly->SetActive(false);
    }
    tarnix::PmzExt::LogWeaponPurchase(tarnix::Pmz::instance(), weaponId);
    // The selected cell is reset first, while preItem still leads to it, and preItem is emptied
    // before Refresh. With no selection, Refresh puts the highlight on the equipped cell.
    // curItemUI is not cleared, so it goes on naming the last selected cell.
    if (preItem) preItem->ResetPreItem();
    preItem = {};
    Refresh();
}

// The two property groups exclude each other: false means the shotgun set.
void BackpackPanelMgr::PropertiesShow(bool isRifle) {
    Show(rifleProperties, isRifle);
    Show(riflePropertiesTxt, isRifle);
    Show(shotGunProperties, !isRifle);
    Show(shotGunPropertiesTxt, !isRifle);
}

void BackpackPanelMgr::ShowWeaponInfo(int32_t weaponId) {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    // Bars are given in tenths, so 7 steps set the slider to 0.7. The cast comes before the
    // division, which would otherwise drop the fraction.
    auto bar = [](engine::Ref<engine::Slider>& s, int steps) {
        if (s) s->SetValueWithoutNotify(static_cast<float>(steps) / 10);
    };
    Say(curWeaponName, w->name());
    PropertiesShow(w->weapontype() == pd::Riflt);
    // Stays empty for a type that is neither rifle nor shotgun, and then no stats are traced.
    std::string stats;
    if (w->weapontype() == pd::Riflt) {
        const int a = bars::PrepareSpeed(w->displaypreparespeed()),
                  b = bars::BulletSpeed(w->displaybulletspeed()), c = bars::ScopeFov(w->displayscopefov());
        Say(prepareSpeedRatioText, fmt::format("{}s", w->displaypreparespeed()));
        Say(bulletSpeedRatioText, fmt::format("{}m/s", w->displaybulletspeed()));
        Say(magnificationRatioText, fmt::format("+{}%", w->displayscopefov()));
        bar(prepareSlider, a);
        bar(bulletSlider, b);
        bar(magnificationSlider, c);
        stats = fmt::format("{}s {}m/s +{}%, bars {} {} {}", w->displaypreparespeed(),
                            w->displaybulletspeed(), w->displayscopefov(), a, b, c);
    } else if (w->weapontype() == pd::Shotgun) {
        // Shotguns reuse the rifle's design fields: displaybulletspeed holds the cartridge
        // capacity and displayscopefov the attack range, hence the different bar scales and the
        // missing "m/s".
        const int a = bars::CartridgeCapacity(w->displaybulletspeed()),
                  b = bars::AttackRange(w->displayscopefov());
        Say(cartridgeCapacityTxt, std::to_string(w->displaybulletspeed()));
        Say(attackRangeTxt, fmt::format("+{}%", w->displayscopefov()));
        bar(cartridgeSlider, a);
        bar(attackRangeSlider, b);
        stats = fmt::format("{} +{}%, bars {} {}", w->displaybulletspeed(), w->displayscopefov(), a, b);
    }
    if (!stats.empty()) screens::Trace(fmt::format("{}: {} {}", Path, w->name(), stats));
}

void BackpackPanelMgr::OnClickTip() {
    if (!tip) return;
    tip->SetActive(!tip->activeSelf());
    // The button's second child follows the tip's new state; the count is tested first because
    // index 1 needs at least two children.
    if (btn_Tip && btn_Tip->transform().childCount() > 1)
        btn_Tip->transform().GetChild(1)->gameObject().SetActive(tip->activeSelf());
}

// Hands over to the ad-price screen: this panel is marked for destruction and the new one opens on
// the same weapon.
void BackpackPanelMgr::OnAdRewardClick(int32_t weaponId) {
    engine::Destroy(&gameObject());
    if (auto* panel = Open<AdRewardPanel>(AdRewardPanel::Path)) panel->OnShow(weaponId);
}

// Tells whether a tab holds at least one weapon that can be bought now. A price equal to the
// balance counts: 300 dollars suffice for a price of 300. It uses find, so asking about a type
// adds no list for it; a type without a list gives false.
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
    // Before the first ShowType there are no cells to redraw.
    if (typeList.empty()) return;
    Show(point_rifle, Check(pd::Riflt));
    Show(point_shotGun, Check(pd::Shotgun));
    // Hidden tabs are refreshed too, so their cells are already current when ShowType merely
    // switches them on.
    for (auto& [type, list] : typeList)
        for (auto& c : list)
            if (c) c->Refresh();
}

}  // namespace economy

// Registers the panel's widget fields by name. What the code sets while running, such as adWeapon,
// preItem, cells and mCamera, is not registered.
ENGINE_COMPONENT_TYPES(BackpackPanelMgr) {
    using namespace economy;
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
