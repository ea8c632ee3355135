// Small shared screens: the tip pop-up that says an ad failed or coins are missing, the floating alert, the
// offline-income panel of the merge board.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/AdGates.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/PanelManager.h"

namespace screens {

enum class TipType { NoCoins = 0, NoAds = 1 };

class UITips : public engine::Component {
  public:
    engine::Ref<engine::Animation> mAnimation;
    engine::Ref<engine::Text> tipWords;
    engine::Ref<engine::GameObject> goPoint;

    void PlayAnimation(TipType type);
};

class AlertTips : public engine::Component {
  public:
    static inline const std::string blueprintName = "Unpack/AlertTips";
    engine::Ref<engine::Text> tipsContent;
    engine::Ref<engine::Animation> mAnimation;

    // A text of the language tables (`languageText`) is set through the right-to-left fixer; the game's own
    // fixed English texts are set as they are.
    static void ShowTips(const std::string& text, float x, float y, float z, bool languageText = false);
    void Show(const std::string& text, bool languageText = false);

  private:
    bool destroying_ = false;
};

// The error screen's quit button: asks the native side to close the app.
class ErrorView : public engine::Component {
  public:
    engine::Ref<engine::Button> btn_close;

    void Start() override;
    void shutdown();

  private:
    engine::Connections listeners_;  // the button's listener, gone with the view
};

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
