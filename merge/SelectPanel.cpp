#include "merge/SelectPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/DataService.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "frame/ComEventCenter.h"
#include "merge/MergePanels.h"
#include "merge/MergeUi.h"
#include "screens/Panels.h"
#include "screens/UIEventListener.h"

using namespace merge::ui;

int SelectPanel::SnapIndex(float x) {
    x = std::fabs(x);
    int index = static_cast<int>(std::floor(x / CellWidth));
    if (std::fmod(x, CellWidth) >= CellWidth / 2) ++index;
    return std::clamp(index, 0, CellCount - 1);
}

void SelectPanel::Start() {
    SaveDataCom& s = SaveDataCom::Instance();
    engine::Debug::LogError(fmt::format("SaveDataCom.Instance.SelectGun={}", s.SelectGun()));
    screens::OnMouseDown<SelectPanel>(listeners_, btn_Close.get(), this, [](SelectPanel& p) { p.Close(); });
    screens::OnMouseDown<SelectPanel>(listeners_, btn_Select.get(), this, [](SelectPanel& p) { p.Select(); });
    if (ComposeGameController* c = Controller()) bowsPool = c->bowsPool;
    if (scroll)
        if (auto* strip = scroll->GetComponent<SelectStrip>()) strip->panel = this;
    AddItem();
}

void SelectPanel::OnEnter() {
    PanelBase::OnEnter();
    if (a == 0) {
        a = 1;
        return;
    }
    getIndex = std::max(SaveDataCom::Instance().SelectGun() - 1, 0);
    SetPos(-CellWidth * static_cast<float>(getIndex), 0);
    Fresh();
}

void SelectPanel::Cell(engine::Transform* cell, bool reached) {
    Show(&cell->gameObject(), "Lock", !reached);
    if (engine::GameObject* icon = Child(&cell->gameObject(), "Icon"))
        if (auto* img = icon->GetComponent<engine::Image>())
            img->setColor(reached ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
}

void SelectPanel::AddItem() {
    SaveDataCom& s = SaveDataCom::Instance();
    SetContent(std::max(s.SelectGun() - 1, 0), true);
    if (!Item || !Content) return;
    for (int i = 0; i < CellCount; ++i) {
        engine::GameObject* g = engine::Instantiate(Item.get(), &Content->transform());
        g->setName(std::to_string(i));
        g->transform().setLocalScale({1, 1, 1});
        g->transform().SetSiblingIndex(std::max(Content->transform().childCount() - 2, 0));
        Cell(&g->transform(), s.MaxGunLevel() >= i + 1);
        g->SetActive(true);
        auto p = g->transform().localPosition();
        g->transform().setLocalPosition({CellWidth * static_cast<float>(i), p.y, -1});
        gunPool.emplace_back(&g->transform());
    }
    SetInitPos();
}

void SelectPanel::SetInitPos() {
    SaveDataCom& s = SaveDataCom::Instance();
    if (Content)
        Content->transform().setLocalPosition(
            {CellWidth - CellWidth * static_cast<float>(s.SelectGun()), 0, 0});
    num_Select = std::max(s.SelectGun() - 1, 0);
    getIndex = num_Select;
    SetObjScale(num_Select, 2);
}

void SelectPanel::SetPos(float x, float time) {
    const int index = SnapIndex(x);
    moveTween.Kill();
    if (index != getIndex) Sound(AudioType::Click);
    if (Content) {
        engine::Transform& t = Content->transform();
        const engine::Vector3 to{-CellWidth * static_cast<float>(index), 0, 0};
        if (time <= 0)
            t.setLocalPosition(to);
        else
            moveTween = engine::Tweens::LocalMove(t, to, time);
    }
    SetContent(index, false);
    getIndex = index;
}

void SelectPanel::GetEndDragPos() {
    const float x = Content ? Content->transform().localPosition().x : 0;
    engine::Debug::LogError(fmt::format("{}", x));
    SetPos(x, 0.2f);
}

void SelectPanel::SetContent(int index, bool first) {
    SaveDataCom& s = SaveDataCom::Instance();
    if (!first) SetObjScale(num_Select, 1);
    num_Select = index;
    if (bowsPool && index >= 0 && index < static_cast<int>(bowsPool->allBows.size())) {
        const auto& b = bowsPool->allBows[static_cast<std::size_t>(index)];
        SetText(text_Name, b.name);
        SetText(text_Level, "Lv." + std::to_string(b.level));
    }
    const bool selected = index + 1 == std::max(s.SelectGun(), 1);
    const bool locked = s.MaxGunLevel() < index + 1;
    Show(lockParamObj.get(), !selected && locked);
    Show(paramObj.get(), selected || !locked);
    Show(lockObj.get(), !selected && locked);
    if (btn_Select) btn_Select->gameObject().SetActive(!selected && !locked);
    Show(useObj.get(), selected);
    if (!first) SetObjScale(index, 2);
}

void SelectPanel::SetObjScale(int index, int scale) {
    if (index < 0 || index >= static_cast<int>(gunPool.size()) || !gunPool[static_cast<std::size_t>(index)])
        return;
    gunPool[static_cast<std::size_t>(index)]->setLocalScale(scale == 2 ? sca2 : engine::Vector3{1, 1, 1});
}

void SelectPanel::Fresh() {
    const int reached = std::min(SaveDataCom::Instance().MaxGunLevel(), static_cast<int>(gunPool.size()));
    for (int i = 0; i < reached; ++i) {
        engine::Transform* cell = gunPool[static_cast<std::size_t>(i)].get();
        engine::GameObject* lock = cell ? Child(&cell->gameObject(), "Lock") : nullptr;
        if (lock && lock->activeSelf()) Cell(cell, true);
    }
}

void SelectPanel::Select() {
    SaveDataCom& s = SaveDataCom::Instance();
    engine::Debug::LogError(fmt::format("{}   {}", num_Select, s.MaxGunLevel()));
    if (num_Select == std::max(s.SelectGun() - 1, 0) || num_Select >= s.MaxGunLevel()) return;
    s.SetSelectGun(num_Select + 1);
    s.Save();
    if (btn_Select) btn_Select->gameObject().SetActive(false);
    Show(useObj.get(), true);
    screens::Trace(fmt::format("merge: selected gun level {}", num_Select + 1));
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshSelectGun);
}

void SelectPanel::Close() {
    Sound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
}

void SelectStrip::OnBeginDrag(engine::PointerEventData&) {
    if (panel) panel->moveTween.Kill();
}

void SelectStrip::OnDrag(engine::PointerEventData& e) {
    if (!panel || !panel->Content) return;
    engine::Transform& t = panel->Content->transform();
    auto p = t.localPosition();
    t.setLocalPosition({p.x + e.delta.x, p.y, p.z});
}

void SelectStrip::OnEndDrag(engine::PointerEventData&) {
    if (panel) panel->GetEndDragPos();
}

// SelectWeaponPanel

namespace {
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
    if (weaponList.empty())
        if (ComposeGameController* c = Controller(); c && c->bowsPool)
            for (const auto& b : c->bowsPool->allBows) weaponList.push_back(b.weaponId);
    if (!initialised_) {
        initialised_ = true;
        SetWeaponInUse();
        curWeapon = morlen::SaveManager::Instance()->playerConfig.weaponInUse;
        preBtnState = goBtnLock;
        InitWeaponModel();
    } else {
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

void SelectWeaponPanel::ShowCarousel(bool on) {
    if (scrollView3D) scrollView3D->gameObject().SetActive(on);
}

void SelectWeaponPanel::Close() {
    Sound(AudioType::Click);
    ShowCarousel(false);
    screens::PanelManager::Instance()->PopPanel();
}

int SelectWeaponPanel::PositionOf(int32_t weaponId) const {
    auto it = std::find(weaponList.begin(), weaponList.end(), weaponId);
    return it == weaponList.end() ? -1 : static_cast<int>(it - weaponList.begin());
}

void SelectWeaponPanel::SetWeaponInUse() {
    ComposeGameController* c = Controller();
    const int index = std::max(SaveDataCom::Instance().SelectGun() - 1, 0);
    if (!c || !c->bowsPool || index >= static_cast<int>(c->bowsPool->allBows.size())) return;
    auto* m = morlen::SaveManager::Instance();
    m->playerConfig.weaponInUse = c->bowsPool->allBows[static_cast<std::size_t>(index)].weaponId;
    m->SavePlayerCfg();
    merge::OwnGunWeapon(index);
}

engine::GameObject* SelectWeaponPanel::CreatWeapons(int32_t weaponId) {
    const tarnix::data::Weapon* w = Design(weaponId);
    auto* bp = w ? engine::Resources::Load<engine::Blueprint>(ITEM_PATH + w->name()) : nullptr;
    return bp ? engine::Instantiate(bp) : nullptr;
}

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
        if (auto* spin = model->GetComponent<TouchHelp>()) spin->canRotate = false;
        model->transform().SetParent(&point->transform(), false);
        model->transform().setLocalPosition({clearanceDistance * static_cast<float>(placed++), 0, 0});
        model->transform().setLocalRotation(engine::Quaternion::identity());
        weaponModelList.emplace_back(model);
    }
    scrollView3D->SetMaxIndex(static_cast<int>(weaponList.size()));
    engine::Ref<SelectWeaponPanel> self(this);
    scrollView3D->OnPageChange = [self](int index) {
        if (self) self->OnPageChanged(index);
    };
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

void SelectWeaponPanel::OnSwitchWepaon() {
    if (!curWeapon || weaponList.empty()) return;
    const int p = PositionOf(curWeapon);
    Show(goPropertyHide.get(), false);
    Show(goPropertyShow.get(), false);
    const tarnix::data::Weapon* w = Design(curWeapon);
    SetText(weaponName, w ? w->name() : std::string());
    if (p >= 0) SetText(weaponLv, "Lv." + std::to_string(p + 1));
    Show(preBtnState.get(), false);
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
    if (!w) return;
    SetText(damageText, std::to_string(w->attack()));
    SetText(clipText, std::to_string(w->clip()));
    SetText(reloadText, fmt::format("{}", w->reload()));
    SetText(attackSpeedText, fmt::format("{}", w->speed()));
}

void SelectWeaponPanel::OnClickEquip() {
    const int p = PositionOf(curWeapon);
    if (!curWeapon || p < 0) return;
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetSelectGun(p + 1);
    s.Save();
    SetWeaponInUse();
    Show(preBtnState.get(), false);
    Show(goBtnEquiped.get(), true);
    preBtnState = goBtnEquiped;
    screens::Trace(fmt::format("merge: equipped gun level {}", p + 1));
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshSelectGun);
}

ENGINE_COMPONENT_TYPES(SelectPanel) {
    engine::ComponentTypes::Define<SelectPanel>("SelectPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &SelectPanel::btn_Close)
        .Field("btn_Select", &SelectPanel::btn_Select)
        .Field("lockObj", &SelectPanel::lockObj)
        .Field("lockParamObj", &SelectPanel::lockParamObj)
        .Field("paramObj", &SelectPanel::paramObj)
        .Field("useObj", &SelectPanel::useObj)
        .Field("text_Name", &SelectPanel::text_Name)
        .Field("text_Level", &SelectPanel::text_Level)
        .Field("Item", &SelectPanel::Item)
        .Field("Content", &SelectPanel::Content)
        .Field("scroll", &SelectPanel::scroll);
    engine::ComponentTypes::Define<SelectStrip>("SelectStrip").Base<engine::Component>();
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
