#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"

namespace screens {

// The error screen's quit button: asks the native side to close the app.
class ErrorView : public engine::Component {
  public:
    engine::Ref<engine::Button> btn_close;

    void Start() override;
    void shutdown();

  private:
    engine::Connections listeners_;  // the button's listener, gone with the view
};

}  // namespace screens
