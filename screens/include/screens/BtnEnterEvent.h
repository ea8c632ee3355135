/*
 * Ties an enter-button handler to the GameEnterCtrl it holds by reference.
 */
#pragma once

#include "engine/Component.h"

namespace screens {

class GameEnterCtrl;

class BtnEnterEvent : public engine::Component {
  public:
    engine::Ref<GameEnterCtrl> gameEnterCtrl;
    void OnBtnEnter();
};

}  // namespace screens
