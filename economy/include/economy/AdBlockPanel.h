// The gift-pack (remove-ads) screen.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace economy {

// Declared only, since the Ref member below needs no more, which spares includers the restore
// panel's header.
class RestorePanelForIOS;

class AdBlockPanel : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/AdBlockPanel";
    engine::Ref<engine::Button> btn_Back;
    engine::Ref<engine::Text> coinText;
    engine::Ref<RestorePanelForIOS> restorePanel;
    void Start() override;
    void SetCoinText();
    void OnClickBack();

  private:
    // Kept as a member so that the listeners go with the panel.
    engine::Connections listeners_;
};

}  // namespace economy
