#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"

namespace economy {

class RestorePanelForIOS;

// One pack of the restore panel: buys the pack or restores bought ones, and shows the store's "nothing to
// restore" hint.
class RestoreItem : public engine::Component {
  public:
    int rewardID = 1;
    engine::Ref<engine::Button> btn_Purchase, btn_Restore, btn_close;
    std::vector<int32_t> weaponList;
    engine::Ref<engine::Animation> tips;
    engine::Ref<RestorePanelForIOS> restorePanel;

    void Start() override;
    // Sells the pack with the dollars of the gift screen's item of the same pack; false (and the error
    // line) for a pack outside 1..3.
    bool OnClickPurchase();
    void OnClickRestore();
    void NoTransRestore();
    void OnClickBack();
    void OnPurchaseSuccess(const std::function<void()>& callBack);

  private:
    engine::Connections listeners_;
};

}  // namespace economy
