/*
 * Runs a shop panel that sells up to three coin bundles for diamonds. Start fetches the item
 * table, collects the rows and wires their buttons, and OnEnter recomputes the bundle sizes from
 * the current TotalMoney. SetInfo shows a row and BuyItem sells it, both from the same total
 * array, so the amount paid out is the one Amounts last computed. A row's number is also its index
 * in the table and in total.
 */
#include "merge/TimePropPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "RewardsPanelHelpers.h"
#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ComEventCenter.h"
#include "merge/ComposeGameController.h"
#include "merge/GoldOutputController.h"
#include "merge/MergeUi.h"
#include "merge/TimeItemPool.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"

using namespace merge::ui;

// The bundles scale with TotalMoney: at 10 they are 144000, 864000 and 1728000 coins.
void TimePropPanel::Amounts() {
    total[0] = GoldOutputController::TotalMoney * 14400;
    total[1] = total[0] * 6;
    total[2] = total[0] * 12;
}

void TimePropPanel::Start() {
    if (ComposeGameController* c = Controller())
        timeItemPool = Table<CompoundInterface::TimeItemPool>(c->TimeItemPool);
    Bind<TimePropPanel>(listeners_, btn_Close.get(), this, [](TimePropPanel& p) { p.Close(); });
    if (!PorpPool) return;
    // SetInfo below prints total, so the amounts must be ready before the loop.
    Amounts();
    for (int i = 0; i < PorpPool->childCount(); ++i) {
        engine::GameObject* row = &PorpPool->GetChild(i)->gameObject();
        PoropList.emplace_back(row);
        if (engine::GameObject* b = Child(row, "BuyButton"))
            if (auto* button = b->GetComponent<engine::Button>()) {
                // The listener holds a Ref and tests it, so a click after the panel is gone does
                // nothing; i is copied to keep each button on its own row.
                engine::Ref<TimePropPanel> self(this);
                listeners_ += button->onClick.AddListener([self, i] {
                    if (self) self->BuyItem(i);
                });
            }
        SetInfo(i, false);
    }
}

void TimePropPanel::OnEnter() {
    PanelBase::OnEnter();
    Amounts();
    // While first is unset the refresh is skipped; later entries rewrite the rows because
    // TotalMoney may have changed.
    if (first)
        for (int i = 0; i < 3 && i < static_cast<int>(PoropList.size()); ++i) SetInfo(i, false);
    first = 1;
}

void TimePropPanel::SetInfo(int id, bool notFirst) {
    // Extra child rows or a short table are tolerated: an id beyond the list, the three totals or
    // the table leaves the row untouched.
    if (!timeItemPool || id < 0 || id >= static_cast<int>(PoropList.size()) || id >= 3 ||
        id >= static_cast<int>(timeItemPool->timeItemDatas.size()))
        return;
    const auto& item = timeItemPool->timeItemDatas[static_cast<std::size_t>(id)];
    engine::GameObject* row = PoropList[static_cast<std::size_t>(id)].get();
    if (!notFirst) {
        std::string name = item.item;
        // toupper needs an unsigned char value, since a negative char would be undefined
        // behaviour.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        SetText(ChildText(row, "ItemName"), name);
        SetText(ChildText(row, "ItemDesc"), name + " IMMEDIATELY");
    }
    SetText(ChildText(row, "BuyButton/Text"), std::to_string(item.diamond));
    SetText(ChildText(row, "MoneyIcon/Text"), ComposeGameController::GetString(total[id]));
}

void TimePropPanel::BuyItem(int row) {
    if (!timeItemPool || row < 0 || row >= 3 || row >= static_cast<int>(timeItemPool->timeItemDatas.size()))
        return;
    SaveDataCom& s = SaveDataCom::Instance();
    const int price = timeItemPool->timeItemDatas[static_cast<std::size_t>(row)].diamond;
    // A payment that fails ends here, before the sound and the reward broadcast.
    if (!Pays({.diamonds = price}, {.coins = total[row]}, "merge timed prop")) return;
    screens::Trace(fmt::format("merge: timed prop {} for {} diamonds paid {} coins, balance {}", row, price,
                               total[row], s.CoinsNum()));
    Sound(AudioType::StoreBuy);
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
}

void TimePropPanel::Close() {
    Sound(AudioType::Click);
    Pop();
}

ENGINE_COMPONENT_TYPES(TimePropPanel) {
    engine::ComponentTypes::Define<TimePropPanel>("TimePropPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &TimePropPanel::btn_Close)
        .Field("PorpPool", &TimePropPanel::PorpPool);
}
