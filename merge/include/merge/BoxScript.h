#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "merge/Draggable.h"

namespace CompoundInterface {

class BoxScript : public engine::Component {
  public:
    engine::Ref<engine::Button> btn_Box;
    int getid = 0;
    engine::Ref<engine::GameObject> gettargetSpace;
    engine::Ref<Draggable> draggable;
    bool opened = false;

    void Awake() override;
    void GetInfo(int id, engine::GameObject* space, Draggable* gun);
    void Click();
    void OnDropDownComplete();
    // From a screen's height above its space down onto the space's "Item" point in 0.2 s, then the bob.
    void PlayDropDownAni();
    // After one frame, back on the space's "Item" point.
    void OutToReset();

  private:
    engine::Vector3 ItemPosition() const;
    void SetScale();
    engine::Routine waittodown();
    engine::Routine resetNextFrame();
    engine::Transform& Button();
    engine::Connections listeners_;
};

}  // namespace CompoundInterface
