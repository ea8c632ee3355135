/*
 * Lets the player browse a horizontal strip of gun cells and select one that has been reached.
 * Start builds the cells through AddItem, and SelectStrip moves Content during a drag and hands
 * over to GetEndDragPos, which snaps to the nearest cell through SetPos. SetContent then updates
 * the labels, buttons and cell sizes for num_Select. Cell indices count from zero while the saved
 * SelectGun and MaxGunLevel count from one, so most comparisons here add or subtract one.
 */
#include "merge/SelectPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "frame/ComEventCenter.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeUi.h"
#include "merge/SelectStrip.h"
#include "merge/SelectWeaponPanel.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"
#include "screens/UIEventListener.h"

using namespace merge::ui;

// Turns a strip position into the nearest cell. The strip moves left to show later cells, so the
// sign is dropped. With a CellWidth of 200, an x of -350 has one whole cell and 150 left over,
// which is at least half, so the index is 2. The result is held to the existing cells.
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
    // The strip can't move anything until it knows its panel, so the link is made here.
    if (scroll)
        if (auto* strip = scroll->GetComponent<SelectStrip>()) strip->panel = this;
    AddItem();
}

void SelectPanel::OnEnter() {
    PanelBase::OnEnter();
    // The first entry stops here; the first layout comes from AddItem, which Start runs. Later
    // entries return to the saved gun.
    if (a == 0) {
        a = 1;
        return;
    }
    // Setting getIndex first makes SetPos see no change, so reopening the panel plays no click.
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
    // No cells exist yet, so the first flag leaves out the scaling; SetInitPos enlarges the chosen
    // cell once they are built.
    SetContent(std::max(s.SelectGun() - 1, 0), true);
    if (!Item || !Content) return;
    for (int i = 0; i < CellCount; ++i) {
        engine::GameObject* g = engine::Instantiate(Item.get(), &Content->transform());
        g->setName(std::to_string(i));
        g->transform().setLocalScale({1, 1, 1});
        // Places the new cell just before the child that was last, with 0 as the lowest index.
        g->transform().SetSiblingIndex(std::max(Content->transform().childCount() - 2, 0));
        Cell(&g->transform(), s.MaxGunLevel() >= i + 1);
        g->SetActive(true);
        auto p = g->transform().localPosition();
        // Cell i sits at i times CellWidth, the spacing that SnapIndex and SetPos rely on.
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

// Moves the strip to the cell nearest x, at once when time is zero or less and with a tween
// otherwise, then makes that cell current.
void SelectPanel::SetPos(float x, float time) {
    const int index = SnapIndex(x);
    // A tween still running would keep pulling the strip towards its old target.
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
    // The old cell must shrink before num_Select is overwritten, or its index is lost.
    if (!first) SetObjScale(num_Select, 1);
    num_Select = index;
    if (bowsPool && index >= 0 && index < static_cast<int>(bowsPool->allBows.size())) {
        const auto& b = bowsPool->allBows[static_cast<std::size_t>(index)];
        SetText(text_Name, b.name);
        SetText(text_Level, "Lv." + std::to_string(b.level));
    }
    // A SelectGun of 0 counts as gun 1 here, so the first cell shows as in use.
    const bool selected = index + 1 == std::max(s.SelectGun(), 1);
    // The chosen gun never shows as locked. Otherwise the lock objects and the select button
    // exclude each other.
    const bool locked = s.MaxGunLevel() < index + 1;
    Show(lockParamObj.get(), !selected && locked);
    Show(paramObj.get(), selected || !locked);
    Show(lockObj.get(), !selected && locked);
    if (btn_Select) btn_Select->gameObject().SetActive(!selected && !locked);
    Show(useObj.get(), selected);
    if (!first) SetObjScale(index, 2);
}

// A scale of 2 is a code for the sca2 size, not a factor; other values restore normal size. Bad
// indices and cells that are gone are skipped.
void SelectPanel::SetObjScale(int index, int scale) {
    if (index < 0 || index >= static_cast<int>(gunPool.size()) || !gunPool[static_cast<std::size_t>(index)])
        return;
    gunPool[static_cast<std::size_t>(index)]->setLocalScale(scale == 2 ? sca2 : engine::Vector3{1, 1, 1});
}

// Unlocks cells reached since they were built. It doesn't lock any again, and cells already open
// are left alone.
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
    // Ignores the gun already in use and those not reached: num_Select 4 is gun 5 and needs a
    // MaxGunLevel of at least 5.
    if (num_Select == std::max(s.SelectGun() - 1, 0) || num_Select >= s.MaxGunLevel()) return;
    s.SetSelectGun(num_Select + 1);
    s.Save();
    if (btn_Select) btn_Select->gameObject().SetActive(false);
    Show(useObj.get(), true);
    screens::Trace(fmt::format("merge: selected gun level {}", num_Select + 1));
    // Sent after the save, so listeners that read SelectGun find the new value.
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshSelectGun);
}

void SelectPanel::Close() {
    Sound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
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
}
