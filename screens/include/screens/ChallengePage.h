#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "screens/ChallengeItem.h"
#include "screens/EnterViewPanel.h"
#include "screens/ScrollableCell.h"

namespace economy {
class CurrencyAniCtrl;
}

namespace screens {

// One page of the level map: a list cell whose item is the page's run of records.
class ChallengePage : public ScrollableCell {
  public:
    using Records = std::vector<EnterViewPanel::Record>;
    // The card template: a blueprint, so each card's references are its own.
    static inline const std::string CardPath = "UnPack/ChallengeItem";
    int NUMBER_OF_COLUMNS = 1;
    int NUMBER_OF_ROWS = 1;
    float cellWidth = 300, cellHeight = 300;
    engine::Ref<engine::Transform> container;
    std::vector<engine::Ref<ChallengeItem>> items;

    void Awake() override;
    int PageSize() const { return std::max(1, NUMBER_OF_COLUMNS) * std::max(1, NUMBER_OF_ROWS); }
    void setCell(const std::vector<EnterViewPanel::Record>* list, const EnterViewPanel::Action& worker,
                 economy::CurrencyAniCtrl* currencyAni);
    // Fills the cards from the bound page (a `Records`), handing each the page's worker.
    void ConfigureCellData() override;
    // What the view hands the page for its cards.
    EnterViewPanel::Action itemworker;
    economy::CurrencyAniCtrl* pageCurrencyAni = nullptr;
};

}  // namespace screens
