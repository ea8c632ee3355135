#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"

namespace screens {

// The charts panel: it only closes.
class ChartsPanel : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/ChartsPanel";
    engine::Ref<engine::Button> btnClose;
    void Start() override;
    void Close();

  private:
    engine::Connections listeners_;  // the close button's listener
};

}  // namespace screens
