// The level map: a card for each target level of the challenge table, laid out in pages of a grid that the
// arrow buttons turn.
#pragma once

#include <any>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ChallengePage.h"
#include "screens/EnterViewPanel.h"

namespace economy {
class CurrencyAniCtrl;
}

namespace screens {

class ChallengeView : public engine::Component {
  public:
    engine::Ref<engine::Button> BtnRight, BtnLeft;
    // The page the cards of the current page are shown on.
    engine::Ref<ChallengePage> scrollMgr;
    engine::Ref<engine::Text> pageText;
    engine::Ref<economy::CurrencyAniCtrl> currencyAni;
    engine::Ref<engine::Button> btnCharts;
    // Opens the replay screen of the matches recorded on this device.
    engine::Ref<engine::Button> btnRecords;
    // Fill the map from the challenge table when it first runs (the main screen's map); a list view that
    // pages other records leaves it off and calls showChallenge itself.
    bool fillFromTable = true;

    void Start() override;
    void showChallenge(std::vector<EnterViewPanel::Record> list, EnterViewPanel::Action worker);
    void goToNext() { ShowPage(currentPage_ + 1); }
    void goToPrev() { ShowPage(currentPage_ - 1); }
    int currentPage() const { return currentPage_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

  private:
    void ShowPage(int index);
    std::vector<std::any> pages_;
    EnterViewPanel::Action worker_;
    int currentPage_ = 0;
    engine::Connections listeners_;  // the arrows' listeners, gone with the view
};

}  // namespace screens
