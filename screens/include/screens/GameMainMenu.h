#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace screens {

class KpGameView;

// The menu that slides in at the bottom of the main screen; its tabs switch between the merge board and the
// level map.
class GameMainMenu : public engine::Component {
  public:
    std::vector<engine::Ref<engine::RectTransform>> ani_Rect;
    engine::Ref<engine::Button> btnBoard;
    engine::Ref<engine::Button> btnMap;

    void Start() override;
    void OnBoard();
    void OnMap();

  private:
    KpGameView* View() const;
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

}  // namespace screens
