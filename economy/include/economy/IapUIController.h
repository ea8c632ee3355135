// The coin-pack screen.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"

namespace economy {

// Carries the back and restore buttons; each pack on the screen is its own IapUIItemController,
// which handles its purchase through PackItemBase.
class IapUIController : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/Dungeon/IapPanel";
    static inline const std::string PortraitPath = "UnPack/DungeonPorTrait/IapPanel";
    engine::Ref<engine::Button> btn_Back, btnRestore;
    // The store's "nothing to restore" hint.
    engine::Ref<engine::Animation> tips;
    void Start() override;
    void OnClickBack();
    void OnClickRestore();
    void NoTransRestore();

  private:
    // Owning the connections here ties the listeners to the screen's lifetime.
    engine::Connections listeners_;
};

}  // namespace economy
