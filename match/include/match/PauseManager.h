/*
 * Links a button to the "quit" notification, on which QuitMediator opens the quit dialog.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"

// A quit button: sends "quit".
class PauseManager : public engine::Component {
  public:
    engine::Ref<engine::Button> btn;
    void Start() override;
    void QuitGame();

  private:
    // The button's listener, gone with this component.
    engine::Connections listeners_;
};
