/*
 * Shows a list of level records as pages of cards, one at a time, through a single reused
 * ChallengePage. Start wires the buttons and, when fillFromTable is set, gathers the records
 * itself; otherwise they have to come in through showChallenge. showChallenge cuts the list into
 * pages, and ShowPage hands one of them to the page object and refreshes the counter and arrows.
 */
#include "screens/ChallengeView.h"

#include <fmt/format.h>

#include "config/loader/ResLoaderMgr.h"
#include "economy/CurrencyAniCtrl.h"
#include "engine/ComponentTypes.h"
#include "screens/ChallengeManager.h"
#include "screens/ChartsPanel.h"
#include "screens/LevelMapShared.h"
#include "screens/LiveCall.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"

namespace screens {

using levelmap::MaxLevel;
using LiveCall::Call;

namespace {
// Scenes are cached as blueprints.
constexpr int kBlueprintCache = 4;
}  // namespace

void ChallengeView::Start() {
    if (BtnRight) listeners_ += BtnRight->onClick.AddListener(Call(this, &ChallengeView::goToNext));
    if (BtnLeft) listeners_ += BtnLeft->onClick.AddListener(Call(this, &ChallengeView::goToPrev));
    if (btnCharts)
        listeners_ += btnCharts->onClick.AddListener([] {
            UIManager::CancelCurrRoutine();
            OpenPanel(ChartsPanel::Path);
        });
    if (btnRecords)
        listeners_ += btnRecords->onClick.AddListener([] {
            UIManager::CancelCurrRoutine();
            auto* loader = Zt::Loader::ResLoaderMgr::Instance();
            if (!loader) return;
            Trace("level map: the records");
            loader->LoadSceneAsync("Rec", kBlueprintCache, {}, {});
        });
    if (!fillFromTable) return;
    ChallengeManager& mgr = ChallengeManager::instance();
    mgr.InitChallengeData();
    std::vector<EnterViewPanel::Record> list;
    // The container's iteration order becomes the card order, and so decides which page a record
    // lands on.
    for (const auto& [realId, record] : mgr.commonChallengeData) list.push_back(record);
    showChallenge(std::move(list), EnterViewPanel::TargetLevelAction());
}

void ChallengeView::showChallenge(std::vector<EnterViewPanel::Record> list, EnterViewPanel::Action worker) {
    if (!scrollMgr) scrollMgr = engine::Ref<ChallengePage>(GetComponentInChildren<ChallengePage>());
    if (!scrollMgr) return;
    // Makes sure the cards exist before ShowPage fills them, whether or not the engine has already
    // run Awake on the page.
    scrollMgr->Awake();
    const int k = scrollMgr->PageSize();
    pages_.clear();
    for (auto& page : SplitPages(list, k)) pages_.emplace_back(std::move(page));
    worker_ = std::move(worker);
    // Clears the index so that the same-page check in ShowPage can't swallow a new list that opens
    // on the page number shown before.
    currentPage_ = -1;
    // Clamped to the last page: a wanted index of 7 with 5 pages shows index 4. An empty list
    // makes the argument negative, and ShowPage returns at once.
    ShowPage(std::min(FirstPageShown(MaxLevel(), k), pageCount() - 1));
}

void ChallengeView::ShowPage(int index) {
    if (index < 0 || index >= pageCount() || index == currentPage_ || !scrollMgr) return;
    currentPage_ = index;
    Trace(fmt::format("level map: page {} of {}", index + 1, pageCount()));
    if (pageText) pageText->setText(fmt::format("{}/{}", index + 1, pageCount()));
    if (BtnLeft) BtnLeft->setInteractable(index > 0);
    // Indexes start at 0 while the text starts at 1: at index 4 of 5 pages the text reads 5/5, and
    // 5 < 5 fails, so the right arrow is disabled.
    if (BtnRight) BtnRight->setInteractable(index + 1 < pageCount());
    // The action and the currency animation go in before ConfigureCell, because ChallengePage
    // reads both while filling its cards.
    scrollMgr->itemworker = worker_;
    scrollMgr->pageCurrencyAni = currencyAni.get();
    scrollMgr->Init(nullptr, &pages_[static_cast<std::size_t>(index)], index, 0, 0, nullptr);
    scrollMgr->ConfigureCell();
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ChallengeView) {
    using namespace screens;
    engine::ComponentTypes::Define<ChallengeView>("ChallengeView")
        .Base<engine::Component>()
        .Field("BtnRight", &ChallengeView::BtnRight)
        .Field("BtnLeft", &ChallengeView::BtnLeft)
        .Field("scrollMgr", &ChallengeView::scrollMgr)
        .Field("pageText", &ChallengeView::pageText)
        .Field("currencyAni", &ChallengeView::currencyAni)
        .Field("btnCharts", &ChallengeView::btnCharts)
        .Field("btnRecords", &ChallengeView::btnRecords)
        .Field("fillFromTable", &ChallengeView::fillFromTable);
}
