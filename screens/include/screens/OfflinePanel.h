#pragma once

#include <optional>
#include <string>

#include "economy/AdController.h"
#include "economy/AdLoadUICtrl.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/PanelBase.h"

namespace screens {

// The offline income of the merge board, collected once, three times for diamonds, or twice for an ad.
class OfflinePanel : public PanelBase {
  public:
    // The merge controller answers these while it lives (its scoped listeners): the income waiting and its
    // text, and the collection of an amount onto the board.
    struct Income {
        double money = 0;
        std::optional<std::string> text;  // none: the panel's own currency text
    };
    static inline engine::Event<Income&> AskIncome;
    static inline engine::Event<double> Collect;

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_Get;
    engine::Ref<engine::Button> btn_Free;
    engine::Ref<engine::Text> text_TotalMoney;
    // The ad button's two looks: its ad icon, or its spinner while an ad loads.
    engine::Ref<::AdLoadUICtrl> adLoadUICtrl;

    void Start() override;
    void Close();
    void Get();
    void OnClickAd();
    void OnAdPlayComplete();

  private:
    void SetLoading(bool on);
    bool loadingLook_ = false;

  private:
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

}  // namespace screens
