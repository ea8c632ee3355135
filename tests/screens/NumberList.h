// A pooled list over a viewport whose cells show their bound number.
#pragma once

#include <any>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/ScrollableAreaController.h"
#include "screens/ScrollableCell.h"

namespace screentest {

using screens::ScrollableAreaController;
using screens::ScrollableCell;

// Sets up a scroll list whose cells show their item's number, and reads those numbers back.
// MakeList builds the scroll view, its content and an inactive cell pattern; Items supplies ints
// from 0 to n - 1, and Shown collects what the cells in use display, where -1 marks a cell without
// data.
class NumberCell : public ScrollableCell {
  public:
    int shown = -1;
    void ConfigureCellData() override { shown = DataObject() ? std::any_cast<int>(*DataObject()) : -1; }
};

// A scroll view over a viewport of `viewW` x `viewH` with a cell blueprint of its own.
template <class List>
List* MakeList(float viewW, float viewH, bool horizontal) {
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("List");
    static_cast<engine::RectTransform&>(root->transform()).setSizeDelta({viewW, viewH});
    auto* scroll = root->AddComponent<engine::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    engine::GameObject* content =
        engine::GameObject::Create<engine::RectTransform>("Content", &root->transform());
    scroll->setContent(static_cast<engine::RectTransform*>(&content->transform()));
    engine::GameObject* cell = engine::GameObject::Create("Cell");
    NumberCell* bp = cell->AddComponent<NumberCell>();
    // Inactive from here on, so the pattern itself does not appear as a cell of its own.
    cell->SetActive(false);
    List* list = root->AddComponent<List>();
    list->cellBlueprint = bp;
    return list;
}
inline std::vector<int> Shown(const ScrollableAreaController& list) {
    std::vector<int> out;
    // The cast is unchecked, so the list must use a NumberCell blueprint, as one from MakeList
    // does.
    for (auto& c : list.cellsInUse()) out.push_back(static_cast<NumberCell*>(c.get())->shown);
    return out;
}
inline std::vector<std::any> Items(int n) {
    std::vector<std::any> v;
    for (int i = 0; i < n; ++i) v.emplace_back(i);
    return v;
}

}  // namespace screentest
