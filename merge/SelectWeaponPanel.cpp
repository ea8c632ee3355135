/*
 * Shows the weapons as a carousel of 3D models and lets the player equip one. The first OnEnter
 * fills weaponList and builds the models; after that a page change sets curWeapon, and
 * OnSwitchWepaon redraws the name, stats and button for it. A weapon's place in weaponList plus
 * one is its gun level, which links this panel to SelectGun and MaxGunLevel. Equipping writes both
 * the merge save and the player config, so the two agree on the gun in use.
 */
#include "merge/SelectWeaponPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "data/DataService.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "frame/ComEventCenter.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeUi.h"
#include "merge/TouchHelp.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/ScrollableAreaController.h"

using namespace merge::ui;
namespace {
// Looks up a weapon's design entry. Absent data, an unknown id and a standard exception give null,
// so callers must test the result. The pointer refers to the entry in the table and must not be
// deleted.
const tarnix::data::Weapon* Design(int32_t id) {
    try {
        auto pd = tarnix::DataService::instance()->gamePredata();
        if (!pd) return nullptr;
        auto it = pd->weapons().find(id);
        return it == pd->weapons().end() ? nullptr : &it->second;
    } catch (const std::exception&) {
        return nullptr;
    }
}
}  // namespace

void SelectWeaponPanel::Start() {
    Bind<SelectWeaponPanel>(listeners_, btnEquip.get(), this, [](SelectWeaponPanel& p) { p.OnClickEquip(); });
    Bind<SelectWeaponPanel>(listeners_, btnClose.get(), this, [](SelectWeaponPanel& p) { p.Close(); });
}

void SelectWeaponPanel::OnEnter() {
    PanelBase::OnEnter();
    // The order of allBows is kept, because positions in this list are read as gun levels. The
    // list stays empty without a controller, and the next entry tries again.
    if (weaponList.empty())
        if (ComposeGameController* c = Controller(); c && c->bowsPool)
            for (const auto& b : c->bowsPool->allBows) weaponList.push_back(b.weaponId);
    if (!initialised_) {
        initialised_ = true;
        // This must come before curWeapon is read, since it writes the weaponInUse value that is
        // copied on the next line.
        SetWeaponInUse();
        curWeapon = morlen::SaveManager::Instance()->playerConfig.weaponInUse;
        preBtnState = goBtnLock;
        InitWeaponModel();
    } else {
        // Later entries reuse the models and the last weapon shown, so only the carousel is turned
        // back on.
        ShowCarousel(true);
    }
    OnSwitchWepaon();
}

void SelectWeaponPanel::OnExit() {
    PanelBase::OnExit();
    ShowCarousel(false);
}

void SelectWeaponPanel::OnDisable() {
    ShowCarousel(false);
}

// The models hang under an object of their own that isn't attached to the panel here, so exit,
// disable and close each hide it explicitly.
void SelectWeaponPanel::ShowCarousel(bool on) {
    if (scrollView3D) scrollView3D->gameObject().SetActive(on);
}

void SelectWeaponPanel::Close() {
    Sound(AudioType::Click);
    ShowCarousel(false);
    screens::PanelManager::Instance()->PopPanel();
}

// Returns the zero-based place, or -1 when the weapon isn't in the list.
int SelectWeaponPanel::PositionOf(int32_t weaponId) const {
    auto it = std::find(weaponList.begin(), weaponList.end(), weaponId);
    return it == weaponList.end() ? -1 : static_cast<int>(it - weaponList.begin());
}

// Copies the merge choice into the player config: SelectGun 3 takes the weaponId of row 2, and 0
// is treated as the first row. Without a pool or a matching row the config stays unchanged.
void SelectWeaponPanel::SetWeaponInUse() {
    ComposeGameController* c = Controller();
    const int index = std::max(SaveDataCom::Instance().SelectGun() - 1, 0);
    if (!c || !c->bowsPool || index >= static_cast<int>(c->bowsPool->allBows.size())) return;
    auto* m = morlen::SaveManager::Instance();
    m->playerConfig.weaponInUse = c->bowsPool->allBows[static_cast<std::size_t>(index)].weaponId;
    m->SavePlayerCfg();
    merge::OwnGunWeapon(index);
}

// Creates a model from the blueprint named after the weapon, or returns null when the design entry
// or the blueprint can't be found.
engine::GameObject* SelectWeaponPanel::CreatWeapons(int32_t weaponId) {
    const tarnix::data::Weapon* w = Design(weaponId);
    auto* bp = w ? engine::Resources::Load<engine::Blueprint>(ITEM_PATH + w->name()) : nullptr;
    return bp ? engine::Instantiate(bp) : nullptr;
}

// Builds the carousel once: a new WeaponPoint object, the models side by side at steps of
// clearanceDistance, and then the page of the weapon in use.
void SelectWeaponPanel::InitWeaponModel() {
    engine::GameObject* point = engine::GameObject::Create("WeaponPoint");
    point->transform().setPosition({0, 0.15f, 99});
    scrollView3D = point->AddComponent<screens::ScrollView3DUtil>();
    scrollView3D->SingleItemWidth = clearanceDistance;
    int placed = 0;
    for (std::size_t i = 0; i < weaponList.size(); ++i) {
        engine::GameObject* model = CreatWeapons(weaponList[i]);
        if (!model) {
            engine::Debug::Log("can not found weapon model" + std::to_string(i));
            continue;
        }
        // The model's own touch rotation is turned off for use in the carousel.
        if (auto* spin = model->GetComponent<TouchHelp>()) spin->canRotate = false;
        model->transform().SetParent(&point->transform(), false);
        model->transform().setLocalPosition({clearanceDistance * static_cast<float>(placed++), 0, 0});
        model->transform().setLocalRotation(engine::Quaternion::identity());
        weaponModelList.emplace_back(model);
    }
    scrollView3D->SetMaxIndex(static_cast<int>(weaponList.size()));
    engine::Ref<SelectWeaponPanel> self(this);
    // The carousel object is separate from the panel, so the callback checks that the panel still
    // exists.
    scrollView3D->OnPageChange = [self](int index) {
        if (self) self->OnPageChanged(index);
    };
    // The callback is set before this first SetIndex. A weapon that isn't in the list is logged
    // and leaves the carousel where it is.
    const int index = PositionOf(curWeapon);
    if (index < 0) {
        engine::Debug::Log("can not find this weapon：" + std::to_string(curWeapon));
        return;
    }
    scrollView3D->SetIndex(index);
}

void SelectWeaponPanel::OnPageChanged(int index) {
    if (index < 0 || index >= static_cast<int>(weaponList.size())) return;
    curWeapon = weaponList[static_cast<std::size_t>(index)];
    OnSwitchWepaon();
    preIndex = index;
}

// Redraws the panel for curWeapon. The property and button objects are hidden first and then one
// of each is shown, with preBtnState remembering which button to hide next time.
void SelectWeaponPanel::OnSwitchWepaon() {
    if (!curWeapon || weaponList.empty()) return;
    const int p = PositionOf(curWeapon);
    Show(goPropertyHide.get(), false);
    Show(goPropertyShow.get(), false);
    const tarnix::data::Weapon* w = Design(curWeapon);
    SetText(weaponName, w ? w->name() : std::string());
    if (p >= 0) SetText(weaponLv, "Lv." + std::to_string(p + 1));
    Show(preBtnState.get(), false);
    // The weapon at position 4 is level 5, so it stays locked while MaxGunLevel is below 5.
    if (SaveDataCom::Instance().MaxGunLevel() < p + 1) {
        Show(goBtnLock.get(), true);
        Show(goPropertyHide.get(), true);
        preBtnState = goBtnLock;
    } else {
        Show(goPropertyShow.get(), true);
        const bool inUse = morlen::SaveManager::Instance()->playerConfig.weaponInUse == curWeapon;
        preBtnState = inUse ? goBtnEquiped : goBtnEquip;
        Show(preBtnState.get(), true);
    }
    // Without a design entry the name was already blanked above, and the stat texts keep their
    // earlier content.
    if (!w) return;
    SetText(damageText, std::to_string(w->attack()));
    SetText(clipText, std::to_string(w->clip()));
    SetText(reloadText, fmt::format("{}", w->reload()));
    SetText(attackSpeedText, fmt::format("{}", w->speed()));
}

// Equips the weapon on show by saving its level as SelectGun and then updating the player config
// and the buttons.
void SelectWeaponPanel::OnClickEquip() {
    const int p = PositionOf(curWeapon);
    if (!curWeapon || p < 0) return;
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetSelectGun(p + 1);
    s.Save();
    // SetWeaponInUse reads SelectGun, so it has to run after the new level is stored; the other
    // way round it would save the previous weapon again.
    SetWeaponInUse();
    Show(preBtnState.get(), false);
    Show(goBtnEquiped.get(), true);
    preBtnState = goBtnEquiped;
    screens::Trace(fmt::format("merge: equipped gun level {}", p + 1));
    // Listeners are told last, when both records hold the new gun.
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshSelectGun);
}

ENGINE_COMPONENT_TYPES(SelectWeaponPanel) {
    engine::ComponentTypes::Define<SelectWeaponPanel>("SelectWeaponPanel")
        .Base<screens::PanelBase>()
        .Field("weaponName", &SelectWeaponPanel::weaponName)
        .Field("weaponLv", &SelectWeaponPanel::weaponLv)
        .Field("damageText", &SelectWeaponPanel::damageText)
        .Field("clipText", &SelectWeaponPanel::clipText)
        .Field("reloadText", &SelectWeaponPanel::reloadText)
        .Field("attackSpeedText", &SelectWeaponPanel::attackSpeedText)
        .Field("goBtnEquip", &SelectWeaponPanel::goBtnEquip)
        .Field("goBtnLock", &SelectWeaponPanel::goBtnLock)
        .Field("goBtnEquiped", &SelectWeaponPanel::goBtnEquiped)
        .Field("goPropertyShow", &SelectWeaponPanel::goPropertyShow)
        .Field("goPropertyHide", &SelectWeaponPanel::goPropertyHide)
        .Field("btnEquip", &SelectWeaponPanel::btnEquip)
        .Field("btnClose", &SelectWeaponPanel::btnClose);
}
