// The shown item of a display (the selected gun, or any item by the Set3DItem event), turning without
// pause.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
}

namespace screens {

class DisplayManager : public engine::Component {
  public:
    std::vector<engine::GameObject*> DisplayShowList;
    engine::GameObject* go = nullptr;
    engine::Tween tween;

    void Start() override;
    void OnDestroy() override;
    void ShowItem(int id);

  private:
    void Spin();
    engine::Connections listeners_;
};

}  // namespace screens
