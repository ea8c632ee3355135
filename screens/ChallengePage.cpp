/*
 * Builds one page of a level grid and fills it with records. Awake creates the cards once from a
 * blueprint and lays them out in rows; ConfigureCellData later takes the record list out of the
 * cell's type-erased data and setCell spreads it over the cards. The cards are reused from page to
 * page, so surplus ones are hidden rather than destroyed.
 */
#include "screens/ChallengePage.h"

#include <fmt/format.h>

#include "config/loader/ResLoaderMgr.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"

namespace screens {

void ChallengePage::Awake() {
    // Once cards exist a repeated call does nothing, which lets ChallengeView call Awake itself.
    if (!container || !items.empty()) return;
    auto* bp = Zt::Loader::ResLoaderMgr::Instance()->Load<engine::Blueprint>(CardPath, "", 5);
    if (!bp) {
        engine::Debug::LogError("ChallengePage: no blueprint for " + CardPath);
        return;
    }
    // Keeps the modulo and division below from dividing by zero.
    const int cols = std::max(1, NUMBER_OF_COLUMNS);
    for (int i = 0; i < PageSize(); ++i) {
        engine::GameObject* g = engine::Instantiate(bp, container.get());
        g->setName(fmt::format("Card{}", i));
        // Cards run left to right, then down: with 3 columns, i = 4 lands in column 1, row 1, at
        // (cellWidth, -cellHeight).
        g->transform().setLocalPosition({cellWidth * (i % cols), -cellHeight * (i / cols), 0});
        items.emplace_back(g->GetComponent<ChallengeItem>());
    }
}

void ChallengePage::setCell(const std::vector<EnterViewPanel::Record>* list,
                            const EnterViewPanel::Action& worker, economy::CurrencyAniCtrl* currencyAni) {
    if (!list) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ChallengeItem* card = items[i].get();
        if (!card) continue;
        if (i < list->size()) {
            card->ConfigureCellData((*list)[i], currencyAni);
            card->gameObject().SetActive(true);
        } else {
            card->gameObject().SetActive(false);
        }
        card->itemworker = worker;
    }
}

void ChallengePage::ConfigureCellData() {
    const std::any* item = DataObject();
    if (!item) return;
    // The pointer form of any_cast gives null on a type mismatch, so other data leaves the cards
    // as they were.
    if (const auto* list = std::any_cast<Records>(item)) setCell(list, itemworker, pageCurrencyAni);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ChallengePage) {
    using namespace screens;
    engine::ComponentTypes::Define<ChallengePage>("ChallengePage")
        .Base<ScrollableCell>()
        .Field("NUMBER_OF_COLUMNS", &ChallengePage::NUMBER_OF_COLUMNS)
        .Field("NUMBER_OF_ROWS", &ChallengePage::NUMBER_OF_ROWS)
        .Field("cellWidth", &ChallengePage::cellWidth)
        .Field("cellHeight", &ChallengePage::cellHeight)
        .Field("container", &ChallengePage::container);
}
